// Reading a window shot in device pixels: the pictures of the set drawn at a scale, the frame's
// bands along a few lines across it, and how wide each band shows on screen.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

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

// sRGB-encoded level (0 to 255) to linear light (0 to 1).
inline double LinearLight(int level) {
  const double v = level / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
inline int EncodedLevel(double light) {
  const double v = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// The device pixel (x, y) of a source reduced by area averaging in linear light to `scale`
// times its size, worked out plainly: every source pixel under the device pixel counts by the
// area it covers. The source image lies at (left, top) of the whole source; pixels past its
// right and bottom edges read the edge.
inline QRgb AreaAverage(const QImage& source, double scale, int x, int y, int left = 0,
                        int top = 0) {
  const double x0 = x / scale - left, x1 = (x + 1) / scale - left;
  const double y0 = y / scale - top, y1 = (y + 1) / scale - top;
  double sum[3] = {0, 0, 0};
  for (int sy = static_cast<int>(std::floor(y0)); sy < std::ceil(y1); ++sy)
    for (int sx = static_cast<int>(std::floor(x0)); sx < std::ceil(x1); ++sx) {
      const double w = (std::min(x1, sx + 1.0) - std::max(x0, double(sx))) *
                       (std::min(y1, sy + 1.0) - std::max(y0, double(sy))) * scale * scale;
      const QRgb p = source.pixel(std::clamp(sx, 0, source.width() - 1),
                                  std::clamp(sy, 0, source.height() - 1));
      sum[0] += w * LinearLight(qRed(p));
      sum[1] += w * LinearLight(qGreen(p));
      sum[2] += w * LinearLight(qBlue(p));
    }
  return qRgb(EncodedLevel(sum[0]), EncodedLevel(sum[1]), EncodedLevel(sum[2]));
}

inline int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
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

// How one band of a scan shows in a device shot at ratio r: its width in device pixels, each
// device pixel that straddles two bands counted by the share of linear light it takes from
// each; and the largest distance from the band's colour of a device pixel that lies wholly in
// it. At a fractional ratio only bands with a neighbour on both sides, or at the surface's top
// or left edge, have a width that can be read.
struct BandShown {
  Band band;
  double width = 0;
  int impurity = 0;
};

inline std::vector<BandShown> ShownBands(const QImage& shot, const Scan& scan, double r) {
  std::vector<BandShown> shown;
  const int lineAt = static_cast<int>(std::floor((scan.at + 0.5) * r));  // middle of the line
  auto pixel = [&](int d) {
    return scan.horizontal ? shot.pixel(d, lineAt) : shot.pixel(lineAt, d);
  };
  for (size_t i = 0; i < scan.bands.size(); ++i) {
    const Band& b = scan.bands[i];
    // At a whole ratio no device pixel is shared, so every band can be read.
    const bool whole = std::abs(r - std::round(r)) < 1e-9;
    const bool hasBefore = i > 0, hasAfter = i + 1 < scan.bands.size();
    if (!whole && (!hasAfter || (!hasBefore && b.from != 0))) continue;
    BandShown s{b, 0, 0};
    // Device pixels from the one holding the band's first logical edge to the one holding its
    // last.
    const double start = b.from * r, end = (b.to + 1) * r;
    for (int d = static_cast<int>(std::floor(start)); d < std::ceil(end); ++d) {
      const double lo = std::max(start, double(d)), hi = std::min(end, d + 1.0);
      if (lo <= d && hi >= d + 1) {
        s.width += 1;
        s.impurity = std::max(s.impurity, ChannelDistance(pixel(d), b.colour));
        continue;
      }
      // Shared with the neighbour on that side: read this band's share from the light.
      const QRgb other = (lo > d ? scan.bands[i - 1] : scan.bands[i + 1]).colour;
      const double a = LinearLight(qRed(other)), c = LinearLight(qRed(b.colour));
      s.width += (LinearLight(qRed(pixel(d))) - a) / (c - a);
    }
    shown.push_back(s);
  }
  return shown;
}

// Every band of every scan is as wide as r times its logical width, to within `tolerance` device
// pixels, and pure where it covers whole device pixels. Returns the faults.
inline QStringList UnevenBands(const QImage& shot, const std::vector<Scan>& scans, double r,
                               double tolerance, int purity) {
  QStringList faults;
  for (const Scan& scan : scans)
    for (const BandShown& s : ShownBands(shot, scan, r)) {
      const double want = s.band.width() * r;
      if (std::abs(s.width - want) > tolerance || s.impurity > purity)
        faults << QStringLiteral(
                      "%1, band %2-%3 (%4): %5 device pixels wide, not %6; off its "
                      "colour by up to %7")
                      .arg(scan.name)
                      .arg(s.band.from)
                      .arg(s.band.to)
                      .arg(s.band.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                      .arg(s.width, 0, 'f', 3)
                      .arg(want, 0, 'f', 3)
                      .arg(s.impurity);
    }
  return faults;
}

}  // namespace vorlund::test
