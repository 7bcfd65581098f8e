// The main window as it draws the game: frame, cells, counters, face, clock and layout.
#include <QtTest>

#include "support/WindowFixture.h"
#include "window/Layout.h"

using namespace vorlund;
using vorlund::test::Shows;
using vorlund::test::WindowFixture;

namespace {

// The tests compare whole QRgb values, alpha included, so each colour carries an alpha of FF.
constexpr QRgb Shadow = 0xFF808080, Light = 0xFFFFFFFF, Grey = 0xFFC0C0C0;

}  // namespace

// Qt Test runs each private slot as a test of its own. Where a slot of the same name ending in
// _data exists, it runs first and fills a table, and the test then runs once for each row and
// reads it through QFETCH. A test that needs a window builds its own fixture, so no test depends
// on what another has drawn.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowIsFixedAndCaptioned();
  void beginnerSurfaceSize();
  void frameLinesLieOnTheirRowsAndColumns_data();
  void frameLinesLieOnTheirRowsAndColumns();
  void newBoardShowsClosedCellsCountersAndHappyFace_data();
  void newBoardShowsClosedCellsCountersAndHappyFace();
  void secondSetupBoardDrawsTheSamePicture();
  void mineCounterValues_data();
  void mineCounterValues();
  void timerValue();
  void layoutFigures_data();
  void layoutFigures();
  void faceLeftRoundsHalvesToEven();
  void clockCountsTicksAndStopsAt999();
  void cellsDrawAtTheirGridPositions();
  void picturesAreCopiedAndClipped_data();
  void picturesAreCopiedAndClipped();
};

void WindowTest::windowIsFixedAndCaptioned() {
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.window->windowTitle(), QStringLiteral("Vorlund2"));
  QVERIFY(!f.window->windowIcon().isNull());
  const Qt::WindowFlags flags = f.window->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  // A window whose smallest and largest sizes are equal can't be resized, which is how the fixed
  // size is checked.
  QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
  QVERIFY(f.window->menuBar()->isVisible());
}

void WindowTest::beginnerSurfaceSize() {
  WindowFixture f;
  QVERIFY(f.start());
  // The width is 13 pixels left of the board, 8 cells of 15, and 13 to the right: 13 + 120 + 13 =
  // 146. The height is the board's top at 58, then 120 and 13: 191.
  QCOMPARE(f.window->surface()->size(), QSize(146, 191));
  QCOMPARE(f.shot().size(), QSize(146, 191));
}

// The two rows differ in board shape and picture size, so a line that is placed right for one size
// only shows up in the other.
void WindowTest::frameLinesLieOnTheirRowsAndColumns_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::newRow("Beginner, normal pictures") << QByteArray();
  QTest::newRow("Expert, big pictures")
      << QByteArray("2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#");
}

void WindowTest::frameLinesLieOnTheirRowsAndColumns() {
  QFETCH(QByteArray, settings);
  WindowFixture f;
  if (!settings.isEmpty()) f.writeSettings(settings);
  QVERIFY(f.start());
  const QImage s = f.shot();
  // The counters are 25 or 35 pixels high, and what lies below them moves with that height: the
  // board's first row is m + 33, so 58 or 68. The checks below are therefore written in sw, sh and
  // m.
  const int sw = s.width(), sh = s.height(), m = f.sprites().MineCounterHeight;
  // Both ends of the run are included. The result is empty when the whole run has the colour, else
  // it names the first pixel that differs.
  auto row = [&](int y, int x0, int x1, QRgb colour) {
    for (int x = x0; x <= x1; ++x)
      if (s.pixel(x, y) != colour)
        return QStringLiteral("row %1 at x %2 is %3").arg(y).arg(x).arg(s.pixel(x, y), 0, 16);
    return QString();
  };
  auto column = [&](int x, int y0, int y1, QRgb colour) {
    for (int y = y0; y <= y1; ++y)
      if (s.pixel(x, y) != colour)
        return QStringLiteral("column %1 at y %2 is %3").arg(x).arg(y).arg(s.pixel(x, y), 0, 16);
    return QString();
  };
  // Faults are gathered and not raised one by one, so that a single run shows which lines moved
  // together.
  QStringList faults;
  auto check = [&](const QString& fault) {
    if (!fault.isEmpty()) faults << fault;
  };
  // The raised outer band: three light lines at the top and left, two dark at the bottom and right.
  for (int i = 0; i <= 2; ++i) {
    check(row(i, i, sw - 1 - 2, Light));
    check(column(i, i, sh - 1 - 2, Light));
  }
  // The light lines stop at sw - 3 and sh - 3, where the two dark ones begin. The dark runs are
  // checked from 3 on, so the small corners where light meets dark at the top right and bottom
  // left are not looked at.
  for (int i = 1; i <= 2; ++i) {
    check(row(sh - i, 3, sw - 1, Shadow));
    check(column(sw - i, 3, sh - 1, Shadow));
  }
  // The gap between the bands.
  for (int i = 3; i <= 9; ++i) {
    check(row(i, 10, sw - 10, Grey));
    check(row(sh - i, 10, sw - 10, Grey));
    check(column(i, 10, sh - 10, Grey));
    check(column(sw - i, 10, sh - 10, Grey));
  }
  // The panels' sides, wiped to the face colour between the panels.
  for (int x = 10; x <= 12; ++x) {
    // The three shadow columns end one row lower each, because they meet the light bottom edge at
    // a slant: with m = 25 column 10 ends at row 44, column 11 at 45 and column 12 at 46.
    check(column(x, 13, m + 21 - (12 - x), Shadow));
    check(column(x, m + 23, m + 29, Grey));
    check(column(x, m + 33, sh - 13, Shadow));
  }
  for (int x = sw - 12; x <= sw - 10; ++x) {
    check(column(x, 13, m + 19, Light));
    check(column(x, m + 23, m + 29, Grey));
    // The same slant at the board panel's top right: the column at sw - 12 is light from m + 33
    // on, the one at sw - 10 already from m + 31.
    check(column(x, m + 33 - (x - (sw - 12)), sh - 10, Light));  // below the board panel's top
  }
  // Row 10 starts at x 12 and row 12 at x 10. Left of these starts the shadow columns take over
  // only at row 13.
  for (int y = 10; y <= 12; ++y) check(row(y, 22 - y, sw - 12 - 1, Shadow));  // counter panel top
  // The counter panel's bottom edge steps inward as it rises; its lowest row is wiped at the sides.
  check(row(m + 20, 14, sw - 10, Light));
  check(row(m + 21, 13, sw - 10, Light));
  check(row(m + 22, 13, sw - 13, Light));
  for (int y = m + 23; y <= m + 29; ++y) check(row(y, 13, sw - 13, Grey));  // between the panels
  // These rows start at x 11, 12 and 13 from top to bottom, the opposite slant to the counter
  // panel's top.
  for (int y = m + 30; y <= m + 32; ++y) check(row(y, 13 - (m + 32 - y), sw - 13, Shadow));
  for (int y = sh - 12; y <= sh - 10; ++y) check(row(y, 13, sw - 10, Light));  // board panel bottom
  // Inside the counter panel: three background rows above the counters, four below.
  check(row(13, 13, sw - 13, Grey));
  // The counters fill rows 16 to m + 15, so rows 15 and m + 16 are the ones that touch them.
  check(row(15, 13, sw - 13, Grey));
  check(row(m + 16, 13, sw - 13, Grey));
  check(row(m + 19, 13, sw - 13, Grey));
  // The list is cut to eight faults, since one shifted edge can spoil many lines at once.
  QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join('\n')));
}

// The cell counts are 8 x 8 = 64 and 30 x 16 = 480. The digits are the mines with leading zeros:
// 10 gives 0, 1, 0 and 99 gives 0, 9, 9.
void WindowTest::newBoardShowsClosedCellsCountersAndHappyFace_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<int>("cells");
  QTest::addColumn<QList<int>>("mineDigits");
  QTest::newRow("Beginner") << QByteArray() << 64 << QList<int>{0, 1, 0};
  QTest::newRow("Expert") << QByteArray(
                                 "2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#")
                          << 480 << QList<int>{0, 9, 9};
  QTest::newRow("Expert, big pictures")
      << QByteArray("2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#") << 480
      << QList<int>{0, 9, 9};
}

void WindowTest::newBoardShowsClosedCellsCountersAndHappyFace() {
  QFETCH(QByteArray, settings);
  QFETCH(int, cells);
  QFETCH(QList<int>, mineDigits);
  WindowFixture f;
  // An empty value writes no settings at all, so the Beginner row also checks the board the game
  // starts with by itself.
  if (!settings.isEmpty()) f.writeSettings(settings);
  QVERIFY(f.start());
  const QImage s = f.shot();
  for (int i = 0; i < cells; ++i) {
    const QPoint o = f.cellOrigin(i);
    QVERIFY2(Shows(s, o.x(), o.y(), f.sprites().PicButton), qPrintable(QString::number(i)));
  }
  QVERIFY(
      f.mineCounterShows(f.digit(mineDigits[0]), f.digit(mineDigits[1]), f.digit(mineDigits[2])));
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(0)));
  QVERIFY(f.faceShows(f.sprites().PicHappy));
  // The spare column right of the board and the spare row below it are background.
  const Layout& l = f.layout();
  // The first column past the cells: on the Beginner board 13 + 120 = 133, just left of the
  // panel's light edge at 134.
  QCOMPARE(s.pixel(l.BoardLeft + l.BoardWidth, l.BoardTop), Grey);
  QCOMPARE(s.pixel(l.BoardLeft, l.BoardTop + l.BoardHeight), Grey);
}

void WindowTest::secondSetupBoardDrawsTheSamePicture() {
  WindowFixture f;
  QVERIFY(f.start());
  const QImage first = f.shot();
  // The whole surface is compared, so anything left over from the first drawing or shifted by the
  // second would show.
  f.window->SetupBoard();
  QCOMPARE(f.shot(), first);
}

void WindowTest::mineCounterValues_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QList<int>>("places");  // -1 is the minus sign
  QTest::newRow("40") << 40 << QList<int>{0, 4, 0};
  // A minus sign takes the hundreds place, so a negative number has two digits left: -123 shows as
  // -23 and -100 as -00.
  QTest::newRow("-5") << -5 << QList<int>{-1, 0, 5};
  QTest::newRow("-123") << -123 << QList<int>{-1, 2, 3};
  QTest::newRow("-100") << -100 << QList<int>{-1, 0, 0};
  QTest::newRow("7") << 7 << QList<int>{0, 0, 7};
  QTest::newRow("662") << 662 << QList<int>{6, 6, 2};
}

void WindowTest::mineCounterValues() {
  QFETCH(int, value);
  QFETCH(QList<int>, places);
  WindowFixture f;
  QVERIFY(f.start());
  // Setting the number draws nothing, so the counter has to be drawn by hand before it is read.
  f.game().MinesLeft = static_cast<int16_t>(value);
  f.window->DrawMineCounter();
  auto pic = [&](int p) { return p < 0 ? f.sprites().PicMinus : f.digit(p); };
  QVERIFY(f.mineCounterShows(pic(places[0]), pic(places[1]), pic(places[2])));
}

void WindowTest::timerValue() {
  WindowFixture f;
  QVERIFY(f.start());
  f.game().Seconds = 7;
  f.window->DrawTimer();
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(7)));
  // All three digits differ from those of 007, so this also shows that the second drawing replaces
  // every place.
  f.game().Seconds = 358;
  f.window->DrawTimer();
  QVERIFY(f.timerShows(f.digit(3), f.digit(5), f.digit(8)));
}

// At 15 twips to a pixel the outer size is the surface plus 6 pixels across and 42 down: 2280 / 15
// = 152 = 146 + 6 and 3495 / 15 = 233 = 191 + 42. The timer ends 15 pixels before the right side:
// 146 - 15 - 45 = 86.
void WindowTest::layoutFigures_data() {
  QTest::addColumn<bool>("big");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("boardWidth");
  QTest::addColumn<int>("boardHeight");
  QTest::addColumn<int>("boardTop");
  QTest::addColumn<int>("outerWidthTwips");
  QTest::addColumn<int>("outerHeightTwips");
  QTest::addColumn<QSize>("surface");
  QTest::addColumn<int>("faceLeft");
  QTest::addColumn<int>("timerLeft");
  QTest::newRow("Beginner, normal")
      << false << 8 << 8 << 120 << 120 << 58 << 2280 << 3495 << QSize(146, 191) << 60 << 86;
  QTest::newRow("Expert, normal") << false << 30 << 16 << 450 << 240 << 58 << 7230 << 5295
                                  << QSize(476, 311) << 226 << 416;
  QTest::newRow("Expert, big") << true << 30 << 16 << 570 << 304 << 68 << 9030 << 6405
                               << QSize(596, 385) << 280 << 524;
  QTest::newRow("Beginner, big") << true << 8 << 8 << 152 << 152 << 68 << 2760 << 4125
                                 << QSize(178, 233) << 72 << 106;
}

void WindowTest::layoutFigures() {
  QFETCH(bool, big);
  QFETCH(int, width);
  QFETCH(int, height);
  // The layout is worked out from the sprite sizes, so these are checked first; no window is
  // needed.
  const SpriteSet sprites = LoadSprites(big);
  QCOMPARE(sprites.CellWidth, big ? 19 : 15);
  QCOMPARE(sprites.CellHeight, big ? 19 : 15);
  QCOMPARE(sprites.FaceWidth, big ? 35 : 25);
  QCOMPARE(sprites.DigitWidth, big ? 19 : 15);
  QCOMPARE(sprites.MineCounterHeight, big ? 35 : 25);
  QCOMPARE(sprites.TimerWidth, big ? 57 : 45);
  const Layout l = LayoutWindow(sprites, static_cast<int16_t>(width), static_cast<int16_t>(height));
  // QTEST compares with the column of the given name and needs the same type on both sides, hence
  // the int().
  QTEST(int(l.BoardWidth), "boardWidth");
  QTEST(int(l.BoardHeight), "boardHeight");
  QTEST(int(l.BoardTop), "boardTop");
  QTEST(l.OuterWidthTwips(), "outerWidthTwips");
  QTEST(l.OuterHeightTwips(sprites.MineCounterHeight), "outerHeightTwips");
  QTEST(QSize(l.SurfaceWidth, l.SurfaceHeight), "surface");
  QTEST(int(l.FaceLeft), "faceLeft");
  QTEST(int(l.TimerLeft), "timerLeft");
  // These are the same for each row of the table, so they have no column.
  QCOMPARE(int(l.BoardLeft), 13);
  QCOMPARE(int(l.MineCounterLeft), 15);
  QCOMPARE(int(l.MineCounterTop), 16);
  QCOMPARE(int(l.FaceTop), 16);
  QCOMPARE(int(l.TimerTop), 16);
}

void WindowTest::faceLeftRoundsHalvesToEven() {
  // A 476-pixel surface centres a 25-pixel face at 225.5, which goes to 226; 474 gives 224.5 ->
  // 224.
  QCOMPARE(RoundHalfEven((476 - 25) / 2.0), int16_t(226));
  QCOMPARE(RoundHalfEven((474 - 25) / 2.0), int16_t(224));
  // 60.5 is the Beginner board's own case, (146 - 25) / 2, and goes down, while 61.5 goes up: a
  // half goes to the even neighbour.
  QCOMPARE(RoundHalfEven(60.5), int16_t(60));
  QCOMPARE(RoundHalfEven(61.5), int16_t(62));
}

void WindowTest::clockCountsTicksAndStopsAt999() {
  WindowFixture f;
  QVERIFY(f.start());
  QVERIFY(!f.window->timer().isActive());
  f.window->StartClock();
  QCOMPARE(f.window->timer().interval(), 1000);
  // The tick is called directly, so the test need not wait for real seconds.
  f.window->Timer1Tick();
  QCOMPARE(f.game().Seconds, 1);
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(1)));
  // From 997 the first tick gives 998 and leaves the clock running; the second gives 999 and stops
  // it.
  f.game().Seconds = 997;
  f.window->Timer1Tick();
  QVERIFY(f.window->timer().isActive());
  f.window->Timer1Tick();
  QCOMPARE(f.game().Seconds, 999);
  QVERIFY(!f.window->timer().isActive());
  QVERIFY(f.timerShows(f.digit(9), f.digit(9), f.digit(9)));
  // Switched on again at 999 (by Undo, say): the next tick turns it off and the count stays.
  f.window->StartClock();
  f.window->Timer1Tick();
  QCOMPARE(f.game().Seconds, 999);
  QVERIFY(!f.window->timer().isActive());
  QVERIFY(f.timerShows(f.digit(9), f.digit(9), f.digit(9)));
}

void WindowTest::cellsDrawAtTheirGridPositions() {
  WindowFixture f;
  QVERIFY(f.start());
  // The last cell of the first row and the first of the second: no wrapping across the edge.
  f.window->DrawCell(7, Picture::Flag);
  f.window->DrawCell(8, Picture::QMark);
  f.window->DrawCell(63, Picture::Bomb);
  QVERIFY(f.cellShows(7, f.sprites().PicFlag));
  QVERIFY(f.cellShows(8, f.sprites().PicQMark));
  QVERIFY(f.cellShows(63, f.sprites().PicBomb));
  // The neighbour of the last cell is still closed, so the mine's picture did not spill to the
  // left.
  QVERIFY(f.cellShows(62, f.sprites().PicButton));
}

void WindowTest::picturesAreCopiedAndClipped_data() {
  QTest::addColumn<QPoint>("at");
  QTest::newRow("inside") << QPoint(40, 70);
  QTest::newRow("past the right and bottom") << QPoint(130, 175);
  QTest::newRow("past the left and top") << QPoint(-7, -3);
  QTest::newRow("past the right") << QPoint(140, 5);
}

// A picture lands pixel for pixel, and what falls off the surface is lost without touching
// anything else.
void WindowTest::picturesAreCopiedAndClipped() {
  QFETCH(QPoint, at);
  Surface surface;
  surface.setSurfaceSize(146, 191);
  surface.clear();
  const QImage picture = vorlund::test::DrawnAt(1, pictures::Key::BigCoolFace);
  surface.drawPicture(at.x(), at.y(), pictures::Key::BigCoolFace);
  const QImage& b = surface.buffer();
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      // Each surface pixel is traced back to the picture: with the picture at (-7, -3), surface
      // pixel (0, 0) must show picture pixel (7, 3). Pixels that fall outside the picture must
      // still have the cleared colour.
      const QPoint p(x - at.x(), y - at.y());
      const QRgb want = picture.rect().contains(p) ? picture.pixel(p) : Grey;
      if (b.pixel(x, y) != want)
        QFAIL(qPrintable(
            QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(b.pixel(x, y), 0, 16)));
    }
}

// This supplies main(). The moc output is included after it because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
