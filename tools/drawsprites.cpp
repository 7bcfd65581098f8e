// Writes the game's pictures, drawn by the pictures library, as PNG files, and contact sheets for
// looking at them.
//
//   drawsprites <folder>                       <folder>/<Key>.png, 2x/<Key>.png and 3x/<Key>.png
//                                              for all 60 keys, Icon.png and icons/vorlund-N.png
//   drawsprites --sheet <file> [--ratio r]     every picture at device pixel ratio r, enlarged,
//                                              with its key and device size
//   drawsprites --text <key> [--ratio r]       one picture as letters, one per device pixel

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "pictures/Grid.h"
#include "pictures/Pictures.h"

namespace {

namespace pic = vorlund::pictures;

constexpr int Scales[] = {1, 2, 3};
constexpr int IconSizes[] = {16, 32, 48, 64, 128};

QImage ToQImage(const pic::Image& image, QImage::Format format = QImage::Format_RGB32) {
  QImage out(image.width, image.height, format);
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.pixels.data() + static_cast<size_t>(y) * image.width, image.width,
                reinterpret_cast<QRgb*>(out.scanLine(y)));
  return out;
}

QString KeyName(pic::Key key) {
  const std::string_view name = pic::Name(key);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The picture as drawn at `ratio` in a box whose corner lies on logical (0, 0).
QImage AtRatio(pic::Key key, double ratio) {
  const pic::Size s = pic::DeviceSize(key, ratio, 0, 0);
  return ToQImage(pic::Render(key, ratio, s.width, s.height));
}

QImage Knight(int size) {
  return ToQImage(pic::Icon(size), QImage::Format_ARGB32);
}

bool WriteAll(const QString& folder) {
  QDir dir(folder);
  bool ok = dir.mkpath(".") && dir.mkpath("icons");
  for (int k : Scales) ok = ok && (k == 1 || dir.mkpath(QString("%1x").arg(k)));
  if (!ok) {
    std::fprintf(stderr, "cannot create folders in %s\n", qPrintable(folder));
    return false;
  }
  auto save = [&](const QImage& img, const QString& name) {
    if (!img.save(dir.filePath(name), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
      ok = false;
    }
  };
  for (int i = 0; i < pic::KeyCount; ++i) {
    const auto key = static_cast<pic::Key>(i);
    for (int k : Scales)
      save(ToQImage(pic::Render(key, k)),
           (k == 1 ? QString() : QString("%1x/").arg(k)) + KeyName(key) + ".png");
  }
  save(Knight(32), "Icon.png");
  for (int size : IconSizes) save(Knight(size), QString("icons/vorlund-%1.png").arg(size));
  return ok;
}

QImage Enlarge(const QImage& img, int f) {
  return img.scaled(img.width() * f, img.height() * f, Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
}

// Every picture at `ratio`, each device pixel shown as f x f with f the whole number nearest to
// making a logical pixel 6 x 6, so that the sheets of all ratios can be laid side by side; at
// ratio 1 the icons too.
bool WriteSheet(const QString& file, double ratio) {
  const int f = std::max(1, static_cast<int>(6 / ratio)), perRow = 10;
  struct Item {
    QString label;
    QImage image;
    int factor;
  };
  std::vector<Item> items;
  for (int i = 0; i < pic::KeyCount; ++i) {
    const auto key = static_cast<pic::Key>(i);
    const QImage image = AtRatio(key, ratio);
    items.push_back(
        {QString("%1 %2x%3").arg(KeyName(key)).arg(image.width()).arg(image.height()), image, f});
  }
  if (ratio == 1)
    for (int size : IconSizes)
      items.push_back({QString("icon %1").arg(size), Knight(size),
                       size <= 32   ? 6
                       : size <= 64 ? 3
                                    : 1});
  int colW = 0, rowH = 0;
  for (const Item& item : items) {
    colW = std::max(colW, item.image.width() * item.factor + 20);
    rowH = std::max(rowH, item.image.height() * item.factor + 30);
  }
  colW = std::max(colW, 230);
  const int rows = (static_cast<int>(items.size()) + perRow - 1) / perRow;
  QImage sheet(perRow * colW, rows * rowH, QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x60, 0x60));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 11));
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int x = (i % perRow) * colW + 10, y = (i / perRow) * rowH + 8;
    p.drawText(x, y + 12, items[i].label);
    p.drawImage(x, y + 18, Enlarge(items[i].image, items[i].factor));
  }
  p.end();
  return sheet.save(file, "PNG");
}

// One picture as letters, for checking the device grid in a terminal.
bool WriteText(const QString& name, double ratio) {
  const std::map<QRgb, char> letters{
      {0xFFFFFF, 'W'}, {0x000000, '#'}, {0xC0C0C0, '.'}, {0xB7B7B7, ','}, {0xACACAC, ';'},
      {0xA2A2A2, 'm'}, {0x808080, 'd'}, {0xFF0000, 'R'}, {0x0000FF, 'B'}, {0xFFFF00, '-'},
      {0x800080, 'P'}, {0x800000, 'M'}, {0x804000, 'b'}, {0xFF8040, 'o'}, {0x2C0000, '_'},
      {0x4000FF, '1'}, {0x008000, '2'}, {0x004080, '4'}, {0x007E95, '6'}, {0xFF00FF, '8'}};
  const auto key = pic::Named(name.toStdString());
  if (!key) {
    std::fprintf(stderr, "no picture %s\n", qPrintable(name));
    return false;
  }
  const QImage img = AtRatio(*key, ratio);
  for (int y = 0; y < img.height(); ++y) {
    std::string line;
    for (int x = 0; x < img.width(); ++x) {
      auto it = letters.find(img.pixel(x, y) & 0xFFFFFF);
      line += it == letters.end() ? '?' : it->second;
    }
    std::printf("%s\n", line.c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool draws into images only; it needs no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  double ratio = 1;
  const int at = static_cast<int>(args.indexOf("--ratio"));
  bool ratioOk = true;
  if (at > 0 && at + 1 < args.size()) {
    ratio = args[at + 1].toDouble(&ratioOk);
    args.remove(at, 2);
  }
  ratioOk = ratioOk && ratio >= 1 && ratio <= 4;
  if (ratioOk && args.size() == 3 && args[1] == "--sheet")
    return WriteSheet(args[2], ratio) ? 0 : 1;
  if (ratioOk && args.size() == 3 && args[1] == "--text") return WriteText(args[2], ratio) ? 0 : 1;
  if (args.size() == 2 && !args[1].startsWith("--")) return WriteAll(args[1]) ? 0 : 1;
  std::fprintf(stderr,
               "usage: drawsprites <folder>\n"
               "       drawsprites --sheet <file.png> [--ratio 1..4]\n"
               "       drawsprites --text <key> [--ratio 1..4]\n");
  return 2;
}
