// The window at device pixel ratios 1, 1.25, 1.5, 1.75, 2, 2.5 and 3. At every ratio the surface
// lies on whole device pixels: each shown picture is drawn at the device size of its box, as the
// pictures library draws it (at 1, 2 and 3 exactly the files in assets/), each band of the frame
// runs from rounded edge to rounded edge in its own colour, and no pixel is a mix of colours.
// Neighbouring cells show the same edges, their pitch varies by a device pixel at most, and a
// press on any device pixel of a cell is a press on that cell. A window moved to a screen of
// another ratio is drawn again there.
//
// The ratio is set up before the application exists, so every way runs in a process of its own:
// an offscreen screen of that ratio, or the toolkit scaling everything by QT_SCALE_FACTOR as
// desktops set it, or a row of screens of different ratios.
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

#include "support/DevicePress.h"
#include "support/DeviceShots.h"
#include "support/OffscreenScreens.h"
#include "support/WindowFixture.h"

using namespace vorlund;
using namespace vorlund::test;

namespace {

enum class How { ScreenConfig, ScaleFactor, Screens };
struct Mode {
  How how;
  double ratio;  // unused for Screens: a row of screens of every ratio
};
Mode mode{How::ScreenConfig, 1};
const QList<double> Ratios{1, 1.25, 1.5, 1.75, 2, 2.5, 3};

const QByteArray ExpertBig = "2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#";
const QByteArray BeginnerMarks = "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";
const QByteArray BeginnerNoMarks =
    "0,8,8,10,#FALSE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";
const QByteArray BeginnerDisplayAll =
    "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#TRUE#,#FALSE#";

bool IsWhole(double r) {
  return std::abs(r - std::round(r)) < 1e-9;
}

Sprite InSetOf(const WindowFixture& f, pictures::Key normal) {
  return pictures::InSet(normal, f.window->mnuGameBigBtns->isChecked());
}

// What cell i shows, by the game's state; `exploded` is the mine pressed in a lost game.
Sprite CellKey(WindowFixture& f, int i, int exploded) {
  using pictures::Key;
  const Game& g = f.game();
  const Cell& c = g.Cells[static_cast<size_t>(i)];
  const bool lost = g.GameOver && exploded >= 0;
  const auto number = static_cast<pictures::Key>(static_cast<int>(Key::Cell0) + c.MinesAround);
  if (i == exploded) return InSetOf(f, Key::Explosion);
  if (c.Opened) return InSetOf(f, number);
  if (lost && c.Mine) return InSetOf(f, Key::Bomb);
  if (lost && c.Flagged) return InSetOf(f, Key::CellX);
  if (lost && f.window->mnuGameDsplyAll->isChecked()) return InSetOf(f, number);
  if (c.Flagged) return InSetOf(f, Key::Flag);
  if (c.Questioned) return InSetOf(f, Key::QMark);
  return InSetOf(f, Key::Button);
}

Sprite FaceKey(WindowFixture& f, int exploded) {
  if (!f.game().GameOver) return f.sprites().PicHappy;
  return exploded >= 0 ? f.sprites().PicSad : f.sprites().PicCool;
}

// The three pictures of a counter showing v, left to right.
std::array<Sprite, 3> CounterKeys(WindowFixture& f, int v) {
  const int a = std::abs(v);
  return {v < 0 ? f.sprites().PicMinus : f.digit((a / 100) % 10), f.digit((a / 10) % 10),
          f.digit(a % 10)};
}

Grid GridOf(WindowFixture& f) {
  Surface* s = f.window->surface();
  return {s->ratio(), s->mapTo(f.window.get(), QPoint(0, 0))};
}

// A shown picture at its place, with the part of its device box that nothing drawn later can
// cover: pictures larger than the grid reach one line into the cells right of and below them,
// so a cell's first line counts only where no such picture lies left of or above it.
struct Placed {
  Sprite picture;
  QPoint at;   // logical
  QRect box;   // device
  QRect sure;  // device
};

bool Larger(Sprite s) {
  const pictures::Size l = pictures::LogicalSize(s);
  return l.width == 16 || l.width == 20;
}

// `history`: the board may have shown larger pictures before (a loss taken back), whose last
// line stays where nothing has been drawn since, so no cell's first line counts.
std::vector<Placed> Shown(WindowFixture& f, const Grid& g, int exploded, bool history = false) {
  std::vector<Placed> placed;
  const Layout& l = f.layout();
  const SpriteSet& s = f.sprites();
  const int w = f.game().FieldWidth, n = f.game().CellCount(), line = g.line();
  auto larger = [&](int i) { return history || Larger(CellKey(f, i, exploded)); };
  for (int i = 0; i < n; ++i) {
    const QPoint o = f.cellOrigin(i);
    const Sprite key = CellKey(f, i, exploded);
    const QRect box = g.box(key, o);
    QRect sure = g.rect(QRect(o, QSize(s.CellWidth, s.CellHeight)));
    const int col = i % w, row = i / w;
    if (col > 0 && (larger(i - 1) || (row > 0 && larger(i - w - 1))))
      sure.setLeft(sure.left() + line);
    if (row > 0 && (larger(i - w) || (col > 0 && larger(i - w - 1))))
      sure.setTop(sure.top() + line);
    placed.push_back({key, o, box, sure});
  }
  // On a narrow field the face and the clock share a column; whichever was drawn last shows
  // there, so it counts for neither.
  const Sprite face = FaceKey(f, exploded);
  const QPoint faceAt(l.FaceLeft, l.FaceTop);
  const int dw = s.DigitWidth;
  const QRect faceBox = g.box(face, faceAt);
  const QRect mineCounter =
      g.rect(QRect(l.MineCounterLeft, l.MineCounterTop, 3 * dw, s.MineCounterHeight));
  const QRect clock = g.rect(QRect(l.TimerLeft, l.TimerTop, 3 * dw, s.MineCounterHeight));
  auto apart = [&](QRect r, const QRect& own) {
    for (const QRect& other : {faceBox, mineCounter, clock}) {
      if (other == own || !other.intersects(r)) continue;
      if (other.left() > r.left())
        r.setRight(other.left() - 1);
      else
        r.setLeft(other.right() + 1);
    }
    return r;
  };
  placed.push_back({face, faceAt, faceBox, apart(faceBox, faceBox)});
  const auto mines = CounterKeys(f, f.game().MinesLeft);
  const auto seconds = CounterKeys(f, f.game().Seconds);
  for (int d = 0; d < 3; ++d) {
    const QPoint m(l.MineCounterLeft + d * dw, l.MineCounterTop),
        t(l.TimerLeft + d * dw, l.TimerTop);
    const QRect mb = g.box(mines[d], m), tb = g.box(seconds[d], t);
    placed.push_back({mines[d], m, mb, apart(mb, mineCounter)});
    placed.push_back({seconds[d], t, tb, apart(tb, clock)});
  }
  return placed;
}

QString NameOf(Sprite s) {
  const std::string_view n = pictures::Name(s);
  return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// The picture as the window must show it in a box of that size: at a whole ratio the stored file
// of that scale, otherwise as the pictures library draws it.
QImage Expected(Sprite s, double r, QSize size) {
  if (IsWhole(r)) return StoredAt(static_cast<int>(std::lround(r)), NameOf(s));
  return Drawn(s, r, size.width(), size.height());
}

// Everything the surface shows: each picture's sure part as it must be, the frame's bands from
// edge to edge in their colours, and not one pixel a mix of colours.
QStringList SurfaceFaults(WindowFixture& f, const QImage& shot, int exploded,
                          bool history = false) {
  QStringList faults;
  const Grid g = GridOf(f);
  for (const Placed& p : Shown(f, g, exploded, history)) {
    const QImage want = Expected(p.picture, g.r, p.box.size());
    if (want.size() != p.box.size()) {
      faults << QStringLiteral("%1 at %2,%3: its box is %4 x %5 device pixels, the picture %6 x %7")
                    .arg(NameOf(p.picture))
                    .arg(p.at.x())
                    .arg(p.at.y())
                    .arg(p.box.width())
                    .arg(p.box.height())
                    .arg(want.width())
                    .arg(want.height());
      continue;
    }
    const QRect part = p.sure.translated(-p.box.topLeft());
    if (!ShowsAt(shot, p.sure.left(), p.sure.top(), want.copy(part)))
      faults << QStringLiteral("%1 at %2,%3 does not show the picture drawn at %4")
                    .arg(NameOf(p.picture))
                    .arg(p.at.x())
                    .arg(p.at.y())
                    .arg(g.r);
    if (faults.size() > 8) return faults;
  }
  const Layout& l = f.layout();
  faults << FrameFaults(shot, g,
                        FrameScans(l.SurfaceWidth, l.SurfaceHeight, f.sprites().MineCounterHeight));
  static const QSet<QRgb> palette = Palette();
  const double mixed = MixedShare(shot, palette);
  if (mixed > 0) faults << QStringLiteral("%1 % of the pixels are mixed").arg(100 * mixed);
  return faults;
}

// What the surface paints: its buffer. That the paint copies it one for one, into a grab and into
// the window's store, is a test of its own.
QImage Shot(WindowFixture& f) {
  QCoreApplication::processEvents();
  return f.window->surface()->buffer();
}

// The surface grabbed on its own: the grab is its logical size times the ratio, which may round
// to a device pixel more or less than the surface takes in its window, so only what both hold
// counts.
QImage Grabbed(WindowFixture& f) {
  QCoreApplication::processEvents();
  const QImage grab = DevicePixels(f.window->surface()->grab().toImage());
  return grab.copy(grab.rect() & f.window->surface()->buffer().rect());
}

// A press at the centre of device pixel d of the surface.
void ClickAt(WindowFixture& f, QPoint d, Qt::MouseButton button) {
  const Grid g = GridOf(f);
  const QPoint corner(Grid::Edge(g.r, g.corner.x()), Grid::Edge(g.r, g.corner.y()));
  ClickAtDevicePixel(f.window.get(), g.r, d + corner, button);
}

// The device pixel in the middle of cell i's box.
QPoint Middle(WindowFixture& f, int i) {
  return GridOf(f)
      .rect(QRect(f.cellOrigin(i), QSize(f.sprites().CellWidth, f.sprites().CellHeight)))
      .center();
}

// A field whose mines are known: rows 1 and 6 hold them (on Beginner: cells 9 to 14, 49 to 51
// and 54), so the last cell of row 3 floods the rows between them, cell 0 shows a 1 and cell 2
// a 3.
const std::vector<int16_t> KnownMines{9, 10, 11, 12, 13, 14, 49, 50, 51, 54};
int FloodCell(WindowFixture& f) {
  return 4 * f.game().FieldWidth - 1;
}

// Plays a little on the known field, pressing at the middles of the cells as drawn: a flood, a
// number, a flag and a question mark.
void PlayALittle(WindowFixture& f) {
  f.game().MineCount = static_cast<int16_t>(KnownMines.size());
  f.game().NewGameWithMines(KnownMines);
  ClickAt(f, Middle(f, FloodCell(f)), Qt::LeftButton);
  ClickAt(f, Middle(f, 0), Qt::LeftButton);
  ClickAt(f, Middle(f, 9), Qt::RightButton);
  ClickAt(f, Middle(f, 2), Qt::RightButton);
  ClickAt(f, Middle(f, 2), Qt::RightButton);
}

#define VERIFY_NO_FAULTS(faults) \
  QVERIFY2((faults).isEmpty(), qPrintable(QStringList((faults).mid(0, 8)).join('\n')))

// What the window hands to the screen: its backing store, as composed from the widgets' paint
// events (a grab renders afresh; this is what was painted for showing).
QImage Composed(QWidget* window) {
  QPaintDevice* device = window->backingStore()->paintDevice();
  if (auto* pixmap = dynamic_cast<QPixmap*>(device)) return DevicePixels(pixmap->toImage());
  if (auto* image = dynamic_cast<QImage*>(device)) return DevicePixels(*image);
  return QImage();
}

}  // namespace

class RatioTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void surfaceTakesTheScreensRatio();
  void surfaceIsThePicturesAndTheFrame_data();
  void surfaceIsThePicturesAndTheFrame();
  void lossShowsThePictures();
  void cellsShowTheSameEdgesAtAnEvenPitch_data();
  void cellsShowTheSameEdgesAtAnEvenPitch();
  void everyDevicePixelOfACellPressesIt();
  void screenGetsTheBufferUnchanged();
};

void RatioTest::surfaceTakesTheScreensRatio() {
  const double r = mode.ratio;
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.window->surface()->devicePixelRatioF(), r);
  QCOMPARE(f.window->surface()->ratio(), r);
  // The layout stays in the game's pixels.
  QCOMPARE(f.sprites().CellWidth, 15);
  QCOMPARE(f.window->surface()->size(), QSize(146, 191));
  // The buffer spans the surface's place in the window on the window's device grid, and the
  // surface paints it one for one.
  const Grid g = GridOf(f);
  const QImage& buffer = f.window->surface()->buffer();
  QCOMPARE(buffer.size(), QSize(g.x(146), g.y(191)));
  QVERIFY(std::abs(buffer.width() - 146 * r) <= 1 && std::abs(buffer.height() - 191 * r) <= 1);
  const QImage grab = Grabbed(f);
  QVERIFY(grab.width() >= buffer.width() - 1 && grab.height() >= buffer.height() - 1);
  QCOMPARE(grab, buffer.copy(grab.rect()));
}

void RatioTest::surfaceIsThePicturesAndTheFrame_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::newRow("Beginner, normal pictures") << BeginnerMarks;
  QTest::newRow("Expert, big pictures") << ExpertBig;
}

void RatioTest::surfaceIsThePicturesAndTheFrame() {
  QFETCH(QByteArray, settings);
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  VERIFY_NO_FAULTS(SurfaceFaults(f, Shot(f), -1));
  // After a flood, a number, a flag and a question mark, drawn through partial repaints.
  PlayALittle(f);
  QVERIFY(f.game().OpenedCount > 2);
  VERIFY_NO_FAULTS(SurfaceFaults(f, Shot(f), -1));
}

void RatioTest::lossShowsThePictures() {
  WindowFixture f;
  f.writeSettings(BeginnerDisplayAll);
  QVERIFY(f.start());
  PlayALittle(f);
  ClickAt(f, Middle(f, 40), Qt::RightButton);  // a wrong flag shows as a cross
  ClickAt(f, Middle(f, 10), Qt::LeftButton);
  QVERIFY(f.game().GameOver);
  VERIFY_NO_FAULTS(SurfaceFaults(f, Shot(f), 10));
}

void RatioTest::cellsShowTheSameEdgesAtAnEvenPitch_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<bool>("opened");
  QTest::newRow("closed cells, normal") << BeginnerMarks << false;
  QTest::newRow("closed cells, big") << ExpertBig << false;
  QTest::newRow("opened cells, normal") << BeginnerMarks << true;
  QTest::newRow("opened cells, big") << ExpertBig << true;
}

// Along the middle row and column of every cell's box, the runs of colour across its edges (all
// but the longest run, the flat face between them) are the same in every cell showing the same
// picture; and the boxes are all one size or two sizes a device pixel apart.
void RatioTest::cellsShowTheSameEdgesAtAnEvenPitch() {
  QFETCH(QByteArray, settings);
  QFETCH(bool, opened);
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  if (opened) {
    // Every cell but the corner mine opens, each with no mine around or one.
    f.game().MineCount = 1;
    const std::vector<int16_t> corner{static_cast<int16_t>(f.game().CellCount() - 1)};
    f.game().NewGameWithMines(corner);
    ClickAt(f, Middle(f, 0), Qt::LeftButton);
    QCOMPARE(int(f.game().OpenedCount), f.game().CellCount() - 1);
  }
  const QImage shot = Shot(f);
  const Grid g = GridOf(f);
  QMap<Sprite, QList<std::vector<Run>>> edges;
  QSet<int> widths, heights;
  for (int i = 0; i < f.game().CellCount(); ++i) {
    const QRect box =
        g.rect(QRect(f.cellOrigin(i), QSize(f.sprites().CellWidth, f.sprites().CellHeight)));
    widths << box.width();
    heights << box.height();
    const Sprite key = CellKey(f, i, -1);
    if (key != InSetOf(f, pictures::Key::Button) && key != InSetOf(f, pictures::Key::Cell0))
      continue;
    // A line across the middle of the box, as far from its top (or left) edge in every box,
    // whichever of the two sizes it has.
    const int in = static_cast<int>(g.r * f.sprites().CellWidth / 2);
    for (bool row : {true, false}) {
      std::vector<Run> runs =
          row ? RunsAlong(shot, true, box.top() + in, box.left(), box.right() + 1)
              : RunsAlong(shot, false, box.left() + in, box.top(), box.bottom() + 1);
      runs.erase(std::max_element(runs.begin(), runs.end(),
                                  [](const Run& a, const Run& b) { return a.length < b.length; }));
      edges[key] << runs;
    }
  }
  QVERIFY(!edges.isEmpty());
  for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
    // Rows and columns alternate in the list; the first cell's are the pattern.
    for (qsizetype i = 2; i < it.value().size(); ++i)
      QVERIFY2(
          it.value()[i] == it.value()[i % 2],
          qPrintable(
              QStringLiteral("%1: cell %2 shows other edges").arg(NameOf(it.key())).arg(i / 2)));
  }
  for (const QSet<int>& sizes : {widths, heights}) {
    QVERIFY(sizes.size() <= 2);
    QVERIFY(*std::max_element(sizes.begin(), sizes.end()) -
                *std::min_element(sizes.begin(), sizes.end()) <=
            1);
  }
}

// Right presses on every device pixel along a row and a column across the board, and a pixel
// beyond on each side: each flags the cell whose box holds the pixel, and nothing else; the next
// press there takes the flag away again.
void RatioTest::everyDevicePixelOfACellPressesIt() {
  WindowFixture f;
  f.writeSettings(BeginnerNoMarks);
  QVERIFY(f.start());
  const Grid g = GridOf(f);
  const Layout& l = f.layout();
  const int cw = f.sprites().CellWidth, w = f.game().FieldWidth, h = f.game().FieldHeight;
  const QRect board = g.rect(QRect(l.BoardLeft, l.BoardTop, l.BoardWidth, l.BoardHeight));
  // The cell whose box holds device pixel d, or -1.
  auto cellAt = [&](QPoint d) {
    for (int i = 0; i < w * h; ++i)
      if (g.rect(QRect(f.cellOrigin(i), QSize(cw, cw))).contains(d)) return i;
    return -1;
  };
  auto flagged = [&] {
    QList<int> cells;
    for (int i = 0; i < w * h; ++i)
      if (f.game().Cells[static_cast<size_t>(i)].Flagged) cells << i;
    return cells;
  };
  std::vector<QPoint> pixels;
  const int y = Middle(f, 3 * w).y(), x = Middle(f, 3).x();
  for (int d = board.left() - 1; d <= board.right() + 1; ++d) pixels.emplace_back(d, y);
  for (int d = board.top() - 1; d <= board.bottom() + 1; ++d) pixels.emplace_back(x, d);
  int pressed = 0;
  for (const QPoint& d : pixels) {
    const int cell = cellAt(d);
    ClickAt(f, d, Qt::RightButton);
    const QList<int> want = cell < 0 ? QList<int>{} : QList<int>{cell};
    if (flagged() != want)
      QFAIL(qPrintable(QStringLiteral("a press on device pixel %1,%2 flags %3, not cell %4")
                           .arg(d.x())
                           .arg(d.y())
                           .arg(flagged().isEmpty() ? QStringLiteral("nothing")
                                                    : QString::number(flagged().first()))
                           .arg(cell)));
    if (cell >= 0) {
      ClickAt(f, d, Qt::RightButton);
      QVERIFY(flagged().isEmpty());
      ++pressed;
    }
  }
  QCOMPARE(pressed, board.width() + board.height());
}

void RatioTest::screenGetsTheBufferUnchanged() {
  WindowFixture f;
  QVERIFY(f.start());
  ClickAt(f, Middle(f, 9), Qt::RightButton);
  // The surface's corner falls between device pixels; the buffer starts at the one the
  // toolkit's rounding gives and goes on one for one to the window's edge.
  const Grid g = GridOf(f);
  const QPoint at(Grid::Edge(g.r, g.corner.x()), Grid::Edge(g.r, g.corner.y()));
  const QImage& buffer = f.window->surface()->buffer();
  auto shown = [&] {
    const QImage store = Composed(f.window.get());
    return QRect(at, buffer.size()) == (QRect(at, buffer.size()) & store.rect()) &&
           store.copy(QRect(at, buffer.size())) == buffer;
  };
  QTRY_VERIFY(shown());
}

// ---- moving between screens -----------------------------------------------------------------

class RatioChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }
  void windowFollowsTheScreensRatio_data();
  void windowFollowsTheScreensRatio();
};

void RatioChangeTest::windowFollowsTheScreensRatio_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QString>("play");
  QTest::newRow("Beginner, played a little") << BeginnerMarks << "a little";
  // Undo draws closed cells over the larger mines, whose last line stays in the opened cells
  // beside them: drawn again at another ratio, those lines must stay too.
  QTest::newRow("big pictures, a loss taken back") << ExpertBig << "loss taken back";
  // Thousands of clock ticks: what later drawings cover is let go of, the rest drawn again.
  QTest::newRow("after a long game") << BeginnerMarks << "long game";
}

void RatioChangeTest::windowFollowsTheScreensRatio() {
  QFETCH(QByteArray, settings);
  QFETCH(QString, play);
  const QList<QScreen*> screens = QGuiApplication::screens();
  QCOMPARE(screens.size(), Ratios.size());
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  f.window->move(screens[0]->geometry().topLeft() + QPoint(40, 40));
  QTRY_COMPARE(f.window->surface()->ratio(), 1.0);
  PlayALittle(f);
  const bool history = play == QLatin1String("loss taken back");
  if (history) {
    ClickAt(f, Middle(f, 10), Qt::LeftButton);
    QVERIFY(f.game().GameOver);
    f.window->mnuGameUndo->trigger();
    QCOMPARE(f.game().GameOver, False);
  }
  if (play == QLatin1String("long game")) {
    for (int tick = 0; tick < 5000; ++tick) {
      f.game().Seconds = static_cast<int16_t>(tick % 1000);
      f.window->DrawTimer();
      if (tick % 100 == 0) QCoreApplication::processEvents();
    }
  }
  // The shots are compared with one another: the clock must not move between them.
  f.window->timer().stop();
  const int16_t opened = f.game().OpenedCount, minesLeft = f.game().MinesLeft;
  const QImage atOne = Shot(f);
  VERIFY_NO_FAULTS(SurfaceFaults(f, atOne, -1, history));

  for (QScreen* screen : screens.mid(1)) {
    const double r = screen->devicePixelRatio();
    f.window->move(screen->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(f.window->surface()->ratio(), r);
    const QImage shot = Shot(f);
    QVERIFY(std::abs(shot.width() - atOne.width() * r) <= 1);
    VERIFY_NO_FAULTS(SurfaceFaults(f, shot, -1, history));
  }
  // The game went on untouched, and back at ratio 1 the surface is what it was, pixel for pixel.
  f.window->move(screens[0]->geometry().topLeft() + QPoint(40, 40));
  QTRY_COMPARE(f.window->surface()->ratio(), 1.0);
  QCOMPARE(f.game().OpenedCount, opened);
  QCOMPARE(f.game().MinesLeft, minesLeft);
  QCOMPARE(f.game().GameOver, False);
  QCOMPARE(Shot(f), atOne);
  // And it plays on there.
  f.click(Qt::LeftButton, f.cellPoint(7, 2, 2));
  QVERIFY(f.game().Cells[7].Opened);
  VERIFY_NO_FAULTS(SurfaceFaults(f, Shot(f), -1, history));
}

// ---- one process for each way of getting a ratio --------------------------------------------

namespace {

QString ModeName(const Mode& m) {
  switch (m.how) {
    case How::ScreenConfig:
      return QStringLiteral("offscreen screen of ratio %1").arg(m.ratio);
    case How::ScaleFactor:
      return QStringLiteral("QT_SCALE_FACTOR=%1").arg(m.ratio);
    case How::Screens:
      return QStringLiteral("a row of screens of ratios 1, 1.25, 1.5, 1.75, 2, 2.5 and 3");
  }
  return {};
}

int RunIn(const Mode& m, int argc, char* argv[]) {
  mode = m;
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
  if (m.how == How::ScaleFactor) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(m.ratio));
  } else if (!UseOffscreenScreens(dir.filePath(QStringLiteral("screens.json")),
                                  m.how == How::Screens ? Ratios : QList<double>{m.ratio})) {
    return 1;
  }
  QApplication app(argc, argv);
  std::printf("********* %s\n", qPrintable(ModeName(m)));
  std::fflush(stdout);
  QTEST_SET_MAIN_SOURCE_PATH
  if (m.how == How::Screens) {
    RatioChangeTest test;
    return QTest::qExec(&test, argc, argv);
  }
  RatioTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<Mode> modes;
  for (How how : {How::ScreenConfig, How::ScaleFactor})
    for (double r : Ratios) modes.push_back({how, r});
  modes.push_back({How::Screens, 0});
  // HIDPI_MODE=n runs only the n-th way (from 0), to look into one of them.
  const int only =
      qEnvironmentVariableIsSet("HIDPI_MODE") ? qEnvironmentVariableIntValue("HIDPI_MODE") : -1;
  // One application per process: each way runs in a child of its own, one after the other.
  int result = 0, index = -1;
  for (const Mode& m : modes) {
    if (++index != only && only >= 0) continue;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      const int r = RunIn(m, argc, argv);
      std::fflush(nullptr);
      _exit(r);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::printf("FAILED: %s\n", qPrintable(ModeName(m)));
      result = 1;
    }
  }
  return result;
}

#include "test_hidpi.moc"
