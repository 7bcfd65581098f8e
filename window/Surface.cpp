#include "window/Surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorlund {

namespace {

bool IsWhole(qreal ratio) {
  return std::abs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

// Which drawings of draws_[from, to) a later one of them at the same place covers wholly (its
// top-left corner the same, and at least as wide and high). Cells, counters and the face are
// drawn again and again at their own places, so this keeps the list to about one drawing per
// place, without looking at pixels.
std::vector<uint8_t> Surface::coveredLater(size_t from, size_t to) const {
  const size_t n = to - from;
  std::vector<uint8_t> covered(n, 0);
  size_t capacity = 64;
  while (capacity < 2 * n) capacity *= 2;
  constexpr uint32_t Empty = 0xFFFFFFFFu;
  std::vector<uint32_t> keys(capacity, Empty), widest(capacity);
  for (size_t i = n; i-- > 0;) {
    const Draw& d = draws_[from + i];
    const uint32_t key =
        (static_cast<uint32_t>(static_cast<uint16_t>(d.x)) << 16) | static_cast<uint16_t>(d.y);
    size_t slot = (key * 2654435761u) & (capacity - 1);
    while (keys[slot] != Empty && keys[slot] != key) slot = (slot + 1) & (capacity - 1);
    if (keys[slot] == Empty) {
      keys[slot] = key;
      widest[slot] = static_cast<uint32_t>(i);
      continue;
    }
    // The largest later drawing here stands for all of them.
    const Draw& later = draws_[from + widest[slot]];
    if (later.w >= d.w && later.h >= d.h)
      covered[i] = 1;
    else if (d.w >= later.w && d.h >= later.h)
      widest[slot] = static_cast<uint32_t>(i);
  }
  return covered;
}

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
}

void Surface::setSurfaceSize(int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    allocate();
    clear();
  }
  setFixedSize(width, height);
}

void Surface::clear() {
  draws_.clear();
  unmade_ = 0;
  keptAtLastCompaction_ = 0;
  pictures_.clear();
  pictureKeys_.clear();
  drawn_.fill(ButtonFace);
  // A flat colour reduces to itself.
  if (!reduced_.isNull()) reduced_.fill(ButtonFace);
  requestRepaint(QRect(0, 0, width_, height_));
}

int32_t Surface::pictureSlot(const QImage& picture) {
  const qint64 key = picture.cacheKey();
  // A board draws from a few dozen pictures; the most recent ones are the likeliest.
  for (size_t i = pictureKeys_.size(); i-- > 0;)
    if (pictureKeys_[i] == key) return static_cast<int32_t>(i);
  pictures_.push_back(picture.convertToFormat(QImage::Format_RGB32));
  pictureKeys_.push_back(key);
  return static_cast<int32_t>(pictures_.size() - 1);
}

void Surface::drawPicture(int x, int y, const QImage& picture) {
  const QRect area(x, y, picture.width() / scale_, picture.height() / scale_);
  if ((area & QRect(0, 0, width_, height_)).isEmpty()) return;
  record({static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(area.width()),
          static_cast<int16_t>(area.height()), pictureSlot(picture), 0});
}

void Surface::drawLine(int x1, int y1, int x2, int y2, QRgb colour) {
  auto span = [&](int xa, int ya, int xb, int yb) {
    const QRect r(QPoint(std::min(xa, xb), std::min(ya, yb)),
                  QPoint(std::max(xa, xb), std::max(ya, yb)));
    if ((r & QRect(0, 0, width_, height_)).isEmpty()) return;
    record({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
            static_cast<int16_t>(r.width()), static_cast<int16_t>(r.height()), -1,
            colour | 0xFF000000u});
  };
  if (x1 == x2 || y1 == y2) {
    span(x1, y1, x2, y2);
  } else {
    // Not needed by the frame, but keep the primitive honest for any line.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int s = 0; s <= steps; ++s) {
      const int x = x1 + (x2 - x1) * s / steps, y = y1 + (y2 - y1) * s / steps;
      span(x, y, x, y);
    }
  }
}

// Drawing only notes what is drawn where; the pixels are made once the event that draws is
// done (flush), and a drawing covered by a later one of the same event is not made at all: a
// win redraws the mine counter for every mine it flags.
void Surface::record(const Draw& draw) {
  draws_.push_back(draw);
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &Surface::flush, Qt::QueuedConnection);
  }
  requestRepaint(draw.rect());
}

void Surface::requestRepaint(const QRect& logical) {
  const QRect area = logical & QRect(0, 0, width_, height_);
  // One growing rectangle instead of a region of hundreds: asking again for a part already
  // asked for costs nothing, and the paint copies the whole rectangle in one go.
  if (area.isEmpty() || pending_.contains(area)) return;
  pending_ |= area;
  update(pending_);
}

void Surface::render(const Draw& draw) {
  const int k = scale_;
  const QRect area = draw.rect() & QRect(0, 0, width_, height_);
  if (area.isEmpty()) return;
  const QRect target(area.topLeft() * k, area.size() * k);
  const qsizetype stride = drawn_.bytesPerLine();
  uchar* to = drawn_.bits() + target.top() * stride + target.left() * 4;
  if (draw.slot < 0) {
    for (int row = 0; row < target.height(); ++row, to += stride) {
      auto* line = reinterpret_cast<QRgb*>(to);
      std::fill(line, line + target.width(), draw.colour);
    }
    return;
  }
  // A flood makes hundreds of small pictures in one press; copying their rows directly costs a
  // fraction of a painter's set-up for each.
  const QImage& picture = pictures_[static_cast<size_t>(draw.slot)];
  const qsizetype fromStride = picture.bytesPerLine();
  const uchar* in =
      picture.constBits() + (area.top() - draw.y) * k * fromStride + (area.left() - draw.x) * k * 4;
  const size_t bytes = static_cast<size_t>(target.width()) * 4;
  for (int row = 0; row < target.height(); ++row, to += stride, in += fromStride)
    std::memcpy(to, in, bytes);
}

void Surface::flush() {
  flushQueued_ = false;
  make();
  // The list grows by a few drawings a second while the clock runs and by a board's worth at
  // each new game; what later drawings cover goes now and then.
  if (draws_.size() > 2 * keptAtLastCompaction_ + 4096) compact();
}

void Surface::make() {
  const size_t end = draws_.size();
  if (unmade_ == end) return;
  const std::vector<uint8_t> covered = coveredLater(unmade_, end);
  QRect made;
  for (size_t i = unmade_; i < end; ++i) {
    if (covered[i - unmade_]) continue;
    render(draws_[i]);
    made |= draws_[i].rect();
  }
  if (!reduced_.isNull() && !made.isEmpty()) reduction_.apply(drawn_, reduced_, deviceArea(made));
  unmade_ = end;
}

// Drops the drawings that later ones at the same place cover wholly, and the pictures only
// they used.
void Surface::compact() {
  make();
  const std::vector<uint8_t> covered = coveredLater(0, draws_.size());
  std::vector<int32_t> renumbered(pictures_.size(), -1);
  std::vector<QImage> pictures;
  std::vector<qint64> keys;
  std::vector<Draw> kept;
  for (size_t i = 0; i < draws_.size(); ++i) {
    if (covered[i]) continue;
    Draw d = draws_[i];
    if (d.slot >= 0) {
      int32_t& slot = renumbered[static_cast<size_t>(d.slot)];
      if (slot < 0) {
        slot = static_cast<int32_t>(pictures.size());
        pictures.push_back(pictures_[static_cast<size_t>(d.slot)]);
        keys.push_back(pictureKeys_[static_cast<size_t>(d.slot)]);
      }
      d.slot = slot;
    }
    kept.push_back(d);
  }
  draws_ = std::move(kept);
  pictures_ = std::move(pictures);
  pictureKeys_ = std::move(keys);
  unmade_ = keptAtLastCompaction_ = draws_.size();
}

const QImage& Surface::buffer() {
  flush();
  return *device_;
}

void Surface::setRatio(qreal ratio, const std::function<QImage(const QImage&)>& counterpart) {
  if (!(ratio > 0)) ratio = 1;
  const int scale = PictureScaleFor(ratio);
  if (ratio == ratio_ && scale == scale_) return;
  compact();
  if (scale != scale_) {
    for (QImage& picture : pictures_) {
      const QSize logical(picture.width() / scale_, picture.height() / scale_);
      QImage next = counterpart ? counterpart(picture) : QImage();
      if (next.size() != logical * scale)
        next = picture.scaled(logical * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      picture = next.convertToFormat(QImage::Format_RGB32);
    }
    for (size_t i = 0; i < pictures_.size(); ++i) pictureKeys_[i] = pictures_[i].cacheKey();
  }
  ratio_ = ratio;
  scale_ = scale;
  allocate();
  // Everything is drawn again, in its order, at the new scale.
  drawn_.fill(ButtonFace);
  for (const Draw& d : draws_) render(d);
  if (!reduced_.isNull()) reduction_.apply(drawn_, reduced_, QRect(QPoint(), reduced_.size()));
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
  const QRect drawn(logical.topLeft() * scale_, logical.size() * scale_);
  // At a fractional ratio, the device pixels the reduction makes from those.
  if (IsWhole(ratio_)) return drawn & QRect(QPoint(), drawn_.size());
  return reduction_.affected(drawn);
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
