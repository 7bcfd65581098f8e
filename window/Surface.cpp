#include "window/Surface.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pictures/Grid.h"

namespace vorlund {

namespace {

bool SameRatio(qreal a, qreal b) {
  return std::abs(a - b) < 1e-9;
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

Surface::Surface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Surface"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  ratio_ = devicePixelRatioF();
}

void Surface::allocate() {
  buffer_ = QImage(deviceX(width_), deviceY(height_), QImage::Format_RGB32);
}

int Surface::deviceX(int logical) const {
  return pictures::DeviceEdge(ratio_, corner_.x() + logical) -
         pictures::DeviceEdge(ratio_, corner_.x());
}

int Surface::deviceY(int logical) const {
  return pictures::DeviceEdge(ratio_, corner_.y() + logical) -
         pictures::DeviceEdge(ratio_, corner_.y());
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
  buffer_.fill(ButtonFace);
  requestRepaint(QRect(0, 0, width_, height_));
}

QRect Surface::deviceRect(const QRect& logical) const {
  const int x0 = deviceX(logical.left()), y0 = deviceY(logical.top());
  return QRect(x0, y0, deviceX(logical.left() + logical.width()) - x0,
               deviceY(logical.top() + logical.height()) - y0);
}

QRect Surface::deviceBox(const Draw& draw) const {
  if (draw.picture < 0) return deviceRect(draw.rect());
  const pictures::Size s = pictures::DeviceSize(static_cast<Sprite>(draw.picture), ratio_,
                                                corner_.x() + draw.x, corner_.y() + draw.y);
  return QRect(deviceX(draw.x), deviceY(draw.y), s.width, s.height);
}

const QImage& Surface::pictureAt(Sprite picture, QSize device) {
  std::vector<Drawn>& sizes = drawn_[static_cast<size_t>(picture)];
  for (const Drawn& d : sizes)
    if (d.size == device) return d.image;
  QImage image(device, QImage::Format_RGB32);
  pictures::Render(picture, ratio_, device.width(), device.height(),
                   reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4);
  sizes.push_back({device, std::move(image)});
  return sizes.back().image;
}

void Surface::preparePictures(std::vector<Places> places) {
  places_ = std::move(places);
  // Laid out but not yet shown, the surface hears of its place only when it is shown; the place
  // is known now, and the pictures are drawn once, for it.
  const QPoint corner = mapTo(window(), QPoint(0, 0));
  if (corner != corner_ && !SameRatio(ratio_, std::round(ratio_)))
    regrid(ratio_, corner);
  else
    drawPrepared();
  corner_ = corner;
}

void Surface::drawPrepared() {
  for (const Places& p : places_)
    for (Sprite picture : p.pictures)
      for (const QPoint& at : p.at) {
        const pictures::Size s =
            pictures::DeviceSize(picture, ratio_, corner_.x() + at.x(), corner_.y() + at.y());
        pictureAt(picture, QSize(s.width, s.height));
      }
}

void Surface::drawPicture(int x, int y, Sprite picture) {
  const pictures::Size logical = pictures::LogicalSize(picture);
  if ((QRect(x, y, logical.width, logical.height) & QRect(0, 0, width_, height_)).isEmpty()) return;
  record({static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(logical.width),
          static_cast<int16_t>(logical.height), static_cast<int16_t>(picture), 0});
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
  // A picture larger than its box reaches one line over its neighbours, which at a fractional
  // ratio can be a device pixel past its logical size.
  requestRepaint(draw.rect().adjusted(0, 0, 1, 1));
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
  const QRect box = deviceBox(draw);
  QRect target = box & buffer_.rect();
  if (draw.picture >= 0) target &= deviceRect(pictureArea_);
  if (target.isEmpty()) return;
  const qsizetype stride = buffer_.bytesPerLine();
  uchar* to = buffer_.bits() + target.top() * stride + target.left() * 4;
  if (draw.picture < 0) {
    for (int row = 0; row < target.height(); ++row, to += stride) {
      auto* line = reinterpret_cast<QRgb*>(to);
      std::fill(line, line + target.width(), draw.colour);
    }
    return;
  }
  // A flood makes hundreds of small pictures in one press; copying their rows directly costs a
  // fraction of a painter's set-up for each.
  const QImage& picture = pictureAt(static_cast<Sprite>(draw.picture), box.size());
  const qsizetype fromStride = picture.bytesPerLine();
  const uchar* in = picture.constBits() + (target.top() - box.top()) * fromStride +
                    (target.left() - box.left()) * 4;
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
  for (size_t i = unmade_; i < end; ++i)
    if (!covered[i - unmade_]) render(draws_[i]);
  unmade_ = end;
}

// Drops the drawings that later ones at the same place cover wholly.
void Surface::compact() {
  make();
  const std::vector<uint8_t> covered = coveredLater(0, draws_.size());
  std::vector<Draw> kept;
  for (size_t i = 0; i < draws_.size(); ++i)
    if (!covered[i]) kept.push_back(draws_[i]);
  draws_ = std::move(kept);
  unmade_ = keptAtLastCompaction_ = draws_.size();
}

const QImage& Surface::buffer() {
  flush();
  return buffer_;
}

void Surface::setRatio(qreal ratio) {
  if (!(ratio > 0)) ratio = 1;
  if (!SameRatio(ratio, ratio_)) regrid(ratio, corner_);
}

// Under a menu bar of another height the surface's corner may fall elsewhere between device
// pixels; at a whole ratio it always lies on one.
void Surface::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  const QPoint corner = mapTo(window(), QPoint(0, 0));
  if (corner == corner_) return;
  if (SameRatio(ratio_, std::round(ratio_)))
    corner_ = corner;
  else
    regrid(ratio_, corner);
}

void Surface::regrid(qreal ratio, QPoint corner) {
  compact();
  ratio_ = ratio;
  corner_ = corner;
  allocate();
  for (std::vector<Drawn>& sizes : drawn_) sizes.clear();
  drawPrepared();
  // Everything is drawn again, in its order, at the new ratio.
  buffer_.fill(ButtonFace);
  for (const Draw& d : draws_) render(d);
  pending_ = QRect();
  refresh();
}

QPoint Surface::logicalPixelAt(QPointF inWindow) const {
  // The device pixel under the pointer is found in the window, where device pixels start on whole
  // numbers. A hair of slack keeps a position worked out as device pixel / ratio from falling
  // into the pixel before.
  auto axis = [this](double at, int corner) {
    const int device = static_cast<int>(std::floor(at * ratio_ + 1.0 / 1024));
    return pictures::LogicalPixelAt(ratio_, device) - corner;
  };
  return QPoint(axis(inWindow.x(), corner_.x()), axis(inWindow.y(), corner_.y()));
}

void Surface::noteRatio() {
  if (!onRatioChange || SameRatio(devicePixelRatioF(), ratio_)) return;
  // Not while the toolkit is in the middle of moving the window: once it is done.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!SameRatio(devicePixelRatioF(), ratio_) && onRatioChange) onRatioChange();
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

void Surface::paintEvent(QPaintEvent* event) {
  noteRatio();
  flush();
  pending_ = QRect();
  QPainter painter(this);
  const QTransform t = painter.deviceTransform();
  if (t.type() <= QTransform::TxScale && SameRatio(t.m11(), ratio_) && SameRatio(t.m22(), ratio_)) {
    // One buffer pixel to one device pixel, from the device pixel edge nearest the widget's
    // corner (which lies between two at a fractional ratio), by the same rounding as the rest.
    const QTransform whole =
        QTransform::fromTranslate(std::floor(t.dx() + 0.5), std::floor(t.dy() + 0.5));
    painter.setWorldTransform(whole * t.inverted());
    // A device pixel more on each side than the logical area strictly holds: the toolkit's own
    // rounding of the area decides which of them it lets through.
    const QRect area = deviceRect(event->rect()).adjusted(-1, -1, 1, 1) & buffer_.rect();
    painter.drawImage(area.topLeft(), buffer_, area);
    return;
  }
  // The widget has just moved to a screen of another ratio and the buffer is being remade for
  // it: until then show it as it stands.
  painter.drawImage(QRectF(0, 0, width_, height_), buffer_);
}

// The toolkit rounds the widget's own position() to whole logical pixels; the event's position in
// the window keeps the fraction that tells the device pixel. An event made for the widget alone
// (not through the window) has only its own position, and its window position is that same one.
QPointF Surface::inWindow(const QMouseEvent* event) const {
  const QPointF fromWindow = event->scenePosition();
  const QPointF mine = event->position() + QPointF(corner_);
  return (fromWindow - mine).manhattanLength() <= 1 ? fromWindow : mine;
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) {
    const QPoint p = logicalPixelAt(inWindow(event));
    onMouseDown(event->button(), p.x(), p.y());
  }
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) {
    const QPoint p = logicalPixelAt(inWindow(event));
    onMouseUp(event->button(), p.x(), p.y());
  }
}

// A quick second click is a press like any other.
void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace vorlund
