// Reading a window shot in device pixels: the pictures of the set drawn at a scale, the frame's
// bands along a few lines across it, and how wide each band shows on screen.
#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "pictures/Pictures.h"
#include "window/Sprites.h"

namespace vorlund::test {

inline constexpr QRgb FrameShadow = 0xFF808080, FrameLight = 0xFFFFFFFF, FrameFace = 0xFFC0C0C0;

// Device pixels, counted one for one.
inline QImage DevicePixels(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  out.setDevicePixelRatio(1);
  return out;
}

// A picture of the store as drawn at a whole scale, straight from the resources.
inline QImage StoredAt(int scale, const QString& key) {
  const QString name = scale == 1 ? key : QStringLiteral("%1x/%2").arg(scale).arg(key);
  return DevicePixels(vorlund::StoredPicture(name));
}

// A picture as the pictures library draws it, w x h device pixels at `ratio`.
inline QImage Drawn(vorlund::Sprite picture, double ratio, int w, int h) {
  const vorlund::pictures::Image image = vorlund::pictures::Render(picture, ratio, w, h);
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.setPixel(x, y, image.at(x, y));
  return out;
}
// ... at a whole scale: its stored size times the scale.
inline QImage DrawnAt(int scale, vorlund::Sprite picture) {
  const vorlund::pictures::Size s = vorlund::pictures::LogicalSize(picture);
  return Drawn(picture, scale, s.width * scale, s.height * scale);
}

// Whether the shot shows the picture with its top-left corner at device pixel (x, y), pixel for
// pixel (the stored pictures carry a colour space that a shot has not, so the images themselves
// never compare equal).
inline bool ShowsAt(const QImage& shot, int x, int y, const QImage& picture) {
  if (picture.isNull() || x < 0 || y < 0 || x + picture.width() > shot.width() ||
      y + picture.height() > shot.height())
    return false;
  for (int row = 0; row < picture.height(); ++row)
    for (int col = 0; col < picture.width(); ++col)
      if ((shot.pixel(x + col, y + row) | 0xFF000000u) != (picture.pixel(col, row) | 0xFF000000u))
        return false;
  return true;
}

// ---- the frame's bands ----------------------------------------------------------------------

// A run of logical pixels of one colour along a scan line.
struct Band {
  int from, to;  // logical pixels, both included
  QRgb colour;
  int width() const { return to - from + 1; }
};

// Bands that follow one another without a gap along a horizontal (at row `at`) or vertical (at
// column `at`) line across the surface.
struct Scan {
  QString name;
  bool horizontal;
  int at;
  std::vector<Band> bands;
};

// The frame as the layout puts it, for a surface of sw x sh logical pixels and counters m
// pixels high: a few lines across it, away from the corners, the counters, the face and the
// board, each crossing every band of the frame it meets.
inline std::vector<Scan> FrameScans(int sw, int sh, int m) {
  const QRgb L = FrameLight, S = FrameShadow, F = FrameFace;
  const int boardMiddle = m + 33 + (sh - m - 46) / 2;
  std::vector<Scan> scans;
  for (const auto& [name, y] : {std::pair{QStringLiteral("through the counters"), 16 + m / 2},
                                std::pair{QStringLiteral("through the board"), boardMiddle}}) {
    // Inside the counter panel two background columns come before the mine counter; inside the
    // board panel the board starts at once.
    const bool counters = y < m + 20;
    scans.push_back({name + QStringLiteral(", left"), true, y,
                     counters ? std::vector<Band>{{0, 2, L}, {3, 9, F}, {10, 12, S}, {13, 14, F}}
                              : std::vector<Band>{{0, 2, L}, {3, 9, F}, {10, 12, S}}});
    // The board's spare column (sw - 13) may hold the last line of a larger picture.
    scans.push_back(
        {name + QStringLiteral(", right"), true, y,
         counters
             ? std::vector<Band>{{sw - 15, sw - 13, F},
                                 {sw - 12, sw - 10, L},
                                 {sw - 9, sw - 3, F},
                                 {sw - 2, sw - 1, S}}
             : std::vector<Band>{{sw - 12, sw - 10, L}, {sw - 9, sw - 3, F}, {sw - 2, sw - 1, S}}});
  }
  scans.push_back({QStringLiteral("between the panels"),
                   true,
                   m + 26,
                   {{0, 2, L}, {3, sw - 3, F}, {sw - 2, sw - 1, S}}});
  for (const auto& [name, x] : {std::pair{QStringLiteral("left of the mine counter"), 14},
                                std::pair{QStringLiteral("right of the clock"), sw - 13}}) {
    scans.push_back({name + QStringLiteral(", top"),
                     false,
                     x,
                     {{0, 2, L},
                      {3, 9, F},
                      {10, 12, S},
                      {13, m + 19, F},
                      {m + 20, m + 22, L},
                      {m + 23, m + 29, F},
                      {m + 30, m + 32, S}}});
    scans.push_back({name + QStringLiteral(", bottom"),
                     false,
                     x,
                     {{sh - 12, sh - 10, L}, {sh - 9, sh - 3, F}, {sh - 2, sh - 1, S}}});
  }
  return scans;
}

// The device grid of a surface at ratio r whose top-left corner lies at logical `corner` in its
// window: device pixels start on whole numbers in the window, each logical edge at the nearest,
// a half going up. Worked out here on its own, to hold the window to it.
struct Grid {
  double r = 1;
  QPoint corner;

  static int Edge(double r, int v) { return static_cast<int>(std::floor(r * v + 0.5)); }
  int x(int v) const { return Edge(r, corner.x() + v) - Edge(r, corner.x()); }
  int y(int v) const { return Edge(r, corner.y() + v) - Edge(r, corner.y()); }
  QRect rect(const QRect& l) const {
    return QRect(QPoint(x(l.left()), y(l.top())),
                 QPoint(x(l.left() + l.width()) - 1, y(l.top() + l.height()) - 1));
  }
  // A line one logical pixel wide: r device pixels, a half going down, at least one.
  int line() const { return std::max(1, static_cast<int>(std::ceil(r - 0.5))); }
  // Where the picture drawn at logical `at` lies: its box on the grid and, for one larger than
  // the grid, the first line of the neighbours it reaches over.
  QRect box(vorlund::Sprite picture, QPoint at) const {
    // "Cell2" (16 x 16) stands on the 15-pixel grid, the big opened cells (20 x 20) on the
    // 19-pixel one.
    const vorlund::pictures::Size logical = vorlund::pictures::LogicalSize(picture);
    const int over = logical.width == 16 || logical.width == 20 ? 1 : 0;
    const QRect grid = rect(QRect(at, QSize(logical.width - over, logical.height - over)));
    return grid.adjusted(0, 0, over * line(), over * line());
  }
};

// Every band of every scan, in the shot, is exactly its colour from the device edge of its first
// logical pixel to that of the one after its last, on every device row (or column) of its line.
inline QStringList FrameFaults(const QImage& shot, const Grid& g, const std::vector<Scan>& scans) {
  QStringList faults;
  for (const Scan& scan : scans) {
    const int lo = scan.horizontal ? g.y(scan.at) : g.x(scan.at);
    const int hi = scan.horizontal ? g.y(scan.at + 1) : g.x(scan.at + 1);
    for (const Band& b : scan.bands) {
      const int from = scan.horizontal ? g.x(b.from) : g.y(b.from);
      const int to = scan.horizontal ? g.x(b.to + 1) : g.y(b.to + 1);
      for (int across = lo; across < hi; ++across)
        for (int d = from; d < to; ++d) {
          const QRgb c = scan.horizontal ? shot.pixel(d, across) : shot.pixel(across, d);
          if (c == b.colour) continue;
          faults << QStringLiteral("%1, band %2-%3 (%4): device pixel %5 is %6")
                        .arg(scan.name)
                        .arg(b.from)
                        .arg(b.to)
                        .arg(b.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                        .arg(d)
                        .arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
          across = hi;
          break;
        }
    }
  }
  return faults;
}

// Every colour the pictures and the frame use.
inline QSet<QRgb> Palette() {
  QSet<QRgb> colours{FrameShadow, FrameLight, FrameFace};
  for (int i = 0; i < vorlund::pictures::KeyCount; ++i) {
    const QImage p = DrawnAt(1, static_cast<vorlund::Sprite>(i));
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) colours.insert(p.pixel(x, y) | 0xFF000000u);
  }
  return colours;
}

// The share of the shot's pixels in no colour of the palette: mixes of two or more.
inline double MixedShare(const QImage& shot, const QSet<QRgb>& palette) {
  qint64 mixed = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      mixed += !palette.contains(shot.pixel(x, y) | 0xFF000000u);
  return double(mixed) / (qint64(shot.width()) * shot.height());
}

// Runs of one colour along a row (or a column) of the shot from `from` to `to` (excluded).
struct Run {
  QRgb colour;
  int length;
  bool operator==(const Run&) const = default;
};
inline std::vector<Run> RunsAlong(const QImage& shot, bool row, int at, int from, int to) {
  std::vector<Run> runs;
  for (int d = from; d < to; ++d) {
    const QRgb c = row ? shot.pixel(d, at) : shot.pixel(at, d);
    if (runs.empty() || runs.back().colour != c)
      runs.push_back({c, 1});
    else
      ++runs.back().length;
  }
  return runs;
}

}  // namespace vorlund::test
