// The window's persistent drawing surface: everything is drawn into a back buffer at once, and
// paint events only copy that buffer to the screen.
//
// Positions and sizes are the game's own pixels (logical pixels). The buffer is kept at the
// screen's resolution: at a whole device pixel ratio k, each logical pixel is k x k device
// pixels and the pictures come from the set drawn k times as large. At a fractional ratio the
// drawing is done at the next whole scale up and reduced by area averaging, in linear light,
// to the exact device size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

#include "window/Resample.h"

namespace vorlund {

inline constexpr QRgb ButtonFace = 0xFFC0C0C0;
inline constexpr QRgb ButtonShadow = 0xFF808080;
inline constexpr QRgb Highlight3D = 0xFFFFFFFF;

class Surface : public QWidget {
  Q_OBJECT

 public:
  explicit Surface(QWidget* parent = nullptr);

  // The whole scale the pictures are drawn at for a device pixel ratio: the ratio itself when it
  // is whole, else the next whole number up.
  static int PictureScaleFor(qreal ratio);

  // Resizes the buffer and the widget; a new size starts cleared.
  void setSurfaceSize(int width, int height);
  void clear();
  // The picture is pictureScale() times its logical size; it is copied whole and unscaled.
  void drawPicture(int x, int y, const QImage& picture);
  // A one-pixel straight line, both end points included; the frame needs only horizontal and
  // vertical ones. Pixels off the surface are left out.
  void drawLine(int x1, int y1, int x2, int y2, QRgb colour);
  void refresh() { requestRepaint(QRect(0, 0, width_, height_)); }

  // The device pixel ratio the buffer is kept for, and the scale its pictures have.
  qreal ratio() const { return ratio_; }
  int pictureScale() const { return scale_; }

  // Remakes the buffer for another device pixel ratio and draws everything drawn since the last
  // clear again, each picture replaced by its counterpart at the new scale. A picture for which
  // `counterpart` gives none of the right size is enlarged from the old one instead.
  void setRatio(qreal ratio, const std::function<QImage(const QImage&)>& counterpart);

  // What the screen shows, in device pixels, with everything drawn so far.
  const QImage& buffer();

  // Whole pixels of the surface, as the game counts them.
  std::function<void(Qt::MouseButton, int x, int y)> onMouseDown;
  std::function<void(Qt::MouseButton, int x, int y)> onMouseUp;
  // The widget now shows at another device pixel ratio than the buffer is kept for.
  std::function<void()> onRatioChange;

  // Makes the device pixels of everything drawn so far; it also runs by itself once the
  // drawing of an event is done, before the paint.
  void flush();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // One drawing on the surface, in logical pixels: a picture from the slots, or a colour.
  struct Draw {
    int16_t x, y, w, h;
    int32_t slot;  // -1: the colour
    QRgb colour;
    QRect rect() const { return QRect(x, y, w, h); }
  };

  void requestRepaint(const QRect& area);
  void record(const Draw& draw);
  void allocate();
  void render(const Draw& draw);
  void make();  // the pixels of the drawings not yet in the buffer
  int32_t pictureSlot(const QImage& picture);
  void compact();
  std::vector<uint8_t> coveredLater(size_t from, size_t to) const;
  // The pixels of the buffer the screen shows that a logical area covers.
  QRect deviceArea(const QRect& logical) const;
  void noteRatio();

  int width_ = 0, height_ = 0;  // logical
  qreal ratio_ = 1;
  int scale_ = 1;
  // Drawn at scale_ times the logical size; at a whole ratio this is also what the screen shows.
  QImage drawn_;
  // At a fractional ratio, drawn_ reduced to the device size.
  QImage reduced_;
  const QImage* device_ = &drawn_;
  AreaReduction reduction_;

  // Everything drawn since the last clear, in order, less what later drawings cover wholly. It
  // lets the whole surface be drawn again at another scale exactly as it stands, pictures that
  // overlap their neighbours included. Drawings from `unmade_` on are not in the buffer yet.
  std::vector<Draw> draws_;
  size_t unmade_ = 0;
  size_t keptAtLastCompaction_ = 0;
  std::vector<QImage> pictures_;  // by slot, in the buffer's format
  std::vector<qint64> pictureKeys_;
  bool flushQueued_ = false;

  QRect pending_;  // logical area asked to be repainted since the last paint
  QPointer<QWindow> watched_;
  QMetaObject::Connection screenWatch_;
};

}  // namespace vorlund
