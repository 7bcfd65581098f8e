// Checks the compiled-in picture set: every key is present at the size the layout relies
// on, opaque, and in the colours that tell the states apart.

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

QImage load(const QString& key) {
  return QImage(QStringLiteral(":/assets/%1.png").arg(key));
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

const char* const kDigitKeys[10] = {"Zero", "One", "Two",   "Three", "Four",
                                    "Five", "Six", "Seven", "Eight", "Nine"};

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
    QCOMPARE(rows, 60);
  }

  void sizeAndOpacity() {
    QFETCH(QString, key);
    QFETCH(QSize, size);
    const QImage img = load(key);
    QVERIFY2(!img.isNull(), qPrintable(key));
    QCOMPARE(img.size(), size);
    QVERIFY(!img.hasAlphaChannel());
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) QCOMPARE(qAlpha(img.pixel(x, y)), 255);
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
    QCOMPARE(QImage(path).size(), QSize(size, size));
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

  void openedCellsAreFlat_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRgb>("ink");
    const QRgb inks[9] = {0,        0x4000FF, 0x008000, 0xFF0000, 0x004080,
                          0x800000, 0x007E95, 0x000000, 0xFF00FF};
    for (const QString pre : {"", "Big"})
      for (int k = 0; k <= 8; ++k)
        QTest::newRow(qPrintable(pre + QString("Cell%1").arg(k)))
            << (pre + QString("Cell%1").arg(k)) << inks[k];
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
    if (key.endsWith("Cell5")) QVERIFY(countColour(img, 0x804000) > 0);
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
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
