// The window at device pixel ratios 1, 2, 3 and 1.5. At a whole ratio k the surface shows the
// pictures drawn at k times their size, at k times their positions, and every frame line as
// k x k blocks; at 1.5 every band keeps its width on screen wherever it falls, and each picture
// is the area average, in linear light, of the set drawn at twice its size. Presses land on the
// game's own pixels at every ratio, and a window moved to a screen of another ratio is drawn
// again there from what it shows.
//
// The ratio is set up before the application exists, so every way runs in a process of its own:
// offscreen screens of that ratio, or the toolkit scaling every screen by QT_SCALE_FACTOR as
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

#include "support/DeviceShots.h"
#include "support/OffscreenScreens.h"
#include "support/WindowFixture.h"

using namespace vorlund;
using namespace vorlund::test;

namespace {

enum class How { ScreenConfig, ScaleFactor, Screens };
struct Mode {
  How how;
  double ratio;  // unused for Screens: a row of screens of ratios 1, 2, 3 and 1.5
};
Mode mode{How::ScreenConfig, 1};

const QByteArray ExpertBig = "2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#";
const QByteArray BeginnerMarks = "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";
const QByteArray BeginnerDisplayAll =
    "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#TRUE#,#FALSE#";

const char* const DigitKeys[] = {"Zero", "One", "Two",   "Three", "Four",
                                 "Five", "Six", "Seven", "Eight", "Nine"};

bool IsWhole(double r) {
  return std::abs(r - std::round(r)) < 1e-9;
}

QString Big(const WindowFixture& f, const QString& key) {
  return f.window->mnuGameBigBtns->isChecked() ? QStringLiteral("Big") + key : key;
}

// What cell i shows, by the game's state; `exploded` is the mine pressed in a lost game.
QString CellKey(WindowFixture& f, int i, int exploded) {
  const Game& g = f.game();
  const Cell& c = g.Cells[static_cast<size_t>(i)];
  const bool lost = g.GameOver && exploded >= 0;
  QString key;
  if (i == exploded)
    key = QStringLiteral("Explosion");
  else if (c.Opened)
    key = QStringLiteral("Cell%1").arg(c.MinesAround);
  else if (lost && c.Mine)
    key = QStringLiteral("Bomb");
  else if (lost && c.Flagged)
    key = QStringLiteral("CellX");
  else if (lost && f.window->mnuGameDsplyAll->isChecked())
    key = QStringLiteral("Cell%1").arg(c.MinesAround);
  else if (c.Flagged)
    key = QStringLiteral("Flag");
  else if (c.Questioned)
    key = QStringLiteral("QMark");
  else
    key = QStringLiteral("Button");
  return Big(f, key);
}

QString FaceKey(WindowFixture& f, int exploded) {
  if (!f.game().GameOver) return Big(f, QStringLiteral("HappyFace"));
  return Big(f, exploded >= 0 ? QStringLiteral("SadFace") : QStringLiteral("CoolFace"));
}

// The three pictures of a counter showing v, left to right.
QStringList CounterKeys(WindowFixture& f, int v) {
  const int a = std::abs(v);
  return {Big(f, v < 0 ? QStringLiteral("Minus") : QLatin1String(DigitKeys[(a / 100) % 10])),
          Big(f, QLatin1String(DigitKeys[(a / 10) % 10])),
          Big(f, QLatin1String(DigitKeys[a % 10]))};
}

// A shown picture at its logical place, with the part of it that nothing drawn later can cover:
// pictures larger than the grid reach one pixel into the cells right of and below them, so a
// cell's first column and row count only where no such picture lies left of or above it.
struct Placed {
  QString key;
  QRect logical;  // where the whole picture lies
  QRect sure;     // the part of it no neighbour covers
};

// `history`: the board may have shown larger pictures before (a loss taken back), whose last
// line stays where nothing has been drawn since, so no cell's first column or row counts.
std::vector<Placed> Shown(WindowFixture& f, int exploded, bool history = false) {
  std::vector<Placed> placed;
  const Layout& l = f.layout();
  const SpriteSet& s = f.sprites();
  const int w = f.game().FieldWidth, n = f.game().CellCount();
  auto larger = [&](int i) {
    if (history) return true;
    const QString key = CellKey(f, i, exploded);
    return !key.endsWith(QLatin1String("Button")) && !key.endsWith(QLatin1String("Flag")) &&
           !key.endsWith(QLatin1String("QMark"));
  };
  for (int i = 0; i < n; ++i) {
    const QPoint o = f.cellOrigin(i);
    QRect sure(o, QSize(s.CellWidth, s.CellHeight));
    const int col = i % w, row = i / w;
    if (col > 0 && larger(i - 1)) sure.setLeft(o.x() + 1);
    if (row > 0 && larger(i - w)) sure.setTop(o.y() + 1);
    if (col > 0 && row > 0 && larger(i - w - 1)) {
      sure.setLeft(o.x() + 1);
      sure.setTop(o.y() + 1);
    }
    const QString key = CellKey(f, i, exploded);
    placed.push_back({key, QRect(o, StoredAt(1, key).size()), sure});
  }
  // On a narrow field the face and the clock share a column; whichever was drawn last shows
  // there, so it counts for neither.
  const QString face = FaceKey(f, exploded);
  const QRect faceAt(QPoint(l.FaceLeft, l.FaceTop), StoredAt(1, face).size());
  const int dw = s.DigitWidth, dh = s.MineCounterHeight;
  const QRect mineCounter(l.MineCounterLeft, l.MineCounterTop, 3 * dw, dh);
  const QRect clockAt(l.TimerLeft, l.TimerTop, 3 * dw, dh);
  auto apart = [&](QRect r, const QRect& own) {
    for (const QRect& other : {faceAt, mineCounter, clockAt}) {
      if (other == own || !other.intersects(r)) continue;
      if (other.left() > r.left())
        r.setRight(other.left() - 1);
      else
        r.setLeft(other.right() + 1);
    }
    return r;
  };
  placed.push_back({face, faceAt, apart(faceAt, faceAt)});
  const QStringList mines = CounterKeys(f, f.game().MinesLeft);
  const QStringList clock = CounterKeys(f, f.game().Seconds);
  for (int d = 0; d < 3; ++d) {
    const QRect m(l.MineCounterLeft + d * dw, l.MineCounterTop, dw, dh);
    const QRect t(l.TimerLeft + d * dw, l.TimerTop, dw, dh);
    placed.push_back({mines[d], m, apart(m, mineCounter)});
    placed.push_back({clock[d], t, apart(t, clockAt)});
  }
  return placed;
}

std::vector<Scan> Frame(WindowFixture& f) {
  const Layout& l = f.layout();
  return FrameScans(l.SurfaceWidth, l.SurfaceHeight, f.sprites().MineCounterHeight);
}

// At whole ratio k: every shown picture's sure part equals the same part of the picture drawn
// at k times the size, everything else on the surface is k x k blocks of one colour, and the
// frame's bands are k times as wide as the layout draws them.
QStringList WholeRatioFaults(WindowFixture& f, const QImage& shot, int k, int exploded,
                             bool history = false) {
  QStringList faults;
  QImage covered(shot.size() / k, QImage::Format_Grayscale8);
  covered.fill(0);
  for (const Placed& p : Shown(f, exploded, history)) {
    const QImage picture = StoredAt(k, p.key);
    const QRect part = p.sure.translated(-p.logical.topLeft());
    if (!ShowsAt(shot, p.sure.left() * k, p.sure.top() * k,
                 picture.copy(QRect(part.topLeft() * k, part.size() * k))))
      faults << QStringLiteral("%1 at %2,%3 does not show the %4x picture")
                    .arg(p.key)
                    .arg(p.logical.left())
                    .arg(p.logical.top())
                    .arg(k);
    const QRect inside = p.logical & covered.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x) covered.scanLine(y)[x] = 1;
  }
  for (int y = 0; y < covered.height() && faults.size() < 8; ++y)
    for (int x = 0; x < covered.width(); ++x) {
      if (covered.constScanLine(y)[x]) continue;
      const QRgb c = shot.pixel(x * k, y * k);
      bool one = true;
      for (int dy = 0; dy < k && one; ++dy)
        for (int dx = 0; dx < k && one; ++dx) one = shot.pixel(x * k + dx, y * k + dy) == c;
      if (!one) {
        faults << QStringLiteral("the %1 x %1 block of logical pixel %2,%3 is not one colour")
                      .arg(k)
                      .arg(x)
                      .arg(y);
        break;
      }
    }
  faults << UnevenBands(shot, Frame(f), k, 0, 0);
  return faults;
}

// At fractional ratio r with pictures drawn at scale K: the device pixels that lie wholly in a
// shown picture's sure part are the area average of the K-times picture, and the frame's bands
// keep their widths.
QStringList FractionalRatioFaults(WindowFixture& f, const QImage& shot, double r, int exploded,
                                  bool history = false) {
  QStringList faults;
  const int K = static_cast<int>(std::ceil(r));
  const double scale = r / K;
  for (const Placed& p : Shown(f, exploded, history)) {
    const QImage picture = StoredAt(K, p.key);
    const int x0 = static_cast<int>(std::ceil(p.sure.left() * r));
    const int y0 = static_cast<int>(std::ceil(p.sure.top() * r));
    const int x1 = static_cast<int>(std::floor((p.sure.right() + 1) * r));
    const int y1 = static_cast<int>(std::floor((p.sure.bottom() + 1) * r));
    int worst = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        worst =
            std::max(worst, ChannelDistance(shot.pixel(x, y),
                                            AreaAverage(picture, scale, x, y, p.logical.left() * K,
                                                        p.logical.top() * K)));
    if (worst > 1 || x1 <= x0 || y1 <= y0)
      faults << QStringLiteral("%1 at %2,%3 is off the area average of the %4x picture by %5")
                    .arg(p.key)
                    .arg(p.logical.left())
                    .arg(p.logical.top())
                    .arg(K)
                    .arg(worst);
  }
  faults << UnevenBands(shot, Frame(f), r, 0.05, 0);
  return faults;
}

QImage Shot(WindowFixture& f) {
  QCoreApplication::processEvents();
  return DevicePixels(f.window->surface()->grab().toImage());
}

// What the window hands to the screen: its backing store, as composed from the widgets' paint
// events (a grab renders afresh; this is what was painted for showing).
QImage Composed(QWidget* window) {
  QPaintDevice* device = window->backingStore()->paintDevice();
  if (auto* pixmap = dynamic_cast<QPixmap*>(device)) return DevicePixels(pixmap->toImage());
  if (auto* image = dynamic_cast<QImage*>(device)) return DevicePixels(*image);
  return QImage();
}

// A field whose mines are known: rows 1 and 6 hold them (on Beginner: cells 9 to 14, 49 to 51
// and 54), so the last cell of row 3 floods the rows between them, cell 0 shows a 1 and cell 2
// a 3.
const std::vector<int16_t> KnownMines{9, 10, 11, 12, 13, 14, 49, 50, 51, 54};
int FloodCell(WindowFixture& f) {
  return 4 * f.game().FieldWidth - 1;
}

// The device pixel at the middle of cell i, and the logical point that holds it.
QPoint DeviceCentre(WindowFixture& f, int i, double r) {
  const QPoint o = f.cellOrigin(i);
  const SpriteSet& s = f.sprites();
  return QPoint(static_cast<int>(std::floor((o.x() + s.CellWidth / 2.0) * r)),
                static_cast<int>(std::floor((o.y() + s.CellHeight / 2.0) * r)));
}
QPoint Holding(QPoint device, double r) {
  return QPoint(static_cast<int>(std::floor((device.x() + 0.5) / r)),
                static_cast<int>(std::floor((device.y() + 0.5) / r)));
}

// Plays a little on the known field with presses at the cells' device centres: a flood, a
// number, a flag and a question mark.
void PlayALittle(WindowFixture& f, double r) {
  f.game().MineCount = static_cast<int16_t>(KnownMines.size());
  f.game().NewGameWithMines(KnownMines);
  f.click(Qt::LeftButton, Holding(DeviceCentre(f, FloodCell(f), r), r));
  f.click(Qt::LeftButton, Holding(DeviceCentre(f, 0, r), r));
  f.click(Qt::RightButton, Holding(DeviceCentre(f, 9, r), r));
  f.click(Qt::RightButton, Holding(DeviceCentre(f, 2, r), r));
  f.click(Qt::RightButton, Holding(DeviceCentre(f, 2, r), r));
}

#define VERIFY_NO_FAULTS(faults) \
  QVERIFY2((faults).isEmpty(), qPrintable(QStringList((faults).mid(0, 8)).join('\n')))

}  // namespace

// ---- whole ratios ---------------------------------------------------------------------------

class WholeRatioTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void surfaceTakesTheScreensRatio();
  void surfaceIsTheKTimesPictures_data();
  void surfaceIsTheKTimesPictures();
  void pressAtADeviceCentreOpensThatCell_data();
  void pressAtADeviceCentreOpensThatCell();
  void lossShowsTheKTimesPictures();
  void bigButtonsLoadsTheBigSetAtTheSameScale();
  void screenGetsTheBufferUnchanged();
};

void WholeRatioTest::surfaceTakesTheScreensRatio() {
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.window->surface()->devicePixelRatioF(), qreal(k));
  QCOMPARE(f.window->surface()->ratio(), qreal(k));
  // Only the set of this scale is loaded, and the layout stays in the game's pixels.
  QCOMPARE(int(f.sprites().Scale), k);
  QCOMPARE(f.sprites().PicButton, StoredAt(k, QStringLiteral("Button")));
  QCOMPARE(f.sprites().CellWidth, 15);
  QCOMPARE(f.window->surface()->size(), QSize(146, 191));
  QCOMPARE(f.window->surface()->buffer().size(), QSize(146, 191) * k);
}

void WholeRatioTest::surfaceIsTheKTimesPictures_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::newRow("Beginner, normal pictures") << BeginnerMarks;
  QTest::newRow("Expert, big pictures") << ExpertBig;
}

void WholeRatioTest::surfaceIsTheKTimesPictures() {
  QFETCH(QByteArray, settings);
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  const QImage fresh = Shot(f);
  QCOMPARE(fresh.size(), QSize(f.layout().SurfaceWidth, f.layout().SurfaceHeight) * k);
  VERIFY_NO_FAULTS(WholeRatioFaults(f, fresh, k, -1));

  // After a flood, a number, a flag and a question mark, drawn through partial repaints.
  f.game().MineCount = static_cast<int16_t>(KnownMines.size());
  f.game().NewGameWithMines(KnownMines);
  f.click(Qt::LeftButton, f.cellPoint(FloodCell(f), 2, 2));
  f.click(Qt::LeftButton, f.cellPoint(0, 2, 2));
  f.click(Qt::RightButton, f.cellPoint(9, 2, 2));
  f.click(Qt::RightButton, f.cellPoint(2, 2, 2));
  f.click(Qt::RightButton, f.cellPoint(2, 2, 2));
  QVERIFY(f.game().OpenedCount > 2);
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), k, -1));
}

void WholeRatioTest::pressAtADeviceCentreOpensThatCell_data() {
  QTest::addColumn<int>("cell");
  QTest::newRow("top-left cell") << 0;
  QTest::newRow("a cell in the middle") << 27;
  QTest::newRow("last cell of the first row") << 7;
  QTest::newRow("bottom-right cell") << 63;
}

void WholeRatioTest::pressAtADeviceCentreOpensThatCell() {
  QFETCH(int, cell);
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  QVERIFY(f.start());
  // No mine within two cells of the pressed one, so it and its neighbours open as empty cells.
  std::vector<int16_t> mines;
  for (int i = 0; mines.size() < 10; ++i)
    if (std::abs(i % 8 - cell % 8) > 2 || std::abs(i / 8 - cell / 8) > 2)
      mines.push_back(static_cast<int16_t>(i));
  f.game().MineCount = 10;
  f.game().NewGameWithMines(mines);
  const QPoint device = DeviceCentre(f, cell, k);
  f.press(Qt::LeftButton, Holding(device, k));
  QVERIFY(f.game().Cells[static_cast<size_t>(cell)].Opened);
  QCOMPARE(f.game().Cells[static_cast<size_t>(cell)].MinesAround, 0);
  // Held down, the face is surprised, unless the flood opened every cell and won.
  const QImage held = Shot(f);
  QVERIFY(ShowsAt(held, f.layout().FaceLeft * k, f.layout().FaceTop * k,
                  StoredAt(k, f.game().GameOver ? QStringLiteral("CoolFace")
                                                : QStringLiteral("SurprisedFace"))));
  const QPoint o = f.cellOrigin(cell) * k;
  QVERIFY(ShowsAt(held, o.x(), o.y(), StoredAt(k, QStringLiteral("Cell0"))));
  f.release(Qt::LeftButton, Holding(device, k));
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), k, -1));
}

void WholeRatioTest::lossShowsTheKTimesPictures() {
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  f.writeSettings(BeginnerDisplayAll);
  QVERIFY(f.start());
  QVERIFY(f.window->mnuGameDsplyAll->isChecked());
  PlayALittle(f, k);
  f.click(Qt::RightButton, f.cellPoint(40, 2, 2));  // a wrong flag shows as a cross
  f.click(Qt::LeftButton, f.cellPoint(10, 2, 2));
  QVERIFY(f.game().GameOver);
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), k, 10));
}

void WholeRatioTest::bigButtonsLoadsTheBigSetAtTheSameScale() {
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  QVERIFY(f.start());
  f.window->mnuGameBigBtns->trigger();
  QCOMPARE(int(f.sprites().Scale), k);
  QCOMPARE(f.sprites().CellWidth, 19);
  QCOMPARE(f.sprites().PicButton, StoredAt(k, QStringLiteral("BigButton")));
  QCOMPARE(f.window->surface()->buffer().size(), QSize(8 * 19 + 26, 8 * 19 + 35 + 46) * k);
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), k, -1));
  f.window->mnuGameBigBtns->trigger();
  QCOMPARE(f.sprites().PicButton, StoredAt(k, QStringLiteral("Button")));
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), k, -1));
}

void WholeRatioTest::screenGetsTheBufferUnchanged() {
  const int k = static_cast<int>(mode.ratio);
  WindowFixture f;
  QVERIFY(f.start());
  f.click(Qt::RightButton, f.cellPoint(9, 2, 2));
  QCOMPARE(qRound(f.window->windowHandle()->devicePixelRatio()), k);
  const QPoint at = f.window->surface()->mapTo(f.window.get(), QPoint(0, 0)) * k;
  const QImage& expected = f.window->surface()->buffer();
  // Painting happens on the event loop's time; wait until it has caught up.
  QTRY_COMPARE(Composed(f.window.get()).copy(QRect(at, expected.size())), expected);
}

// ---- fractional ratios ----------------------------------------------------------------------

class FractionalRatioTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void evennessTellsTheWaysApart();
  void surfaceIsTheExactDeviceSize();
  void everyBandAndPictureIsEven_data();
  void everyBandAndPictureIsEven();
  void pressAtADeviceCentreOpensThatCell();
  void screenGetsTheBufferUnchanged();
};

// The evenness measure itself, on a strip of bands at 1.5: the area average in linear light
// keeps every band's width; enlarging by nearest neighbour, or averaging the encoded levels
// instead of the light, does not.
void FractionalRatioTest::evennessTellsTheWaysApart() {
  const Scan scan{QStringLiteral("strip"),
                  true,
                  0,
                  {{0, 2, FrameLight},
                   {3, 9, FrameFace},
                   {10, 12, FrameShadow},
                   {13, 13, FrameLight},
                   {14, 16, FrameFace},
                   {17, 17, FrameShadow},
                   {18, 25, FrameFace}}};
  QImage strip(26, 1, QImage::Format_RGB32);
  for (const Band& b : scan.bands)
    for (int x = b.from; x <= b.to; ++x) strip.setPixel(x, 0, b.colour);
  const QSize device = QSize(26, 1) * 1.5;
  QImage area(device, QImage::Format_RGB32), nearest(device, QImage::Format_RGB32),
      encoded(device, QImage::Format_RGB32);
  for (int x = 0; x < device.width(); ++x) {
    area.setPixel(x, 0, AreaAverage(strip, 1.5, x, 0));
    nearest.setPixel(x, 0, strip.pixel(static_cast<int>(x / 1.5), 0));
    const double a = x / 1.5, b = (x + 1) / 1.5;
    double sum = 0;
    for (int s = static_cast<int>(a); s < std::ceil(b); ++s)
      sum += (std::min(b, s + 1.0) - std::max(a, double(s))) * 1.5 * qRed(strip.pixel(s, 0));
    const int v = static_cast<int>(std::lround(sum));
    encoded.setPixel(x, 0, qRgb(v, v, v));
  }
  VERIFY_NO_FAULTS(UnevenBands(area, {scan}, 1.5, 0.05, 0));
  QVERIFY(!UnevenBands(nearest, {scan}, 1.5, 0.05, 0).isEmpty());
  QVERIFY(!UnevenBands(encoded, {scan}, 1.5, 0.05, 0).isEmpty());
}

void FractionalRatioTest::surfaceIsTheExactDeviceSize() {
  const double r = mode.ratio;
  const int K = static_cast<int>(std::ceil(r));
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.window->surface()->ratio(), r);
  // Drawn from the next whole set up, and only that one.
  QCOMPARE(int(f.sprites().Scale), K);
  QCOMPARE(f.sprites().PicButton, StoredAt(K, QStringLiteral("Button")));
  const QImage shot = Shot(f);
  QCOMPARE(shot.size(), QSize(146, 191) * r);
  QCOMPARE(f.window->surface()->buffer().size(), shot.size());
  // Flat colours stay exact: the gap between the panels is button face all through.
  const int m = f.sprites().MineCounterHeight;
  for (int y = static_cast<int>(std::ceil((m + 23) * r)); y < std::floor((m + 30) * r); ++y)
    for (int x = static_cast<int>(std::ceil(3 * r)); x < std::floor(143 * r); ++x)
      if (shot.pixel(x, y) != FrameFace)
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the gap is %3")
                             .arg(x)
                             .arg(y)
                             .arg(shot.pixel(x, y), 0, 16)));
}

void FractionalRatioTest::everyBandAndPictureIsEven_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<bool>("lose");
  QTest::newRow("Beginner, played a little") << BeginnerMarks << false;
  QTest::newRow("Beginner, lost with Display all") << BeginnerDisplayAll << true;
  QTest::newRow("Expert, big pictures") << ExpertBig << false;
}

void FractionalRatioTest::everyBandAndPictureIsEven() {
  QFETCH(QByteArray, settings);
  QFETCH(bool, lose);
  const double r = mode.ratio;
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  VERIFY_NO_FAULTS(FractionalRatioFaults(f, Shot(f), r, -1));
  PlayALittle(f, r);
  if (lose) f.click(Qt::LeftButton, Holding(DeviceCentre(f, 10, r), r));
  QCOMPARE(bool(f.game().GameOver), lose);
  VERIFY_NO_FAULTS(FractionalRatioFaults(f, Shot(f), r, lose ? 10 : -1));
}

void FractionalRatioTest::pressAtADeviceCentreOpensThatCell() {
  const double r = mode.ratio;
  WindowFixture f;
  QVERIFY(f.start());
  PlayALittle(f, r);
  // The flood between the rows of mines, cell 0 alone; the flag and the question mark where
  // they were pressed, and nothing else.
  const Game& g = f.game();
  for (int i = 0; i < 64; ++i) {
    const int row = i / 8;
    QCOMPARE(bool(g.Cells[i].Opened), i == 0 || (row >= 2 && row <= 5));
    QCOMPARE(bool(g.Cells[i].Flagged), i == 9);
    QCOMPARE(bool(g.Cells[i].Questioned), i == 2);
  }
}

void FractionalRatioTest::screenGetsTheBufferUnchanged() {
  const double r = mode.ratio;
  WindowFixture f;
  QVERIFY(f.start());
  f.click(Qt::RightButton, f.cellPoint(9, 2, 2));
  // The surface's corner falls between device pixels; the buffer starts at the nearer one and
  // goes on one for one, as far as the window reaches.
  const QPointF corner = QPointF(f.window->surface()->mapTo(f.window.get(), QPoint(0, 0))) * r;
  const QPoint at(static_cast<int>(std::floor(corner.x() + 0.5)),
                  static_cast<int>(std::floor(corner.y() + 0.5)));
  const QImage& buffer = f.window->surface()->buffer();
  auto shown = [&] {
    const QImage store = Composed(f.window.get());
    const QRect inside = QRect(at, buffer.size()) & store.rect();
    return !inside.isEmpty() && store.copy(inside) == buffer.copy(QRect(QPoint(), inside.size()));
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
  QCOMPARE(screens.size(), 4);
  WindowFixture f;
  f.writeSettings(settings);
  QVERIFY(f.start());
  f.window->move(screens[0]->geometry().topLeft() + QPoint(40, 40));
  QTRY_COMPARE(f.window->surface()->ratio(), 1.0);
  PlayALittle(f, 1);
  const bool history = play == QLatin1String("loss taken back");
  if (history) {
    f.click(Qt::LeftButton, f.cellPoint(10, 2, 2));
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
  VERIFY_NO_FAULTS(WholeRatioFaults(f, atOne, 1, -1, history));

  QImage atTwo;
  for (QScreen* screen : screens.mid(1)) {
    const double r = screen->devicePixelRatio();
    f.window->move(screen->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(f.window->surface()->ratio(), r);
    QCOMPARE(int(f.sprites().Scale), int(std::ceil(r)));
    const QImage shot = Shot(f);
    QCOMPARE(shot.size(), atOne.size() * r);
    if (IsWhole(r))
      VERIFY_NO_FAULTS(WholeRatioFaults(f, shot, static_cast<int>(r), -1, history));
    else
      VERIFY_NO_FAULTS(FractionalRatioFaults(f, shot, r, -1, history));
    if (r == 2) atTwo = shot;
    // At 1.5 the whole surface is the area average of what it shows at 2.
    if (r == 1.5) {
      QVERIFY(!atTwo.isNull());
      int worst = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          worst =
              std::max(worst, ChannelDistance(shot.pixel(x, y), AreaAverage(atTwo, 0.75, x, y)));
      QVERIFY2(worst <= 1, qPrintable(QStringLiteral("off by %1").arg(worst)));
    }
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
  VERIFY_NO_FAULTS(WholeRatioFaults(f, Shot(f), 1, -1, history));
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
      return QStringLiteral("a row of screens of ratios 1, 2, 3 and 1.5");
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
  } else {
    const QList<double> ratios =
        m.how == How::Screens ? QList<double>{1, 2, 3, 1.5} : QList<double>{m.ratio};
    if (!UseOffscreenScreens(dir.filePath(QStringLiteral("screens.json")), ratios)) return 1;
  }
  QApplication app(argc, argv);
  std::printf("********* %s\n", qPrintable(ModeName(m)));
  std::fflush(stdout);
  QTEST_SET_MAIN_SOURCE_PATH
  if (m.how == How::Screens) {
    RatioChangeTest test;
    return QTest::qExec(&test, argc, argv);
  }
  if (IsWhole(m.ratio)) {
    WholeRatioTest test;
    return QTest::qExec(&test, argc, argv);
  }
  FractionalRatioTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
  const Mode modes[] = {{How::ScreenConfig, 1},   {How::ScreenConfig, 2},  {How::ScreenConfig, 3},
                        {How::ScaleFactor, 1},    {How::ScaleFactor, 2},   {How::ScaleFactor, 3},
                        {How::ScreenConfig, 1.5}, {How::ScaleFactor, 1.5}, {How::Screens, 0}};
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
