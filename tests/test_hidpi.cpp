// The window on a screen of device pixel ratio 2: every picture pixel shows as a sharp 2 x 2
// block, and presses still land on the game's own pixels. The screen is set up before the
// application exists, so this program has its own main. It runs the tests twice: on a screen
// that reports ratio 2 itself, and with the toolkit's own scaling by 2 (as desktops set it).
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdio>

#include "support/WindowFixture.h"

using namespace vorlund;
using vorlund::test::WindowFixture;

namespace {

constexpr int Ratio = 2;

enum class Mode { ScreenRatio, ScaleFactor };
Mode mode = Mode::ScreenRatio;

// Device pixels, compared one for one.
QImage Pixels(const QImage& image) {
  QImage out = vorlund::test::Rgb(image);
  out.setDevicePixelRatio(1);
  return out;
}

QImage Scaled(const QImage& image, int factor) {
  return Pixels(image).scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Whether the device-pixel shot shows the picture, doubled, at the logical point (x, y).
bool ShowsDoubled(const QImage& shot, int x, int y, const QImage& picture) {
  return vorlund::test::Shows(shot, x * Ratio, y * Ratio, Scaled(picture, Ratio));
}

// What the window hands to the screen: its backing store, as composed from the widgets' paint
// events (a grab renders afresh; this is what was painted for showing).
QImage Composed(QWidget* window) {
  QPaintDevice* device = window->backingStore()->paintDevice();
  if (auto* pixmap = dynamic_cast<QPixmap*>(device)) return Pixels(pixmap->toImage());
  if (auto* image = dynamic_cast<QImage*>(device)) return Pixels(*image);
  return QImage();
}

// The part of a picture inside its grid cell ("Cell2" and the big pictures are one pixel larger).
QImage InGrid(WindowFixture& f, const QImage& picture) {
  return picture.copy(0, 0, f.sprites().CellWidth, f.sprites().CellHeight);
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void screenHasRatioTwo();
  void surfaceShowsEveryPixelAsASharpBlock_data();
  void surfaceShowsEveryPixelAsASharpBlock();
  void backingStoreHoldsTheSameBlocks();
  void pressesUseLogicalPixels_data();
  void pressesUseLogicalPixels();
};

void HiDpiTest::screenHasRatioTwo() {
  QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(Ratio));
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.window->devicePixelRatioF(), qreal(Ratio));
  QCOMPARE(f.window->surface()->devicePixelRatioF(), qreal(Ratio));
}

void HiDpiTest::surfaceShowsEveryPixelAsASharpBlock_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::newRow("Beginner, normal pictures") << QByteArray();
  QTest::newRow("Expert, big pictures")
      << QByteArray("2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#");
}

void HiDpiTest::surfaceShowsEveryPixelAsASharpBlock() {
  QFETCH(QByteArray, settings);
  WindowFixture f;
  if (!settings.isEmpty()) f.writeSettings(settings);
  QVERIFY(f.start());
  const Layout& l = f.layout();
  // Logical sizes are those of a screen of ratio 1.
  QCOMPARE(f.window->surface()->size(), QSize(l.SurfaceWidth, l.SurfaceHeight));
  // Some pictures drawn later, shown through partial repaints.
  f.window->DrawCell(0, Picture::Flag);
  f.window->DrawCell(1, Picture::Cell2);
  f.window->DrawFace(Face::Cool);
  QCoreApplication::processEvents();
  const QPixmap grabbed = f.window->surface()->grab();
  QCOMPARE(grabbed.devicePixelRatio(), qreal(Ratio));
  const QImage shot = Pixels(grabbed.toImage());
  QCOMPARE(shot.size(), QSize(l.SurfaceWidth, l.SurfaceHeight) * Ratio);
  // The whole surface, frame included, is its buffer with each pixel doubled...
  QCOMPARE(shot, Scaled(f.window->surface()->buffer(), Ratio));
  // ...and so the pictures, doubled by nearest neighbour.
  const SpriteSet& s = f.sprites();
  const int cw = s.CellWidth, ch = s.CellHeight;
  QVERIFY(ShowsDoubled(shot, l.BoardLeft, l.BoardTop, InGrid(f, s.PicFlag)));
  QVERIFY(ShowsDoubled(shot, l.BoardLeft + cw, l.BoardTop, s.PicCell[2]));
  QVERIFY(ShowsDoubled(shot, l.BoardLeft + 3 * cw, l.BoardTop + ch, s.PicButton));
  QVERIFY(ShowsDoubled(shot, l.FaceLeft, l.FaceTop, s.PicCool));
  QVERIFY(ShowsDoubled(shot, l.MineCounterLeft, l.MineCounterTop, s.PicDigit[0]));
  // No smoothing anywhere: every 2 x 2 block is one colour.
  for (int y = 0; y < shot.height(); y += Ratio)
    for (int x = 0; x < shot.width(); x += Ratio) {
      const QRgb c = shot.pixel(x, y);
      if (shot.pixel(x + 1, y) != c || shot.pixel(x, y + 1) != c || shot.pixel(x + 1, y + 1) != c)
        QFAIL(qPrintable(QStringLiteral("block at %1,%2 is not one colour").arg(x).arg(y)));
    }
}

void HiDpiTest::backingStoreHoldsTheSameBlocks() {
  WindowFixture f;
  QVERIFY(f.start());
  f.click(Qt::RightButton, f.cellPoint(9));
  // The store works at the window's own ratio: 2 where the toolkit scales; where only the
  // screen reports 2, this platform keeps the store at 1. Either way it must hold the buffer's
  // pixels, whole and unsmoothed.
  const int ratio = static_cast<int>(std::lround(f.window->windowHandle()->devicePixelRatio()));
  if (mode == Mode::ScaleFactor) QCOMPARE(ratio, Ratio);
  const QPoint at = f.window->surface()->mapTo(f.window.get(), QPoint(0, 0));
  const QImage expected = Scaled(f.window->surface()->buffer(), ratio);
  // Painting happens on the event loop's time; wait until it has caught up.
  QTRY_COMPARE(Composed(f.window.get()).copy(QRect(at * ratio, expected.size())), expected);
  const QPoint cell = at + f.cellOrigin(9);
  QVERIFY(vorlund::test::Shows(Composed(f.window.get()), cell.x() * ratio, cell.y() * ratio,
                               Scaled(f.sprites().PicFlag, ratio)));
}

void HiDpiTest::pressesUseLogicalPixels_data() {
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  QTest::addColumn<int>("cell");
  QTest::newRow("top-left pixel of the board") << 0 << 0 << 0;
  QTest::newRow("last pixel of the first cell") << 14 << 14 << 0;
  QTest::newRow("first pixel of the second cell") << 15 << 0 << 1;
  QTest::newRow("first pixel of the second row") << 0 << 15 << 8;
  QTest::newRow("last pixel of the board") << 119 << 119 << 63;
  QTest::newRow("first column past the board") << 120 << 0 << -1;
  QTest::newRow("row above the board") << 0 << -1 << -1;
}

void HiDpiTest::pressesUseLogicalPixels() {
  QFETCH(int, dx);
  QFETCH(int, dy);
  QFETCH(int, cell);
  WindowFixture f;
  QVERIFY(f.start());
  // Every cell pressed below touches a mine, so none of them floods.
  std::vector<int16_t> mines{9, 10, 11, 12, 13, 14, 49, 50, 51, 54};
  f.game().MineCount = static_cast<int16_t>(mines.size());
  f.game().NewGameWithMines(mines);
  const Layout& l = f.layout();
  f.click(Qt::LeftButton, QPoint(l.BoardLeft + dx, l.BoardTop + dy));
  for (int i = 0; i < 64; ++i) QCOMPARE(bool(f.game().Cells[i].Opened), i == cell);
  QCOMPARE(bool(f.game().Started), cell != -1);
  if (cell == -1) return;
  QCOMPARE(f.game().GameOver, False);
  const QImage shot = Pixels(f.window->surface()->grab().toImage());
  const QPoint o = f.cellOrigin(cell);
  const QImage& picture = f.sprites().PicCell[f.game().Cells[cell].MinesAround];
  QVERIFY(ShowsDoubled(shot, o.x(), o.y(), InGrid(f, picture)));
}

namespace {

int RunIn(Mode m, int argc, char* argv[]) {
  mode = m;
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  if (m == Mode::ScreenRatio) {
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
               R"("logicalDpi":96,"dpr":2.0}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
  }
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  QApplication app(argc, argv);
  HiDpiTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
  // One application per process: the first way runs in a child, the second here.
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    const int result = RunIn(Mode::ScreenRatio, argc, argv);
    std::fflush(nullptr);
    _exit(result);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 1;
  const int first = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  const int second = RunIn(Mode::ScaleFactor, argc, argv);
  return first != 0 ? first : second;
}

#include "test_hidpi.moc"
