#include "window/Surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorlund {

namespace {

// A scene entry: either a colour (top bit set) or picture `slot`'s pixel (ox, oy), in logical
// pixels of the picture.
constexpr uint32_t ColourEntry = 0x80000000u;
constexpr int MaxPictureSide = 256;
constexpr uint32_t MaxSlots = 0x7FFF;

constexpr uint32_t Colour(QRgb colour) {
  return ColourEntry | (colour & 0xFFFFFFu);
}
constexpr uint32_t PicturePixel(uint32_t slot, int ox, int oy) {
  return (slot << 16) | (static_cast<uint32_t>(ox) << 8) | static_cast<uint32_t>(oy);
}

bool IsWhole(qreal ratio) {
  return std::abs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

int Surface::PictureScaleFor(qreal ratio) {
  if (!(ratio > 0)) return 1;
  const int scale =
      IsWhole(ratio) ? static_cast<int>(std::lround(ratio)) : static_cast<int>(std::ceil(ratio));
  return std::max(1, scale);
}

Surface::Surface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Surface"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  ratio_ = devicePixelRatioF();
  scale_ = PictureScaleFor(ratio_);
}

void Surface::allocate() {
  drawn_ = QImage(width_ * scale_, height_ * scale_, QImage::Format_RGB32);
  if (IsWhole(ratio_)) {
    reduced_ = QImage();
    reduction_ = AreaReduction();
    device_ = &drawn_;
  } else {
    // The device size as the toolkit rounds it for this widget.
    reduced_ = QImage(QSize(width_, height_) * ratio_, QImage::Format_RGB32);
    reduction_ = AreaReduction(drawn_.size(), reduced_.size(), ratio_ / scale_);
    device_ = &reduced_;
  }
  unreduced_ = QRect();
}

void Surface::setSurfaceSize(int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    scene_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Colour(ButtonFace));
    allocate();
    drawn_.fill(ButtonFace);
    if (!reduced_.isNull()) reduced_.fill(ButtonFace);
  }
  setFixedSize(width, height);
}

void Surface::clear() {
  std::fill(scene_.begin(), scene_.end(), Colour(ButtonFace));
  pictures_.clear();
  pictureKeys_.clear();
  drawn_.fill(ButtonFace);
  // A flat colour reduces to itself.
  if (!reduced_.isNull()) reduced_.fill(ButtonFace);
  unreduced_ = QRect();
  requestRepaint(QRect(0, 0, width_, height_));
}

uint32_t Surface::pictureSlot(const QImage& picture) {
  const qint64 key = picture.cacheKey();
  // A board draws from a few dozen pictures; the most recent ones are the likeliest.
  for (size_t i = pictureKeys_.size(); i-- > 0;)
    if (pictureKeys_[i] == key) return static_cast<uint32_t>(i);
  if (pictures_.size() >= MaxSlots) compactPictures();
  if (pictures_.size() >= MaxSlots) return MaxSlots;
  pictures_.push_back(picture);
  pictureKeys_.push_back(key);
  return static_cast<uint32_t>(pictures_.size() - 1);
}

// Only a caller drawing tens of thousands of different pictures without clearing gets here:
// keep the pictures something still shows, and number them afresh.
void Surface::compactPictures() {
  std::vector<uint32_t> renumbered(pictures_.size(), MaxSlots);
  for (uint32_t e : scene_)
    if (!(e & ColourEntry)) renumbered[e >> 16] = 0;
  std::vector<QImage> kept;
  std::vector<qint64> keys;
  for (size_t i = 0; i < pictures_.size(); ++i)
    if (renumbered[i] == 0) {
      renumbered[i] = static_cast<uint32_t>(kept.size());
      kept.push_back(pictures_[i]);
      keys.push_back(pictureKeys_[i]);
    }
  for (uint32_t& e : scene_)
    if (!(e & ColourEntry)) e = (renumbered[e >> 16] << 16) | (e & 0xFFFFu);
  pictures_ = std::move(kept);
  pictureKeys_ = std::move(keys);
}

void Surface::drawPicture(int x, int y, const QImage& picture) {
  const int k = scale_;
  const QSize logical(std::min(picture.width() / k, MaxPictureSide),
                      std::min(picture.height() / k, MaxPictureSide));
  const QRect area = QRect(QPoint(x, y), logical) & QRect(0, 0, width_, height_);
  if (area.isEmpty()) return;

  const uint32_t slot = pictureSlot(picture);
  for (int row = area.top(); row <= area.bottom(); ++row) {
    uint32_t* entry = scene_.data() + static_cast<size_t>(row) * width_ + area.left();
    for (int col = area.left(); col <= area.right(); ++col)
      *entry++ = slot < MaxSlots ? PicturePixel(slot, col - x, row - y)
                                 // More pictures at once than the scene can name: this one
                                 // is kept as the colours of its logical pixels.
                                 : Colour(picture.pixel((col - x) * k, (row - y) * k));
  }

  // A flood draws hundreds of small pictures in one press; copying their rows directly costs a
  // fraction of a painter's set-up for each. Pictures in another format take the painter.
  const QRect target(area.topLeft() * k, area.size() * k);
  const QPoint from((area.left() - x) * k, (area.top() - y) * k);
  if (picture.format() == drawn_.format()) {
    const size_t bytes = static_cast<size_t>(target.width()) * 4;
    for (int row = 0; row < target.height(); ++row)
      std::memcpy(reinterpret_cast<QRgb*>(drawn_.scanLine(target.top() + row)) + target.left(),
                  reinterpret_cast<const QRgb*>(picture.constScanLine(from.y() + row)) + from.x(),
                  bytes);
  } else {
    QPainter painter(&drawn_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft(), picture, QRect(from, target.size()));
  }
  requestRepaint(area);
}

void Surface::fillBlock(int x, int y, int w, int h, QRgb colour) {
  const int k = scale_;
  for (int row = y * k; row < (y + h) * k; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(drawn_.scanLine(row));
    std::fill(line + x * k, line + (x + w) * k, colour);
  }
}

void Surface::drawLine(int x1, int y1, int x2, int y2, QRgb colour) {
  const int w = width_, h = height_;
  colour |= 0xFF000000u;
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) {
      scene_[static_cast<size_t>(y) * w + x] = Colour(colour);
      fillBlock(x, y, 1, 1, colour);
    }
  };
  if (y1 == y2) {
    // A horizontal run is one block of rows.
    const int from = std::max(0, std::min(x1, x2)), to = std::min(w - 1, std::max(x1, x2));
    if (y1 >= 0 && y1 < h && from <= to) {
      std::fill_n(scene_.begin() + static_cast<ptrdiff_t>(y1) * w + from, to - from + 1,
                  Colour(colour));
      fillBlock(from, y1, to - from + 1, 1, colour);
    }
  } else if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) plot(x1, y);
  } else {
    // Not needed by the frame, but keep the primitive honest for any line.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int s = 0; s <= steps; ++s) plot(x1 + (x2 - x1) * s / steps, y1 + (y2 - y1) * s / steps);
  }
  requestRepaint(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void Surface::requestRepaint(const QRect& logical) {
  const QRect area = logical & QRect(0, 0, width_, height_);
  if (area.isEmpty()) return;
  if (!reduced_.isNull()) {
    unreduced_ |= area;
    // Reduce once the event that draws is done, not after every picture of a flood.
    if (!flushQueued_) {
      flushQueued_ = true;
      QMetaObject::invokeMethod(this, &Surface::flush, Qt::QueuedConnection);
    }
  }
  // One growing rectangle instead of a region of hundreds: asking again for a part already
  // asked for costs nothing, and the paint copies the whole rectangle in one go.
  if (pending_.contains(area)) return;
  pending_ |= area;
  update(pending_);
}

void Surface::flush() {
  flushQueued_ = false;
  if (reduced_.isNull() || unreduced_.isEmpty()) return;
  const QRect drawnArea(unreduced_.topLeft() * scale_, unreduced_.size() * scale_);
  reduction_.apply(drawn_, reduced_, reduction_.affected(drawnArea));
  unreduced_ = QRect();
}

void Surface::renderAll() {
  const int k = scale_;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* entries = scene_.data() + static_cast<size_t>(y) * width_;
    int x = 0;
    while (x < width_) {
      const uint32_t e = entries[x];
      // A run: the same colour, or neighbouring pixels of one row of one picture.
      int run = 1;
      if (e & ColourEntry) {
        while (x + run < width_ && entries[x + run] == e) ++run;
        fillBlock(x, y, run, 1, 0xFF000000u | (e & 0xFFFFFFu));
      } else {
        while (x + run < width_ && entries[x + run] == e + (static_cast<uint32_t>(run) << 8) &&
               ((e >> 8) & 0xFFu) + static_cast<uint32_t>(run) < MaxPictureSide)
          ++run;
        const QImage& picture = pictures_[e >> 16];
        const int ox = static_cast<int>((e >> 8) & 0xFFu), oy = static_cast<int>(e & 0xFFu);
        for (int row = 0; row < k; ++row)
          std::memcpy(reinterpret_cast<QRgb*>(drawn_.scanLine(y * k + row)) + x * k,
                      reinterpret_cast<const QRgb*>(picture.constScanLine(oy * k + row)) + ox * k,
                      static_cast<size_t>(run * k) * 4);
      }
      x += run;
    }
  }
  if (!reduced_.isNull()) reduction_.apply(drawn_, reduced_, QRect(QPoint(), reduced_.size()));
  unreduced_ = QRect();
}

void Surface::setRatio(qreal ratio, const std::function<QImage(const QImage&)>& counterpart) {
  if (!(ratio > 0)) ratio = 1;
  const int scale = PictureScaleFor(ratio);
  if (ratio == ratio_ && scale == scale_) return;
  for (QImage& picture : pictures_) {
    const QSize logical(picture.width() / scale_, picture.height() / scale_);
    QImage next = counterpart ? counterpart(picture) : QImage();
    if (next.size() != logical * scale)
      next = picture.scaled(logical * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The scene draws from pictures in the buffer's own format, row by row.
    picture = next.convertToFormat(QImage::Format_RGB32);
  }
  for (size_t i = 0; i < pictures_.size(); ++i) pictureKeys_[i] = pictures_[i].cacheKey();
  ratio_ = ratio;
  scale_ = scale;
  allocate();
  renderAll();
  pending_ = QRect();
  refresh();
}

void Surface::noteRatio() {
  if (!onRatioChange || std::abs(devicePixelRatioF() - ratio_) < 1e-9) return;
  // Not while the toolkit is in the middle of moving the window: once it is done.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (std::abs(devicePixelRatioF() - ratio_) >= 1e-9 && onRatioChange) onRatioChange();
      },
      Qt::QueuedConnection);
}

bool Surface::event(QEvent* event) {
  // Moving to a screen of another ratio: the window says so, and every widget hears of it as a
  // screen change.
  if (event->type() == QEvent::Show) {
    QWindow* handle = window()->windowHandle();
    if (handle && handle != watched_) {
      disconnect(screenWatch_);
      watched_ = handle;
      screenWatch_ = connect(handle, &QWindow::screenChanged, this, &Surface::noteRatio);
    }
  }
  if (event->type() == QEvent::ScreenChangeInternal) noteRatio();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) noteRatio();
#endif
  return QWidget::event(event);
}

QRect Surface::deviceArea(const QRect& logical) const {
  const QRect device(QPoint(), device_->size());
  if (IsWhole(ratio_)) return QRect(logical.topLeft() * scale_, logical.size() * scale_) & device;
  const int left = static_cast<int>(std::floor(logical.left() * ratio_)) - 1;
  const int top = static_cast<int>(std::floor(logical.top() * ratio_)) - 1;
  const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio_)) + 1;
  const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio_)) + 1;
  return QRect(QPoint(left, top), QPoint(right, bottom)) & device;
}

void Surface::paintEvent(QPaintEvent* event) {
  noteRatio();
  flush();
  pending_ = QRect();
  QPainter painter(this);
  const QTransform t = painter.deviceTransform();
  if (t.type() <= QTransform::TxScale && std::abs(t.m11() - ratio_) < 1e-9 &&
      std::abs(t.m22() - ratio_) < 1e-9) {
    // One buffer pixel to one device pixel, from the device pixel nearest the widget's corner
    // (which lies between two at a fractional ratio).
    const QTransform whole =
        QTransform::fromTranslate(std::floor(t.dx() + 0.5), std::floor(t.dy() + 0.5));
    painter.setWorldTransform(whole * t.inverted());
    const QRect area = deviceArea(event->rect());
    painter.drawImage(area.topLeft(), *device_, area);
    return;
  }
  // The widget has just moved to a screen of another ratio and the buffer is being remade for
  // it: until then show it as it stands.
  painter.drawImage(QRectF(0, 0, width_, height_), *device_);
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
