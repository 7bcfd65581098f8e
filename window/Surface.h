// The window's persistent drawing surface: everything is drawn into a back buffer at once, and
// paint events only copy that buffer to the screen.
//
// Positions and sizes are the game's own pixels (logical pixels). The buffer is kept in the
// screen's device pixels at any device pixel ratio, whole or not. Device pixels start on whole
// numbers in the window, not in the surface, which may sit between two (below a menu bar 19
// pixels high at 1.5), so a logical edge x of the surface lies on the window's device pixel edge
// DeviceEdge(ratio, corner + x), the toolkit's own rounding: every frame line, every picture's box
// and every press falls on whole device pixels by it, and each picture is drawn at the exact
// device size of its box. The pictures are drawn once for each size their places have, when the set
// or the ratio changes; drawing one then copies its pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>
#include <vector>

#include "window/Sprites.h"

namespace vorlund {

inline constexpr QRgb ButtonFace = 0xFFC0C0C0;
inline constexpr QRgb ButtonShadow = 0xFF808080;
inline constexpr QRgb Highlight3D = 0xFFFFFFFF;

class Surface : public QWidget {
  Q_OBJECT

 public:
  explicit Surface(QWidget* parent = nullptr);

  // Resizes the buffer and the widget; a new size starts cleared.
  void setSurfaceSize(int width, int height);
  void clear();
  // The picture with its top-left corner at (x, y), at the device size of its box there.
  void drawPicture(int x, int y, Sprite picture);
  // A one-pixel straight line, both end points included; the frame needs only horizontal and
  // vertical ones. Pixels off the surface are left out.
  void drawLine(int x1, int y1, int x2, int y2, QRgb colour);
  void refresh() { requestRepaint(QRect(0, 0, width_, height_)); }

  // Pictures are cut to this logical area: where a picture larger than the grid reaches past the
  // board, its last line would at some ratios be wider than the spare column it falls on.
  void setPictureArea(const QRect& logical) { pictureArea_ = logical; }

  // Pictures and the places they are drawn at: drawn in advance at every device size that these
  // places give them, now and at every later ratio.
  struct Places {
    std::vector<Sprite> pictures;
    std::vector<QPoint> at;
  };
  void preparePictures(std::vector<Places> places);

  // The device pixel ratio the buffer is kept for.
  qreal ratio() const { return ratio_; }
  // Remakes the buffer and the pictures for another device pixel ratio and draws everything drawn
  // since the last clear again.
  void setRatio(qreal ratio);

  // The device pixel edge of a logical edge of the surface, from the buffer's corner.
  int deviceX(int logical) const;
  int deviceY(int logical) const;
  // The device pixels of a logical area.
  QRect deviceRect(const QRect& logical) const;
  // What the screen shows, in device pixels, with everything drawn so far.
  const QImage& buffer();
  // The whole logical pixel of the surface holding the device pixel under a pointer position in
  // the window, as the toolkit reports it in the window's logical pixels (fractional at a
  // fractional ratio).
  QPoint logicalPixelAt(QPointF inWindow) const;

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
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // One drawing on the surface, in logical pixels: a picture, or a colour.
  struct Draw {
    int16_t x, y, w, h;
    int16_t picture;  // -1: the colour
    QRgb colour;
    QRect rect() const { return QRect(x, y, w, h); }
  };
  struct Drawn {
    QSize size;
    QImage image;
  };

  void requestRepaint(const QRect& logical);
  void record(const Draw& draw);
  void allocate();
  QRect deviceBox(const Draw& draw) const;
  const QImage& pictureAt(Sprite picture, QSize device);
  void drawPrepared();
  void render(const Draw& draw);
  void make();  // the pixels of the drawings not yet in the buffer
  void compact();
  std::vector<uint8_t> coveredLater(size_t from, size_t to) const;
  void noteRatio();
  QPointF inWindow(const QMouseEvent* event) const;
  // Remakes everything for the given ratio and corner.
  void regrid(qreal ratio, QPoint corner);

  int width_ = 0, height_ = 0;  // logical
  QRect pictureArea_{0, 0, 1 << 14, 1 << 14};
  qreal ratio_ = 1;
  QPoint corner_;  // the surface's top-left corner in its window, logical
  QImage buffer_;  // device pixels

  // Everything drawn since the last clear, in order, less what later drawings cover wholly. It
  // lets the whole surface be drawn again at another ratio exactly as it stands, pictures that
  // overlap their neighbours included. Drawings from `unmade_` on are not in the buffer yet.
  std::vector<Draw> draws_;
  size_t unmade_ = 0;
  size_t keptAtLastCompaction_ = 0;
  bool flushQueued_ = false;

  std::vector<Places> places_;
  // Each picture at the device sizes drawn so far at this ratio.
  std::array<std::vector<Drawn>, pictures::KeyCount> drawn_;

  QRect pending_;  // logical area asked to be repainted since the last paint
  QPointer<QWindow> watched_;
  QMetaObject::Connection screenWatch_;
};

}  // namespace vorlund
