// A real main window on the offscreen platform, with its settings file in a fresh folder, and
// helpers to compare what it shows with the pictures.
#pragma once

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <QMenuBar>

#include "support/DeviceShots.h"
#include "support/RecordingFeedback.h"
#include "window/MainWindow.h"

namespace vorlund::test {

inline QImage Rgb(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

// Whether the shot shows the picture with its top-left corner at (x, y), every pixel equal.
inline bool Shows(const QImage& shot, int x, int y, const QImage& picture) {
  return ShowsAt(Rgb(shot), x, y, Rgb(picture));
}
inline bool Shows(const QImage& shot, int x, int y, Sprite picture) {
  return Shows(shot, x, y, DrawnAt(1, picture));
}

struct WindowFixture {
  QTemporaryDir dir;
  // The window's beeps and questions; declared before the window, which refers to it.
  RecordingFeedback feedback;
  std::unique_ptr<Vorlund2> window;
  // A win with a record would open the modal best times dialog; tests count it instead, unless
  // they put the real one back.
  int bestTimesShown = 0;

  QString settingsPath() const { return dir.filePath(QStringLiteral("Vorlund.vld")); }

  void writeSettings(const QByteArray& line) {
    QFile f(settingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(line + "\r\n");
  }

  QByteArray readSettings() const {
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  void make() {
    window = std::make_unique<Vorlund2>(settingsPath(), &feedback);
    window->showBestTimes = [this] { ++bestTimesShown; };
  }

  // Loads, shows and waits for the start-up tick to set up the first board.
  bool start() {
    make();
    if (window->Load()) return false;
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    return QTest::qWaitFor([&] { return window->firstTickDone(); }, 2000);
  }

  Game& game() { return window->game(); }
  const Layout& layout() { return window->gameLayout(); }
  const SpriteSet& sprites() { return window->sprites(); }
  QImage shot() { return Rgb(window->surface()->grab().toImage()); }

  QPoint cellPoint(int index, int dx = 0, int dy = 0) {
    const int w = game().FieldWidth;
    return QPoint((index % w) * sprites().CellWidth + layout().BoardLeft + dx,
                  (index / w) * sprites().CellHeight + layout().BoardTop + dy);
  }
  QPoint cellOrigin(int index) { return cellPoint(index); }

  void press(Qt::MouseButton button, QPoint at) {
    QTest::mousePress(window->surface(), button, Qt::NoModifier, at);
  }
  void release(Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(window->surface(), button, Qt::NoModifier, at);
  }
  void click(Qt::MouseButton button, QPoint at) {
    press(button, at);
    release(button, at);
  }

  bool cellShows(int index, Sprite picture) {
    const QPoint o = cellOrigin(index);
    return Shows(shot(), o.x(), o.y(), picture);
  }
  bool faceShows(Sprite picture) {
    return Shows(shot(), layout().FaceLeft, layout().FaceTop, picture);
  }
  // The three digit pictures of a counter, left to right.
  bool counterShows(int left, int top, Sprite a, Sprite b, Sprite c) {
    const QImage s = shot();
    const int dw = sprites().DigitWidth;
    return Shows(s, left, top, a) && Shows(s, left + dw, top, b) && Shows(s, left + 2 * dw, top, c);
  }
  bool mineCounterShows(Sprite a, Sprite b, Sprite c) {
    return counterShows(layout().MineCounterLeft, layout().MineCounterTop, a, b, c);
  }
  bool timerShows(Sprite a, Sprite b, Sprite c) {
    return counterShows(layout().TimerLeft, layout().TimerTop, a, b, c);
  }
  Sprite digit(int d) { return sprites().PicDigit[static_cast<size_t>(d)]; }
};

}  // namespace vorlund::test
