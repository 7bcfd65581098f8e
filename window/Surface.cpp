#include "window/Surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorlund {

Surface::Surface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Surface"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void Surface::setSurfaceSize(int width, int height) {
  if (buffer_.size() != QSize(width, height)) {
    buffer_ = QImage(width, height, QImage::Format_RGB32);
    buffer_.fill(ButtonFace);
  }
  setFixedSize(width, height);
}

void Surface::clear() {
  buffer_.fill(ButtonFace);
  requestRepaint(buffer_.rect());
}

void Surface::drawPicture(int x, int y, const QImage& picture) {
  const QRect area = QRect(QPoint(x, y), picture.size()) & buffer_.rect();
  if (area.isEmpty()) return;
  // A flood draws hundreds of small pictures in one press; copying their rows directly costs a
  // fraction of a painter's set-up for each. Pictures in another format take the painter.
  if (picture.format() == buffer_.format()) {
    const int bytes = area.width() * 4;
    for (int row = area.top(); row <= area.bottom(); ++row) {
      const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y));
      std::memcpy(reinterpret_cast<QRgb*>(buffer_.scanLine(row)) + area.left(),
                  from + (area.left() - x), static_cast<size_t>(bytes));
    }
  } else {
    QPainter painter(&buffer_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture);
  }
  requestRepaint(area);
}

void Surface::requestRepaint(const QRect& area) {
  // One growing rectangle instead of a region of hundreds: asking again for a part already
  // asked for costs nothing, and the paint copies the whole rectangle in one go.
  if (pending_.contains(area)) return;
  pending_ |= area;
  update(pending_);
}

void Surface::drawLine(int x1, int y1, int x2, int y2, QRgb colour) {
  const int w = buffer_.width(), h = buffer_.height();
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      reinterpret_cast<QRgb*>(buffer_.scanLine(y))[x] = colour;
  };
  if (y1 == y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) plot(x, y1);
  } else if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) plot(x1, y);
  } else {
    // Not needed by the frame, but keep the primitive honest for any line.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int s = 0; s <= steps; ++s) plot(x1 + (x2 - x1) * s / steps, y1 + (y2 - y1) * s / steps);
  }
  requestRepaint(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2), std::max(y1, y2))) &
                 buffer_.rect());
}

void Surface::paintEvent(QPaintEvent* event) {
  pending_ = QRect();
  QPainter painter(this);
  // On a high-density screen the pixel art is enlarged by a whole factor, without smoothing, so
  // every picture pixel stays a sharp square and the game's coordinates do not change.
  const int factor = std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
  const QRect area = event->rect() & buffer_.rect();
  if (factor == 1) {
    painter.drawImage(area.topLeft(), buffer_, area);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QImage enlarged = buffer_.copy(area).scaled(area.size() * factor, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation);
  enlarged.setDevicePixelRatio(factor);
  painter.drawImage(area.topLeft(), enlarged);
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) {
    const QPointF p = event->position();
    onMouseDown(event->button(), static_cast<int>(std::floor(p.x())),
                static_cast<int>(std::floor(p.y())));
  }
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) {
    const QPointF p = event->position();
    onMouseUp(event->button(), static_cast<int>(std::floor(p.x())),
              static_cast<int>(std::floor(p.y())));
  }
}

// A quick second click is a press like any other.
void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace vorlund
