// Checks the pictures: the compiled-in sets at 1x, 2x and 3x, and the pictures library's drawings
// at fractional ratios and in both box sizes a ratio gives. Every key is present at the size the
// layout relies on, opaque, in the colours that tell the states apart and no other, and drawn
// with the care a finished set needs: bevels of whole device lines that step diagonally at the
// corners, a box a pixel larger only a flat line wider, a round mine that is the same figure
// turned or mirrored with spikes of one weight, one stroke weight per set, faces whose parts
// stand apart, centred marks.

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "pictures/Grid.h"
#include "pictures/Pictures.h"

namespace {

namespace pic = vorlund::pictures;

// Bands of lines along an edge, from the edge inward: colour and width in logical pixels.
using Bands = QList<QPair<QRgb, int>>;

// The ratios the library's drawings are looked at, beside the stored sets' 1, 2 and 3.
const QList<double> kRatios{1.25, 1.5, 1.75, 2, 2.5, 3, 3.5};

QImage load(const QString& key, int k = 1) {
  const QString folder = k == 1 ? QString() : QStringLiteral("%1x/").arg(k);
  return QImage(QStringLiteral(":/assets/%1%2.png").arg(folder, key))
      .convertToFormat(QImage::Format_RGB32);
}

pic::Key keyOf(const QString& name) {
  return *pic::Named(name.toStdString());
}

// The picture as the library draws it at ratio r in the smaller of the boxes its places have at
// that ratio, or in the larger: its grid box r times its pitch, rounded down or up, and the line it
// reaches over its neighbours with.
QImage drawn(const QString& key, double r, bool larger = false) {
  const pic::Key k = keyOf(key);
  const pic::Size logical = pic::LogicalSize(k), pitch = pic::Pitch(k);
  const int line = pic::LineWidth(r, 1);
  auto side = [&](int p, int size) {
    const int d = static_cast<int>(larger ? std::ceil(r * p - 1e-9) : std::floor(r * p + 1e-9));
    return d + (size - p) * line;
  };
  const pic::Image image =
      pic::Render(k, r, side(pitch.width, logical.width), side(pitch.height, logical.height));
  QImage out(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.setPixel(x, y, image.at(x, y));
  return out;
}

// Every way of looking at a picture: the stored sets, and the library's drawing in both boxes at
// each of the ratios.
struct Look {
  QString name;
  double ratio;
  QImage image;
};
std::vector<Look> looks(const QString& key) {
  std::vector<Look> all;
  for (int k = 1; k <= 3; ++k)
    all.push_back({QStringLiteral("%1 stored at %2x").arg(key).arg(k), double(k), load(key, k)});
  for (double r : kRatios)
    for (bool larger : {false, true}) {
      const QImage image = drawn(key, r, larger);
      all.push_back(
          {QStringLiteral("%1 at %2, %3x%4").arg(key).arg(r).arg(image.width()).arg(image.height()),
           r, image});
    }
  return all;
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

// The box that the pixels of a colour span.
QRect boxOf(const QImage& img, QRgb colour) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (rgb(img, x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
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

  // No colour in between: at every ratio a picture uses only the colours of its 1x picture, and
  // from twice the size, when every part has room, all of them.
  void noColourInBetween_data() {
    QTest::addColumn<QString>("key");
    for (const QString& key : allKeys()) QTest::newRow(qPrintable(key)) << key;
  }

  void noColourInBetween() {
    QFETCH(QString, key);
    const QSet<QRgb> colours = coloursOf(load(key));
    for (const Look& look : looks(key)) {
      const QSet<QRgb> seen = coloursOf(look.image);
      QVERIFY2(colours.contains(seen), qPrintable(look.name));
      if (look.ratio >= 2) QVERIFY2(seen == colours, qPrintable(look.name));
    }
  }

  // The bevels of the raised pictures are whole device lines, as wide at a ratio in every box:
  // across the middle of the picture, the runs from each edge are its bands, each LineWidth
  // device pixels wide, and the next run has another colour.
  void bevelsAreWholeLines_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Bands>("nearBands");
    QTest::addColumn<Bands>("farBands");
    const Bands white{{0xFFFFFF, 1}}, whiteLight{{0xFFFFFF, 1}, {0xC0C0C0, 1}};
    const Bands blackDark{{0x000000, 1}, {0x808080, 1}};
    const Bands blackDarkMid{{0x000000, 1}, {0x808080, 1}, {0xA2A2A2, 1}};
    for (const char* key : {"Button", "Flag", "QMark"}) {
      QTest::newRow(key) << QString(key) << white << blackDark;
      QTest::newRow(qPrintable(QString("Big") + key))
          << QString("Big") + key << whiteLight << blackDarkMid;
    }
    for (const char* key : {"HappyFace", "SurprisedFace", "SadFace", "CoolFace"}) {
      QTest::newRow(key) << QString(key) << Bands{{0xFFFFFF, 2}} << Bands{{0x000000, 2}};
      QTest::newRow(qPrintable(QString("Big") + key))
          << QString("Big") + key << Bands{{0xFFFFFF, 3}} << Bands{{0x000000, 3}};
    }
  }

  void bevelsAreWholeLines() {
    QFETCH(QString, key);
    QFETCH(Bands, nearBands);
    QFETCH(Bands, farBands);
    // The beret reaches over the cool face's top left bevel.
    const bool nearSide = !key.endsWith("CoolFace");
    for (const Look& look : looks(key)) {
      const QImage& img = look.image;
      for (bool row : {true, false}) {
        const int n = row ? img.width() : img.height(), at = (row ? img.height() : img.width()) / 2;
        auto pixel = [&](int d) { return row ? rgb(img, d, at) : rgb(img, at, d); };
        auto check = [&](const Bands& bands, int from, int step) {
          int d = from;
          for (const auto& [colour, width] : bands)
            for (int i = pic::LineWidth(look.ratio, width); i > 0; --i, d += step)
              if (pixel(d) != colour) return false;
          return pixel(d) != bands.back().first;
        };
        if (nearSide)
          QVERIFY2(check(nearBands, 0, 1), qPrintable(look.name + (row ? ", row" : ", column")));
        QVERIFY2(check(farBands, n - 1, -1), qPrintable(look.name + (row ? ", row" : ", column")));
      }
    }
  }

  // The lines of a bevel nest: each device line of the bottom and right bands runs from the
  // corner to where the line as far from the top or left edge begins, so the corners step
  // diagonally by one device pixel and no light notch shows.
  void bevelCornersStepByOnePixel_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"Button", "Flag", "QMark", "HappyFace", "SadFace"}) {
      QTest::newRow(key) << QString(key);
      QTest::newRow(qPrintable(QString("Big") + key)) << QString("Big") + key;
    }
  }

  void bevelCornersStepByOnePixel() {
    QFETCH(QString, key);
    const bool face = key.endsWith("Face");
    const bool big = key.startsWith("Big");
    const Bands far = face  ? Bands{{0x000000, big ? 3 : 2}}
                      : big ? Bands{{0x000000, 1}, {0x808080, 1}, {0xA2A2A2, 1}}
                            : Bands{{0x000000, 1}, {0x808080, 1}};
    for (const Look& look : looks(key)) {
      const QImage& img = look.image;
      const int w = img.width(), h = img.height();
      int j = 0;
      for (const auto& [colour, width] : far)
        for (int i = pic::LineWidth(look.ratio, width); i > 0; --i, ++j) {
          for (int y = j; y < h - j; ++y)
            QVERIFY2(rgb(img, w - 1 - j, y) == colour, qPrintable(look.name));
          for (int x = j; x < w - j; ++x)
            QVERIFY2(rgb(img, x, h - 1 - j) == colour, qPrintable(look.name));
        }
      // The top line stops one short of the corner of the right one.
      QVERIFY2(rgb(img, w - 2, 0) != far.first().first && rgb(img, 0, h - 2) != far.first().first,
               qPrintable(look.name));
    }
  }

  // A box a device pixel wider (or higher) than another shows the same picture with one more
  // line of a flat face, nowhere more: the larger is the smaller with a line put in at one place,
  // a copy of a line beside it or one colour all along apart from the edges it crosses. The dotted
  // edges that it crosses are each one pixel longer, at a place of their own.
  void aLargerBoxHasOneMoreFlatLine_data() {
    QTest::addColumn<QString>("key");
    for (const QString& key : allKeys())
      if (!key.endsWith("Face")) QTest::newRow(qPrintable(key)) << key;
  }

  void aLargerBoxHasOneMoreFlatLine() {
    QFETCH(QString, key);
    const pic::Key k = keyOf(key);
    // Whether b is a with one element put in somewhere; where, if so.
    auto putIn = [](const auto& a, const auto& b, int& at) {
      const int n = static_cast<int>(a.size());
      int prefix = 0, suffix = 0;
      while (prefix < n && a[prefix] == b[prefix]) ++prefix;
      while (suffix < n && a[n - 1 - suffix] == b[n - suffix]) ++suffix;
      at = prefix;
      return static_cast<int>(b.size()) == n + 1 && prefix + suffix >= n;
    };
    for (double r : kRatios) {
      const QImage small = drawn(key, r, false);
      const int l = pic::LineWidth(r, 1), edges = 2 * l;
      for (bool wider : {true, false}) {
        const QString where =
            QStringLiteral("%1 at %2, %3").arg(key).arg(r).arg(wider ? "wider" : "higher");
        const pic::Image big =
            pic::Render(k, r, small.width() + (wider ? 1 : 0), small.height() + (wider ? 0 : 1));
        // Lines across the axis the box grows along, `from` to `to` of their length.
        const int n = wider ? small.width() : small.height(),
                  across = wider ? small.height() : small.width();
        auto lineOf = [&](bool fromBig, int i, int from, int to) {
          QList<QRgb> out;
          for (int j = from; j < to; ++j) {
            const int x = wider ? i : j, y = wider ? j : i;
            out << (fromBig ? big.at(x, y) : small.pixel(x, y) | 0xFF000000u);
          }
          return out;
        };
        std::vector<QList<QRgb>> a, b;
        for (int i = 0; i < n; ++i) a.push_back(lineOf(false, i, edges, across - edges));
        for (int i = 0; i <= n; ++i) b.push_back(lineOf(true, i, edges, across - edges));
        int at = 0;
        QVERIFY2(putIn(a, b, at), qPrintable(where));
        const QList<QRgb>& added = b[static_cast<size_t>(at)];
        const QList<QRgb> inner = added.mid(l, added.size() - 2 * l);
        const bool flat =
            std::all_of(inner.begin(), inner.end(), [&](QRgb c) { return c == inner.first(); });
        QVERIFY2(flat || (at > 0 && added == b[at - 1]) || added == b[at + 1],
                 qPrintable(where + ": the line put in is no flat one"));
        // The edge lines, each on its own.
        for (int e = 0; e < edges; ++e)
          for (int j : {e, across - 1 - e}) {
            QList<QRgb> sa, sb;
            for (int i = 0; i < n; ++i) sa << lineOf(false, i, j, j + 1).first();
            for (int i = 0; i <= n; ++i) sb << lineOf(true, i, j, j + 1).first();
            int edgeAt = 0;
            QVERIFY2(putIn(sa, sb, edgeAt),
                     qPrintable(where + QStringLiteral(", edge line %1").arg(j)));
          }
      }
    }
  }

  // At 2x and 3x the curves are drawn from the shapes, a device pixel at a time, not the 1x
  // staircase enlarged: along them many k x k blocks of the 1x grid hold two colours (an
  // enlarged picture has none).
  void curvesStepByOneDevicePixel_data() {
    QTest::addColumn<QString>("key");
    for (const char* key :
         {"Bomb", "Cell6", "Cell8", "QMark", "HappyFace", "SurprisedFace", "SadFace", "CoolFace"}) {
      QTest::newRow(key) << QString(key);
      QTest::newRow(qPrintable(QString("Big") + key)) << QString("Big") + key;
    }
  }

  void curvesStepByOneDevicePixel() {
    QFETCH(QString, key);
    for (int k : {2, 3}) {
      const QImage img = load(key, k);
      int split = 0;
      for (int by = 0; by + k <= img.height(); by += k)
        for (int bx = 0; bx + k <= img.width(); bx += k) {
          bool one = true;
          for (int y = by; y < by + k && one; ++y)
            for (int x = bx; x < bx + k && one; ++x) one = img.pixel(x, y) == img.pixel(bx, by);
          split += !one;
        }
      QVERIFY2(
          split >= 10,
          qPrintable(
              QStringLiteral("%1 at %2x: %3 blocks of two colours").arg(key).arg(k).arg(split)));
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

  // The flag and the question mark span the same rows, centred between the bevels: exactly at
  // whole scales, to a device pixel at the others.
  void marksAreCentred() {
    for (const QString pre : {"", "Big"}) {
      const std::vector<Look> flags = looks(pre + "Flag"), marks = looks(pre + "QMark");
      for (size_t i = 0; i < flags.size(); ++i) {
        const QImage& flag = flags[i].image;
        const QImage& mark = marks[i].image;
        const double r = flags[i].ratio;
        // The face between the bevels: one line (two in the big set) from the top and left, two
        // (three) from the bottom and right.
        const int l = pic::LineWidth(r, 1), near = (pre.isEmpty() ? 1 : 2) * l;
        const int far = (pre.isEmpty() ? 2 : 3) * l;
        const QRect face(near, near, flag.width() - near - far, flag.height() - near - far);
        const auto ink = [](QRgb c) { return c == 0xFF0000 || c == 0x000000 || c == 0x0000FF; };
        const auto rows = extent(mark, face, true, ink);
        QVERIFY2(extent(flag, face, true, ink) == rows,
                 qPrintable(QStringLiteral("%1: rows %2-%3, of the question mark %4-%5")
                                .arg(flags[i].name)
                                .arg(extent(flag, face, true, ink).first)
                                .arg(extent(flag, face, true, ink).second)
                                .arg(rows.first)
                                .arg(rows.second)));
        const int above = rows.first - face.top(), below = face.bottom() - rows.second;
        QVERIFY2(std::abs(above - below) <= (r == std::round(r) ? 0 : 1),
                 qPrintable(flags[i].name));
        QVERIFY2(rows.first > face.top(), qPrintable(flags[i].name));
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

  // Every stroke of a number, straight, slanted or round, has the set's weight in device lines:
  // an inked pixel lies in a run, across or down, of at least that many pixels. Only the points
  // where a slanted stroke ends may be thinner: fewer than one pixel in ten.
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
    for (const Look& look : looks(key)) strokesWeigh(look, pic::LineWidth(look.ratio, weight));
    strokesWeigh({key, 1, load(key)}, weight);
  }

  void strokesWeigh(const Look& look, int weight) {
    const QImage& img = look.image;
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
    QVERIFY2(thin * 10 < inked,
             qPrintable(QString("%1: %2 of %3 pixels thin").arg(look.name).arg(thin).arg(inked)));
  }

  // The 5 is a two-tone digit: a maroon top stroke over a brown bowl, not a shadow.
  void fiveIsTwoTone() {
    for (const QString key : {"Cell5", "BigCell5"})
      for (const Look& look : looks(key)) {
        const QImage& img = look.image;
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
    for (const Look& look : looks(key)) {
      // The figure in its own square: the box its pixels span.
      const Mask all = maskOf(look.image, [](QRgb c) { return c == 0x000000 || c == 0xFFFFFF; });
      int x0 = look.image.width(), y0 = look.image.height(), x1 = -1, y1 = -1;
      for (int y = 0; y < look.image.height(); ++y)
        for (int x = 0; x < look.image.width(); ++x)
          if (all[y][x]) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
          }
      QCOMPARE(x1 - x0, y1 - y0);
      const QImage img = look.image.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
      const int n = img.width();
      const Mask body = maskOf(img, [](QRgb c) { return c == 0x000000 || c == 0xFFFFFF; });
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          QVERIFY2(body[y][x] == body[x][n - 1 - y], qPrintable(look.name + ", turned"));
          QVERIFY2(body[y][x] == body[y][n - 1 - x], qPrintable(look.name + ", mirrored"));
        }
      int glint = 0;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          if (rgb(img, x, y) != 0xFFFFFF) continue;
          ++glint;
          QVERIFY(x < n / 2 && y < n / 2);
          QVERIFY(body[y][x - 1] && body[y][x + 1] && body[y - 1][x] && body[y + 1][x]);
        }
      QVERIFY2(glint > 0, qPrintable(look.name));
    }
  }

  // The diagonal spikes are as heavy as the straight ones: half way out, a diagonal spike has at
  // least as many pixels to a row as a straight one is wide (on the pixel grid a diagonal band as
  // wide as a straight one takes about 1.4 times as many), and not twice as many.
  void spikesHaveOneWeight_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"Bomb", "BigBomb"}) QTest::newRow(key) << QString(key);
  }

  void spikesHaveOneWeight() {
    QFETCH(QString, key);
    std::vector<Look> all = looks(key);
    all.push_back({key + " at 1x", 1, load(key)});
    for (const Look& look : all) {
      const QImage& img = look.image;
      const Mask mine = maskOf(img, [](QRgb c) { return c == 0x000000 || c == 0xFFFFFF; });
      auto in = [&](double x, double y) {
        const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
        return i >= 0 && j >= 0 && i < img.width() && j < img.height() && mine[j][i];
      };
      // The middle of the mine's pixels, and how far its black reaches along a direction.
      double cx = 0, cy = 0;
      int n = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (mine[y][x]) {
            cx += x + 0.5;
            cy += y + 0.5;
            ++n;
          }
      cx /= n;
      cy /= n;
      auto reach = [&](double ux, double uy) {
        double d = 0;
        while (in(cx + (d + 0.25) * ux, cy + (d + 0.25) * uy)) d += 0.25;
        return d;
      };
      const double s = std::sqrt(0.5), between = std::cos(22.5 * 3.14159265 / 180);
      const double body = reach(std::sin(22.5 * 3.14159265 / 180), -between);
      // The black run along the row through a point.
      auto run = [&](double x, double y) {
        int a = static_cast<int>(std::floor(x)), b = a;
        while (in(a - 1 + 0.5, y)) --a;
        while (in(b + 1 + 0.5, y)) ++b;
        return in(x, y) ? b - a + 1 : 0;
      };
      // The upward straight spike's width, across, and the upper right diagonal one's run.
      const double up = body + (reach(0, -1) - body) / 2;
      int straight = 0;
      for (double x = cx - 4 * look.ratio; x < cx + 4 * look.ratio; x += 1)
        straight += in(x, cy - up);
      const double d = body + (reach(s, -s) - body) / 2;
      const int diagonal = run(cx + d * s, cy - d * s);
      QVERIFY2(diagonal >= straight && diagonal <= 2 * straight + 1,
               qPrintable(QStringLiteral("%1: a straight spike %2 pixels wide, a diagonal one %3 "
                                         "to a row")
                              .arg(look.name)
                              .arg(straight)
                              .arg(diagonal)));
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

  // The big cross is as heavy for its cell as the normal one: at the stored scales its red takes
  // the same share of the picture, to 15 %; at every ratio its bars are at least as many pixels
  // to a row as the normal one's (on the pixel grid a symmetrical bar is an odd number of them).
  void crossesWeighAlike() {
    auto share = [](const QImage& img) {
      return double(countColour(img, 0xFF0000)) / (img.width() * img.height());
    };
    // The red run along the row through the middle of the upper left bar.
    auto run = [](const QImage& img) {
      const int y = img.height() / 3;
      int longest = 0, n = 0;
      for (int x = 0; x < img.width() / 2; ++x) {
        n = rgb(img, x, y) == 0xFF0000 ? n + 1 : 0;
        longest = std::max(longest, n);
      }
      return longest;
    };
    const std::vector<Look> normal = looks("CellX"), big = looks("BigCellX");
    for (size_t i = 0; i < normal.size(); ++i) {
      const QString what = QStringLiteral("%1: %2 against %3, %4 to a row against %5")
                               .arg(big[i].name)
                               .arg(share(big[i].image))
                               .arg(share(normal[i].image))
                               .arg(run(big[i].image))
                               .arg(run(normal[i].image));
      if (i < 3)
        QVERIFY2(std::abs(share(big[i].image) / share(normal[i].image) - 1) < 0.15,
                 qPrintable(what));
      QVERIFY2(run(big[i].image) >= run(normal[i].image), qPrintable(what));
    }
  }

  // The cigar's glowing tip is a small square cap at its end: one piece, as high as it is wide
  // within half again, touching the cigar; at 1x it fills its box.
  void cigarEndsInASquareTip_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"CoolFace", "BigCoolFace"}) QTest::newRow(key) << QString(key);
  }

  void cigarEndsInASquareTip() {
    QFETCH(QString, key);
    std::vector<Look> all = looks(key);
    all.push_back({key + " at 1x", 1, load(key)});
    for (const Look& look : all) {
      const QImage& img = look.image;
      QCOMPARE(piecesOf(img, 0xFF8040), 1);
      const QRect tip = boxOf(img, 0xFF8040);
      const double aspect = double(tip.width()) / tip.height();
      QVERIFY2(aspect <= 1.5 && aspect >= 1 / 1.5, qPrintable(look.name));
      bool touches = false;
      for (int y = tip.top() - 1; y <= tip.bottom() + 1; ++y)
        for (int x = tip.left() - 1; x <= tip.right() + 1; ++x)
          touches = touches || (img.rect().contains(x, y) && rgb(img, x, y) == 0x804000);
      QVERIFY2(touches, qPrintable(look.name));
      if (look.ratio == 1)
        QVERIFY2(countColour(img, 0xFF8040) == tip.width() * tip.height(), qPrintable(look.name));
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
    for (const Look& look : looks(key))
      QVERIFY2(piecesOf(look.image, 0x000000) == pieces, qPrintable(look.name));
  }

  // The head is round and the face symmetrical: between the bevels the picture is its own mirror
  // image, left to right, at every ratio.
  void facesAreSymmetrical_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"HappyFace", "SurprisedFace", "SadFace"}) {
      QTest::newRow(key) << QString(key);
      QTest::newRow(qPrintable(QString("Big") + key)) << QString("Big") + key;
    }
  }

  void facesAreSymmetrical() {
    QFETCH(QString, key);
    const int bevel = key.startsWith("Big") ? 3 : 2;
    for (const Look& look : looks(key)) {
      const QImage& img = look.image;
      const int b = pic::LineWidth(look.ratio, bevel), w = img.width();
      for (int y = b; y < img.height() - b; ++y)
        for (int x = b; x < w - b; ++x)
          if (rgb(img, x, y) != rgb(img, w - 1 - x, y))
            QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 is not its mirror image")
                                 .arg(look.name)
                                 .arg(x)
                                 .arg(y)));
    }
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
    // The 32-pixel desktop icon: a white knight with a black outline on a clear background.
    QVERIFY(countColour(icon.convertToFormat(QImage::Format_RGB32), 0xFFFFFF) > 100);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             QImage(QFINDTESTDATA("../assets/icons/vorlund-32.png"))
                 .convertToFormat(QImage::Format_ARGB32));
  }

  // The icons are one design at every size: hard edged, every pixel clear or one of the four
  // colours (black outline, white body, silver shading, grey mane), the knight's outline where
  // the largest one has it, and a clear row above the ears.
  void desktopIcons_data() {
    QTest::addColumn<int>("size");
    for (int s : {16, 32, 48, 64, 128}) QTest::newRow(qPrintable(QString::number(s))) << s;
  }

  void desktopIcons() {
    QFETCH(int, size);
    auto file = [](int n) {
      return QImage(QFINDTESTDATA(QStringLiteral("../assets/icons/vorlund-%1.png").arg(n)))
          .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage icon = file(size), largest = file(128);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QVERIFY(countColour(icon.convertToFormat(QImage::Format_RGB32), 0xFFFFFF) > size * size / 8);
    const QSet<QRgb> colours{0xFF000000, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080};
    int agree = 0, top = size;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const QRgb p = icon.pixel(x, y);
        QVERIFY2(qAlpha(p) == 0 || colours.contains(p),
                 qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(p, 8, 16)));
        if (qAlpha(p) != 0) top = std::min(top, y);
        // The largest icon's pixel at the same place in the figure.
        const QRgb q =
            largest.pixel((2 * x + 1) * 128 / (2 * size), (2 * y + 1) * 128 / (2 * size));
        agree += (qAlpha(p) != 0) == (qAlpha(q) != 0);
      }
    QVERIFY2(top >= 1, qPrintable(QStringLiteral("the ears reach row %1").arg(top)));
    QVERIFY2(
        agree >= size * size * 9 / 10,
        qPrintable(QStringLiteral("%1 of %2 pixels as the largest").arg(agree).arg(size * size)));
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
