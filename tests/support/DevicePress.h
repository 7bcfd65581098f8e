// Presses at a device pixel: the window system's mouse events, as QTest sends them, but at a
// position that lies between the game's pixels where the device pixel ratio is fractional (QTest
// itself takes whole logical points only).
#pragma once

#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace vorlund::test {

// At the centre of device pixel `device` of the window, at `ratio` device pixels to the logical
// one, as the window system would report a pointer resting on it.
inline void MouseAtDevicePixel(QWidget* window, double r, QPoint device, Qt::MouseButton button,
                               QEvent::Type type) {
  QWindow* handle = window->windowHandle();
  const QPointF local((device.x() + 0.5) / r, (device.y() + 0.5) / r);
  QTest::lastMouseTimestamp += 20;
  QTestPrivate::qtestMouseButtons.setFlag(button, type == QEvent::MouseButtonPress);
  qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), QTestPrivate::qtestMouseButtons,
                      button, type, Qt::NoModifier, QTest::lastMouseTimestamp);
  if (type == QEvent::MouseButtonRelease) QTest::lastMouseTimestamp += 500;  // no double click
  QCoreApplication::processEvents();
}

inline void ClickAtDevicePixel(QWidget* window, double r, QPoint device, Qt::MouseButton button) {
  MouseAtDevicePixel(window, r, device, button, QEvent::MouseButtonPress);
  MouseAtDevicePixel(window, r, device, button, QEvent::MouseButtonRelease);
}

}  // namespace vorlund::test
