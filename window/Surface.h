// The window's persistent drawing surface: everything is drawn into a back buffer at once, and
// paint events only copy that buffer to the screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace vorlund {

inline constexpr QRgb ButtonFace = 0xFFC0C0C0;
inline constexpr QRgb ButtonShadow = 0xFF808080;
inline constexpr QRgb Highlight3D = 0xFFFFFFFF;

class Surface : public QWidget {
  Q_OBJECT

 public:
  explicit Surface(QWidget* parent = nullptr);

  // Resizes the buffer (its content is undefined until the next clear) and the widget.
  void setSurfaceSize(int width, int height);
  void clear();
  void drawPicture(int x, int y, const QImage& picture);
  // A one-pixel straight line, both end points included; the frame needs only horizontal and
  // vertical ones. Pixels off the surface are left out.
  void drawLine(int x1, int y1, int x2, int y2, QRgb colour);
  void refresh() { requestRepaint(buffer_.rect()); }

  const QImage& buffer() const { return buffer_; }

  // Whole pixels of the surface, as the game counts them.
  std::function<void(Qt::MouseButton, int x, int y)> onMouseDown;
  std::function<void(Qt::MouseButton, int x, int y)> onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void requestRepaint(const QRect& area);

  QImage buffer_;
  QRect pending_;  // asked to be repainted since the last paint
};

}  // namespace vorlund
