// Checks the compiled-in picture sets at 1x, 2x and 3x: every key is present at the size the
// layout relies on, opaque, in the colours that tell the states apart, and drawn with the care
// a finished set needs: nested bevels k pixels wide, a round mine that is the same figure
// turned or mirrored, one stroke weight per set, faces whose parts stand apart, centred marks.

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

namespace {

QImage load(const QString& key, int k = 1) {
  const QString folder = k == 1 ? QString() : QStringLiteral("%1x/").arg(k);
  return QImage(QStringLiteral(":/assets/%1%2.png").arg(folder, key))
      .convertToFormat(QImage::Format_RGB32);
}

QRgb rgb(const QImage& img, int x, int y) {
  return img.pixel(x, y) & 0xFFFFFF;
}

int countColour(const QImage& img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (rgb(img, x, y) == colour) ++n;
  return n;
}

QSet<QRgb> coloursOf(const QImage& img) {
  QSet<QRgb> set;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) set.insert(rgb(img, x, y));
  return set;
}

QImage enlarged(const QImage& img, int k) {
  return img.scaled(img.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The pixels of a picture for which the test holds, as a mask the size of the picture.
using Mask = std::vector<std::vector<bool>>;
Mask maskOf(const QImage& img, const std::function<bool(QRgb)>& test) {
  Mask m(img.height(), std::vector<bool>(img.width()));
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) m[y][x] = test(rgb(img, x, y));
  return m;
}

// Number of 8-connected pieces of the given colour.
int piecesOf(const QImage& img, QRgb colour) {
  Mask seen = maskOf(img, [colour](QRgb c) { return c != colour; });
  int pieces = 0;
  for (int y0 = 0; y0 < img.height(); ++y0)
    for (int x0 = 0; x0 < img.width(); ++x0) {
      if (seen[y0][x0]) continue;
      ++pieces;
      std::vector<QPoint> todo{{x0, y0}};
      seen[y0][x0] = true;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = p.x() + dx, y = p.y() + dy;
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || seen[y][x]) continue;
            seen[y][x] = true;
            todo.push_back({x, y});
          }
      }
    }
  return pieces;
}

// First and last row (or column) in [from, to) of the area that holds a pixel of the test.
QPair<int, int> extent(const QImage& img, const QRect& area, bool rows,
                       const std::function<bool(QRgb)>& test) {
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(rgb(img, x, y))) {
        const int at = rows ? y : x;
        if (first < 0 || at < first) first = at;
        last = std::max(last, at);
      }
  return {first, last};
}

const char* const kDigitKeys[10] = {"Zero", "One", "Two",   "Three", "Four",
                                    "Five", "Six", "Seven", "Eight", "Nine"};
const QRgb kInks[9] = {0,        0x4000FF, 0x008000, 0xFF0000, 0x004080,
                       0x800000, 0x007E95, 0x000000, 0xFF00FF};
constexpr QRgb kMaroon = 0x800000, kBrown = 0x804000;

QStringList allKeys() {
  QStringList keys{"Bomb", "Button", "CellX", "Explosion", "Flag", "QMark", "Minus"};
  for (int n = 0; n <= 8; ++n) keys << QStringLiteral("Cell%1").arg(n);
  for (const char* d : kDigitKeys) keys << d;
  keys << QStringList{"HappyFace", "SurprisedFace", "SadFace", "CoolFace"};
  QStringList both = keys;
  for (const QString& k : keys) both << "Big" + k;
  return both;
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Q_INIT_RESOURCE(assets); }

  void sizeAndOpacity_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("size");
    struct Kind {
      QStringList keys;
      QSize normal, big;
    };
    QStringList cells;
    for (int k = 0; k <= 8; ++k)
      if (k != 2) cells << QStringLiteral("Cell%1").arg(k);
    QStringList digits;
    for (const char* d : kDigitKeys) digits << d;
    digits << "Minus";
    const Kind kinds[] = {
        {{"Bomb", "CellX", "Explosion"}, {15, 15}, {20, 20}},
        {cells, {15, 15}, {20, 20}},
        {{"Cell2"}, {16, 16}, {20, 20}},
        {{"Button", "Flag", "QMark"}, {15, 15}, {19, 19}},
        {digits, {15, 25}, {19, 35}},
        {{"HappyFace", "SurprisedFace", "SadFace", "CoolFace"}, {25, 25}, {35, 35}},
    };
    int rows = 0;
    for (const Kind& kind : kinds)
      for (const QString& key : kind.keys) {
        QTest::newRow(qPrintable(key)) << key << kind.normal;
        QTest::newRow(qPrintable("Big" + key)) << ("Big" + key) << kind.big;
        rows += 2;
      }
    QCOMPARE(rows, allKeys().size());
  }

  // Each set at 2x and 3x is exactly k times the 1x set, so the window can draw it at k times
  // the logical positions.
  void sizeAndOpacity() {
    QFETCH(QString, key);
    QFETCH(QSize, size);
    for (int k = 1; k <= 3; ++k) {
      const QString folder = k == 1 ? QString() : QStringLiteral("%1x/").arg(k);
      const QImage img(QStringLiteral(":/assets/%1%2.png").arg(folder, key));
      QVERIFY2(!img.isNull(), qPrintable(folder + key));
      QCOMPARE(img.size(), size * k);
      QVERIFY(!img.hasAlphaChannel());
    }
  }

  // No colour in between: every scale uses exactly the colours of the 1x picture.
  void scaledSetsKeepTheColours_data() {
    QTest::addColumn<QString>("key");
    for (const QString& key : allKeys()) QTest::newRow(qPrintable(key)) << key;
  }

  void scaledSetsKeepTheColours() {
    QFETCH(QString, key);
    const QSet<QRgb> colours = coloursOf(load(key));
    for (int k : {2, 3}) QCOMPARE(coloursOf(load(key, k)), colours);
  }

  // Bevels, edge lines and the rim of each picture are k pixels wide at k times: that band of
  // the picture equals the 1x band enlarged. Inside it, a picture with curves or slants is
  // drawn anew, not enlarged; one of straight lines only is the enlarged 1x picture.
  void edgesAreKPixelsWide_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QMargins>("band");  // logical pixels from each side
    QTest::addColumn<bool>("straight");
    const QMargins all(100, 100, 100, 100);
    for (const char* key : {"Button", "BigButton", "Cell0", "BigCell0", "Cell4", "BigCell4"})
      QTest::newRow(key) << QString(key) << all << true;
    for (const QString key : {"Flag", "QMark"}) {
      QTest::newRow(qPrintable(key)) << key << QMargins(1, 1, 2, 2) << false;
      QTest::newRow(qPrintable("Big" + key)) << "Big" + key << QMargins(2, 2, 3, 3) << false;
    }
    for (const QString key : {"HappyFace", "SurprisedFace", "SadFace"}) {
      QTest::newRow(qPrintable(key)) << key << QMargins(2, 2, 2, 2) << false;
      QTest::newRow(qPrintable("Big" + key)) << "Big" + key << QMargins(3, 3, 3, 3) << false;
    }
    // The beret reaches over the top left bevel.
    QTest::newRow("CoolFace") << "CoolFace" << QMargins(0, 0, 2, 2) << false;
    QTest::newRow("BigCoolFace") << "BigCoolFace" << QMargins(0, 0, 3, 3) << false;
    QStringList opened{"Bomb", "CellX", "Explosion", "Minus"};
    for (int n : {1, 2, 3, 5, 6, 7, 8}) opened << QStringLiteral("Cell%1").arg(n);
    for (const char* d : kDigitKeys) opened << d;
    for (const QString& key : opened) {
      const int far = key == "Cell2" ? 2 : 1;  // its 16th line repeats the neighbour's first
      QTest::newRow(qPrintable(key)) << key << QMargins(1, 1, far, far) << false;
      QTest::newRow(qPrintable("Big" + key)) << "Big" + key << QMargins(1, 1, 1, 1) << false;
    }
  }

  void edgesAreKPixelsWide() {
    QFETCH(QString, key);
    QFETCH(QMargins, band);
    QFETCH(bool, straight);
    const QImage one = load(key);
    for (int k : {2, 3}) {
      const QImage img = load(key, k), big = enlarged(one, k);
      const QRect inner =
          QRect(QPoint(0, 0), one.size()).marginsRemoved(band).intersected(one.rect());
      const QRect innerK(inner.topLeft() * k, inner.size() * k);
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (!innerK.contains(x, y) && img.pixel(x, y) != big.pixel(x, y))
            QFAIL(qPrintable(QStringLiteral("%1 at %2x: pixel %3,%4 is not its 1x pixel")
                                 .arg(key)
                                 .arg(k)
                                 .arg(x)
                                 .arg(y)));
      if (straight)
        QCOMPARE(img, big);
      else
        QVERIFY2(img != big, qPrintable(key + " is the 1x picture enlarged"));
    }
  }

  // The bottom-right lines of the closed cells nest: black outermost, then 808080, then (big
  // set) A2A2A2, each stopping where the next one out begins, so no light notch shows at the
  // corner. Checked at every scale on the device grid.
  void closedCellLinesNest_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"Button", "Flag", "QMark", "BigButton", "BigFlag", "BigQMark"})
      QTest::newRow(key) << QString(key);
  }

  void closedCellLinesNest() {
    QFETCH(QString, key);
    const bool big = key.startsWith("Big");
    const std::vector<QRgb> ramp = big ? std::vector<QRgb>{0x000000, 0x808080, 0xA2A2A2}
                                       : std::vector<QRgb>{0x000000, 0x808080};
    const int n = big ? 19 : 15, depth = static_cast<int>(ramp.size());
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      for (int y = 0; y < n * k; ++y)
        for (int x = 0; x < n * k; ++x) {
          const int lx = x / k, ly = y / k, d = n - 1 - std::max(lx, ly);
          if (d >= depth || std::min(lx, ly) < d) continue;
          if (rgb(img, x, y) != ramp[d])
            QFAIL(
                qPrintable(QStringLiteral("%1 at %2x: pixel %3,%4").arg(key).arg(k).arg(x).arg(y)));
        }
    }
  }

  void closedCellsAreRaised_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRgb>("face");
    QTest::addColumn<QPoint>("facePixel");
    QTest::newRow("Button") << "Button" << QRgb(0xB7B7B7) << QPoint(7, 7);
    QTest::newRow("Flag") << "Flag" << QRgb(0xACACAC) << QPoint(11, 3);
    QTest::newRow("QMark") << "QMark" << QRgb(0xB7B7B7) << QPoint(2, 12);
    QTest::newRow("BigButton") << "BigButton" << QRgb(0xB7B7B7) << QPoint(9, 9);
    QTest::newRow("BigFlag") << "BigFlag" << QRgb(0xB7B7B7) << QPoint(14, 4);
    QTest::newRow("BigQMark") << "BigQMark" << QRgb(0xB7B7B7) << QPoint(3, 15);
  }

  void closedCellsAreRaised() {
    QFETCH(QString, key);
    QFETCH(QRgb, face);
    QFETCH(QPoint, facePixel);
    const QImage img = load(key);
    const int last = img.width() - 1;
    QCOMPARE(rgb(img, facePixel.x(), facePixel.y()), face);
    QCOMPARE(rgb(img, 1, 0), QRgb(0xFFFFFF));
    QCOMPARE(rgb(img, 0, 1), QRgb(0xFFFFFF));
    QCOMPARE(rgb(img, last, last / 2), QRgb(0x000000));
    QCOMPARE(rgb(img, last / 2, last), QRgb(0x000000));
    QCOMPARE(rgb(img, last - 1, last / 2), QRgb(0x808080));
    if (img.width() == 19) {
      QCOMPARE(rgb(img, 1, 5), QRgb(0xC0C0C0));
      QCOMPARE(rgb(img, last - 2, last / 2), QRgb(0xA2A2A2));
    }
  }

  void markColours() {
    for (const QString pre : {"", "Big"}) {
      QVERIFY(countColour(load(pre + "Flag"), 0xFF0000) > 4);
      QVERIFY(countColour(load(pre + "Flag"), 0x000000) > 12);
      QVERIFY(countColour(load(pre + "QMark"), 0x0000FF) > 10);
    }
  }

  // The flag and the question mark span the same rows, centred between the bevels.
  void marksAreCentred() {
    for (const QString pre : {"", "Big"}) {
      const int lo = pre.isEmpty() ? 1 : 2, hi = pre.isEmpty() ? 13 : 16;  // the face
      for (int k = 1; k <= 3; ++k) {
        const QImage flag = load(pre + "Flag", k), mark = load(pre + "QMark", k);
        const QRect face(lo * k, lo * k, (hi - lo) * k, (hi - lo) * k);
        const auto ink = [](QRgb c) { return c == 0xFF0000 || c == 0x000000 || c == 0x0000FF; };
        const auto rows = extent(mark, face, true, ink);
        QCOMPARE(extent(flag, face, true, ink), rows);
        QCOMPARE(rows.first - face.top(), face.bottom() - rows.second);
        QVERIFY(rows.first > face.top());
      }
    }
  }

  void openedCellsAreFlat_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRgb>("ink");
    for (const QString pre : {"", "Big"})
      for (int k = 0; k <= 8; ++k)
        QTest::newRow(qPrintable(pre + QString("Cell%1").arg(k)))
            << (pre + QString("Cell%1").arg(k)) << kInks[k];
  }

  void openedCellsAreFlat() {
    QFETCH(QString, key);
    QFETCH(QRgb, ink);
    const QImage img = load(key);
    QCOMPARE(rgb(img, 1, 1), QRgb(0xC0C0C0));
    QCOMPARE(countColour(img, 0xFFFFFF), 0);
    // The grey edge line runs along all four sides.
    const int last = img.width() - 1;
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int i = 0; i <= last; ++i) {
      top += rgb(img, i, 0) == 0x808080;
      left += rgb(img, 0, i) == 0x808080;
      bottom += rgb(img, i, last) == 0x808080 || rgb(img, i, last - 1) == 0x808080;
      right += rgb(img, last, i) == 0x808080 || rgb(img, last - 1, i) == 0x808080;
    }
    for (int n : {top, bottom, left, right}) QVERIFY(n >= img.width() / 3);
    if (key.endsWith("Cell0")) {
      QCOMPARE(rgb(img, img.width() / 2, img.height() / 2), QRgb(0xC0C0C0));
    } else {
      QVERIFY2(countColour(img, ink) >= 15, qPrintable(key));
    }
  }

  // Every stroke of a number, straight, slanted or round, has the set's weight on the 1x grid:
  // an inked pixel lies in a run, across or down, of at least that many pixels. Only the
  // points where a slanted stroke ends may be thinner: fewer than one pixel in ten.
  void numbersHaveOneStrokeWeight_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("weight");
    for (int n = 1; n <= 8; ++n) {
      QTest::newRow(qPrintable(QString("Cell%1").arg(n))) << QString("Cell%1").arg(n) << 2;
      QTest::newRow(qPrintable(QString("BigCell%1").arg(n))) << QString("BigCell%1").arg(n) << 3;
    }
  }

  void numbersHaveOneStrokeWeight() {
    QFETCH(QString, key);
    QFETCH(int, weight);
    const QImage img = load(key);
    const Mask ink = maskOf(img, [](QRgb c) { return c != 0xC0C0C0 && c != 0x808080; });
    auto run = [&](int x, int y, int dx, int dy) {
      int n = 1;
      for (int s : {-1, 1})
        for (int i = 1;; ++i) {
          const int u = x + s * i * dx, v = y + s * i * dy;
          if (u < 0 || v < 0 || u >= img.width() || v >= img.height() || !ink[v][u]) break;
          ++n;
        }
      return n;
    };
    int inked = 0, thin = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (ink[y][x]) {
          ++inked;
          thin += std::min(run(x, y, 1, 0), run(x, y, 0, 1)) < weight;
        }
    QVERIFY(inked > 0);
    QVERIFY2(thin * 10 < inked, qPrintable(QString("%1 of %2 pixels thin").arg(thin).arg(inked)));
  }

  // The 5 is a two-tone digit: a maroon top stroke over a brown bowl, not a shadow.
  void fiveIsTwoTone() {
    for (const QString key : {"Cell5", "BigCell5"})
      for (int k = 1; k <= 3; ++k) {
        const QImage img = load(key, k);
        QCOMPARE(coloursOf(img), (QSet<QRgb>{0xC0C0C0, 0x808080, kMaroon, kBrown}));
        const int maroon = countColour(img, kMaroon), brown = countColour(img, kBrown);
        QVERIFY(maroon * 4 > maroon + brown && brown * 4 > maroon + brown);
        const auto is = [](QRgb c) { return [c](QRgb p) { return p == c; }; };
        QVERIFY(extent(img, img.rect(), true, is(kMaroon)).second <
                extent(img, img.rect(), true, is(kBrown)).first);
      }
  }

  void mines() {
    for (const QString pre : {"", "Big"}) {
      const QImage bomb = load(pre + "Bomb"), boom = load(pre + "Explosion");
      const int mid = bomb.width() / 2;
      QCOMPARE(rgb(bomb, mid, mid), QRgb(0x000000));
      QCOMPARE(rgb(boom, mid, mid), QRgb(0x000000));
      QCOMPARE(rgb(bomb, 1, 1), QRgb(0xC0C0C0));
      QVERIFY(countColour(bomb, 0xFFFFFF) > 0);  // the glint
      // The explosion is the same mine on red, without the grey edge line.
      QCOMPARE(rgb(boom, 0, 0), QRgb(0xFF0000));
      QCOMPARE(rgb(boom, 1, 1), QRgb(0xFF0000));
      QCOMPARE(countColour(boom, 0x808080), 0);
      QCOMPARE(countColour(boom, 0x000000), countColour(bomb, 0x000000));
      const QImage cross = load(pre + "CellX");
      QCOMPARE(rgb(cross, mid, mid), QRgb(0xFF0000));
      QCOMPARE(rgb(cross, 1, 1), QRgb(0xC0C0C0));
      QVERIFY(countColour(cross, 0xFF0000) > 2 * cross.width());
    }
  }

  // One silhouette at every scale and in both sets: turned a quarter or mirrored, the mine
  // is itself (the glint counted as body); the glint lies inside the body at its upper left.
  void mineIsSymmetric_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"Bomb", "Explosion", "BigBomb", "BigExplosion"})
      QTest::newRow(key) << QString(key);
  }

  void mineIsSymmetric() {
    QFETCH(QString, key);
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      const int n = img.width();
      const Mask body = maskOf(img, [](QRgb c) { return c == 0x000000 || c == 0xFFFFFF; });
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          QVERIFY2(body[y][x] == body[x][n - 1 - y], qPrintable(QString("turned, %1x").arg(k)));
          QVERIFY2(body[y][x] == body[y][n - 1 - x], qPrintable(QString("mirrored, %1x").arg(k)));
        }
      int glint = 0;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          if (rgb(img, x, y) != 0xFFFFFF) continue;
          ++glint;
          QVERIFY(x < n / 2 && y < n / 2);
          QVERIFY(body[y][x - 1] && body[y][x + 1] && body[y - 1][x] && body[y + 1][x]);
        }
      QVERIFY(glint > 0);
    }
  }

  // The body is a disc, not a square; four straight and four diagonal spikes stand out of it
  // with clear ground between them.
  void mineHasRoundBodyAndEightSpikes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("body");
    QTest::addColumn<double>("spikes");  // a radius that only the spikes reach
    QTest::newRow("Bomb") << "Bomb" << 7.5 << 3.6 << 4.5;
    QTest::newRow("BigBomb") << "BigBomb" << 10.0 << 4.8 << 6.2;
  }

  void mineHasRoundBodyAndEightSpikes() {
    QFETCH(QString, key);
    QFETCH(double, centre);
    QFETCH(double, body);
    QFETCH(double, spikes);
    const double pi = std::acos(-1.0);
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      auto at = [&](double radius, double degrees) {
        const double a = degrees * pi / 180;
        return rgb(img, static_cast<int>((centre + radius * std::cos(a)) * k),
                   static_cast<int>((centre - radius * std::sin(a)) * k));
      };
      for (int i = 0; i < 8; ++i) {
        QCOMPARE(at(spikes, i * 45.0), QRgb(0x000000));
        QCOMPARE(at(spikes, i * 45.0 + 22.5), QRgb(0xC0C0C0));
      }
      // Between a straight and a diagonal spike, just outside the disc, a square body of the
      // same width would still be there.
      const double between = std::atan2(2.0, 3.0) * 180 / pi;
      for (int m = 0; m < 4; ++m)
        for (double a : {between, 90 - between})
          QCOMPARE(at(1.12 * body, m * 90 + a), QRgb(0xC0C0C0));
      for (int i = 0; i < 16; ++i)
        QVERIFY(at(0.75 * body, i * 22.5) == 0x000000 || at(0.75 * body, i * 22.5) == 0xFFFFFF);
    }
  }

  void displayDigits() {
    for (const QString pre : {"", "Big"}) {
      const QImage zero = load(pre + "Zero"), minus = load(pre + "Minus"),
                   eight = load(pre + "Eight");
      const int cx = zero.width() / 2;
      const int top = 2, middle = pre.isEmpty() ? 12 : 16;
      QCOMPARE(rgb(zero, 0, 0), QRgb(0x000000));
      QCOMPARE(rgb(zero, cx, top), QRgb(0xFF0000));
      QVERIFY(rgb(zero, cx, middle) != 0xFF0000);
      QCOMPARE(rgb(minus, cx, middle), QRgb(0xFF0000));
      QVERIFY(rgb(minus, cx, top) != 0xFF0000);
      QVERIFY(zero != minus);
      // All ten digits differ, and the eight lights every segment: the most red.
      QSet<QByteArray> seen;
      for (const char* d : kDigitKeys) {
        const QImage img = load(pre + d);
        QCOMPARE(rgb(img, 0, 0), QRgb(0x000000));
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        QVERIFY(countColour(img, 0xFF0000) <= countColour(eight, 0xFF0000));
        QVERIFY(countColour(img, 0xFF0000) > 0);
      }
      QCOMPARE(seen.size(), 10);
      QVERIFY(countColour(minus, 0xFF0000) < countColour(load(pre + "One"), 0xFF0000));
    }
  }

  // The display's segments, lit or not, leave the same margin above as below and left as
  // right, at every scale.
  void displayDigitsAreCentred() {
    QStringList keys{"Minus"};
    for (const char* d : kDigitKeys) keys << d;
    for (const QString pre : {"", "Big"})
      for (const QString& key : keys)
        for (int k = 1; k <= 3; ++k) {
          const QImage img = load(pre + key, k);
          const auto lit = [](QRgb c) { return c != 0x000000; };
          const auto rows = extent(img, img.rect(), true, lit);
          const auto cols = extent(img, img.rect(), false, lit);
          QCOMPARE(rows.first, img.height() - 1 - rows.second);
          QCOMPARE(cols.first, img.width() - 1 - cols.second);
          QCOMPARE(rows.first, k);
        }
  }

  void faces() {
    for (const QString pre : {"", "Big"}) {
      const QStringList keys{"HappyFace", "SurprisedFace", "SadFace", "CoolFace"};
      QList<QImage> imgs;
      for (const QString& k : keys) imgs << load(pre + k);
      const int n = imgs[0].width(), bevel = pre.isEmpty() ? 2 : 3;
      for (const QImage& img : imgs) {
        QCOMPARE(rgb(img, n - 1, n / 2), QRgb(0x000000));
        QCOMPARE(rgb(img, n - bevel, n / 2), QRgb(0x000000));
        QCOMPARE(rgb(img, n - bevel - 1, n / 2), QRgb(0xC0C0C0));
        QCOMPARE(rgb(img, n / 2, n - bevel - 1), QRgb(0xC0C0C0));
        QCOMPARE(rgb(img, bevel - 1, n - 4), QRgb(0xFFFFFF));
        QVERIFY(countColour(img, 0xFFFF00) > n * n / 6);
      }
      // Pairwise different, and by more than a stray pixel.
      for (int a = 0; a < imgs.size(); ++a)
        for (int b = a + 1; b < imgs.size(); ++b) {
          int diff = 0;
          for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) diff += imgs[a].pixel(x, y) != imgs[b].pixel(x, y);
          QVERIFY2(diff >= 20, qPrintable(pre + keys[a] + " vs " + keys[b]));
        }
      QVERIFY(countColour(imgs[2], 0xFF0000) > 0);  // tongue
      const QImage& cool = imgs[3];
      QVERIFY(countColour(cool, 0x800080) > n);  // beret
      QVERIFY(countColour(cool, 0x804000) > 3);  // cigar
      QVERIFY(countColour(cool, 0xFF8040) > 0);  // glowing tip
      // The beret reaches over the white bevel at the top left.
      bool overBevel = false;
      for (int y = 0; y < n / 2; ++y)
        for (int x = 0; x < bevel; ++x) overBevel = overBevel || rgb(cool, x, y) == 0x800080;
      QVERIFY(overBevel);
    }
  }

  // The black parts of a face stand apart from each other and from the outline: the bevel,
  // the outline, each eye (and each brow) and the mouth are separate pieces at every scale.
  void facePartsStandApart_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("pieces");
    for (const QString pre : {"", "Big"}) {
      QTest::newRow(qPrintable(pre + "HappyFace")) << pre + "HappyFace" << 5;
      QTest::newRow(qPrintable(pre + "SurprisedFace")) << pre + "SurprisedFace" << 7;
      QTest::newRow(qPrintable(pre + "SadFace")) << pre + "SadFace" << 5;
    }
  }

  void facePartsStandApart() {
    QFETCH(QString, key);
    QFETCH(int, pieces);
    for (int k = 1; k <= 3; ++k) QCOMPARE(piecesOf(load(key, k), 0x000000), pieces);
  }

  // Between the two eyes lies a clear gap of three logical pixels or more.
  void eyesSitApart_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("gap");  // logical pixels
    for (const char* key : {"HappyFace", "SurprisedFace", "SadFace"})
      QTest::newRow(key) << QString(key) << QRect(11, 6, 3, 7);
    for (const char* key : {"BigHappyFace", "BigSurprisedFace", "BigSadFace"})
      QTest::newRow(key) << QString(key) << QRect(16, 9, 3, 9);
  }

  void eyesSitApart() {
    QFETCH(QString, key);
    QFETCH(QRect, gap);
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      const QRect area(gap.topLeft() * k, gap.size() * k);
      QCOMPARE(extent(img, area, true, [](QRgb c) { return c == 0x000000; }).first, -1);
      // Both eyes are there, one on each side.
      const QRect left(area.left() - 3 * k, area.top(), 3 * k, area.height());
      const QRect right(area.right() + 1, area.top(), 3 * k, area.height());
      for (const QRect& side : {left, right})
        QVERIFY(extent(img, side, true, [](QRgb c) { return c == 0x000000; }).first >= 0);
    }
  }

  // The sad face's open mouth is one closed dark shape, each row solid from end to end, and
  // the red tongue hangs out below it.
  void sadMouthIsClosed_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("mouth");  // logical pixels, inside the head's outline
    QTest::newRow("SadFace") << "SadFace" << QRect(8, 13, 9, 6);
    QTest::newRow("BigSadFace") << "BigSadFace" << QRect(11, 18, 13, 9);
  }

  void sadMouthIsClosed() {
    QFETCH(QString, key);
    QFETCH(QRect, mouth);
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      const QRect area(mouth.topLeft() * k, mouth.size() * k);
      const auto open = [](QRgb c) { return c == 0x000000 || c == 0xFF0000; };
      for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto ends = extent(img, QRect(area.left(), y, area.width(), 1), false, open);
        for (int x = ends.first; ends.first >= 0 && x <= ends.second; ++x)
          QVERIFY2(open(rgb(img, x, y)), qPrintable(QString("%1x: %2,%3").arg(k).arg(x).arg(y)));
      }
      const auto black = extent(img, area, true, [](QRgb c) { return c == 0x000000; });
      const auto red = extent(img, area, true, [](QRgb c) { return c == 0xFF0000; });
      QVERIFY(black.first >= 0 && black.first < red.first);
      QVERIFY(red.second >= black.second + k);
    }
  }

  // The cool face's sunglasses show in full below the beret, with a clear row between.
  void sunglassesClearTheBeret_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("glasses");  // first logical row of the glasses
    QTest::addColumn<QRect>("lenses");
    QTest::newRow("CoolFace") << "CoolFace" << 9 << QRect(6, 9, 13, 3);
    QTest::newRow("BigCoolFace") << "BigCoolFace" << 13 << QRect(8, 13, 19, 4);
  }

  void sunglassesClearTheBeret() {
    QFETCH(QString, key);
    QFETCH(int, glasses);
    QFETCH(QRect, lenses);
    for (int k = 1; k <= 3; ++k) {
      const QImage img = load(key, k);
      const auto beret = extent(img, img.rect(), true, [](QRgb c) { return c == 0x800080; });
      QVERIFY(beret.second < (glasses - 1) * k);
      const QRect area(lenses.topLeft() * k, lenses.size() * k);
      int dark = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) dark += rgb(img, x, y) == 0x000000;
      QVERIFY(dark * 2 > area.width() * area.height());
      QVERIFY(extent(img, area, true, [](QRgb c) { return c == 0xFFFFFF; }).first >= 0);
    }
  }

  void windowIcon() {
    const QImage icon(QStringLiteral(":/assets/Icon.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    // A white knight with a dark outline on a clear background.
    QVERIFY(countColour(icon.convertToFormat(QImage::Format_RGB32), 0xFFFFFF) > 100);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
  }

  void desktopIcons_data() {
    QTest::addColumn<int>("size");
    for (int s : {16, 32, 48, 64, 128}) QTest::newRow(qPrintable(QString::number(s))) << s;
  }

  void desktopIcons() {
    QFETCH(int, size);
    const QString path = QFINDTESTDATA(QStringLiteral("../assets/icons/vorlund-%1.png").arg(size));
    QVERIFY(!path.isEmpty());
    const QImage icon(path);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QVERIFY(countColour(icon.convertToFormat(QImage::Format_RGB32), 0xFFFFFF) > size * size / 8);
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
