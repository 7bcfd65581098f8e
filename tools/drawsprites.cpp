// Draws every picture of the game and writes them as PNG files.
//
//   drawsprites <folder>                    <folder>/<Key>.png, 2x/<Key>.png and 3x/<Key>.png
//                                           for all 60 keys, Icon.png and icons/vorlund-N.png
//   drawsprites --sheet <file> [--scale k]  every picture of scale k, enlarged, with its key
//   drawsprites --mock <file> [--scale k]   a small board of both sets at scale k, enlarged
//   drawsprites --text <key> [--scale k]    one picture as letters, one per pixel
//
// Every picture has one description in logical pixels, drawn at any whole scale k. Bevels,
// edge lines and dots cover whole logical pixels, so they come out k device pixels wide;
// discs, arcs and slanted strokes are decided per device pixel by where its centre lies, so a
// disc is round and a curve smooth at 3x while the 1x picture stays deliberate pixel art.
// Nothing is antialiased: every scale uses the colours of the 1x picture and no others.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kLight = 0xC0C0C0;
constexpr QRgb kButtonFace = 0xB7B7B7;
constexpr QRgb kFlagFace = 0xACACAC;
constexpr QRgb kMid = 0xA2A2A2;
constexpr QRgb kDark = 0x808080;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kPurple = 0x800080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kBrown = 0x804000;
constexpr QRgb kOrange = 0xFF8040;
// Unlit display segments: a glimmer of red so the display reads as a real one.
constexpr QRgb kUnlit = 0x2C0000;

constexpr int kScales[] = {1, 2, 3};

// ---------------------------------------------------------------------------------------
// Shapes

// A region of the picture. It is asked about a device pixel's centre (x, y) at scale k and
// scales its own logical geometry by k, so mirror-image figures stay exact mirror images.
using Shape = std::function<bool(double x, double y, double k)>;

Shape operator|(Shape a, Shape b) {
  return [=](double x, double y, double k) { return a(x, y, k) || b(x, y, k); };
}
Shape operator&(Shape a, Shape b) {
  return [=](double x, double y, double k) { return a(x, y, k) && b(x, y, k); };
}
Shape operator-(Shape a, Shape b) {
  return [=](double x, double y, double k) { return a(x, y, k) && !b(x, y, k); };
}
Shape moved(Shape s, double dx, double dy) {
  return [=](double x, double y, double k) { return s(x - dx * k, y - dy * k, k); };
}

Shape box(double x0, double y0, double x1, double y1) {
  return [=](double x, double y, double k) {
    return x >= x0 * k && x < x1 * k && y >= y0 * k && y < y1 * k;
  };
}
Shape rowsOf(double y0, double y1) {
  return box(-1e4, y0, 1e4, y1);
}

// A box with round corners; radii clockwise from the top left, 0 for a square corner.
Shape roundBox(double x0, double y0, double x1, double y1, double tl, double tr, double br,
               double bl) {
  return [=](double x, double y, double k) {
    if (!(x >= x0 * k && x < x1 * k && y >= y0 * k && y < y1 * k)) return false;
    auto cut = [&](double r, double cx, double cy, bool inCorner) {
      if (r <= 0 || !inCorner) return false;
      const double dx = x - cx * k, dy = y - cy * k, rk = r * k;
      return dx * dx + dy * dy > rk * rk;
    };
    return !cut(tl, x0 + tl, y0 + tl, x < (x0 + tl) * k && y < (y0 + tl) * k) &&
           !cut(tr, x1 - tr, y0 + tr, x > (x1 - tr) * k && y < (y0 + tr) * k) &&
           !cut(br, x1 - br, y1 - br, x > (x1 - br) * k && y > (y1 - br) * k) &&
           !cut(bl, x0 + bl, y1 - bl, x < (x0 + bl) * k && y > (y1 - bl) * k);
  };
}
Shape roundBox(double x0, double y0, double x1, double y1, double r) {
  return roundBox(x0, y0, x1, y1, r, r, r, r);
}

// An ellipse turned by angle (radians, clockwise on screen) about its centre.
Shape ellipse(double cx, double cy, double rx, double ry, double angle = 0) {
  const double c = std::cos(angle), s = std::sin(angle);
  return [=](double x, double y, double k) {
    const double dx = x - cx * k, dy = y - cy * k;
    const double u = (dx * c + dy * s) / (rx * k), v = (dy * c - dx * s) / (ry * k);
    return u * u + v * v <= 1.0;
  };
}

Shape disc(double cx, double cy, double r) {
  return [=](double x, double y, double k) {
    const double dx = x - cx * k, dy = y - cy * k, rk = r * k;
    return dx * dx + dy * dy <= rk * rk;
  };
}

// The band between two circles: inner radius excluded, outer included.
Shape ring(double cx, double cy, double inner, double outer) {
  return [=](double x, double y, double k) {
    const double dx = x - cx * k, dy = y - cy * k, d = dx * dx + dy * dy;
    return d > inner * inner * k * k && d <= outer * outer * k * k;
  };
}

Shape polygon(std::vector<QPointF> pts) {
  return [=](double x, double y, double k) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const double xi = pts[i].x() * k, yi = pts[i].y() * k;
      const double xj = pts[j].x() * k, yj = pts[j].y() * k;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

// A pen stroke of the given width along a polyline, with round ends and joins.
Shape stroke(std::vector<QPointF> pts, double width) {
  return [=](double x, double y, double k) {
    const double h = width * k / 2;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const double ax = pts[i].x() * k, ay = pts[i].y() * k;
      const double bx = pts[i + 1].x() * k, by = pts[i + 1].y() * k;
      const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
      const double t = len > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len, 0.0, 1.0) : 0;
      const double dx = x - ax - t * vx, dy = y - ay - t * vy;
      if (dx * dx + dy * dy <= h * h) return true;
    }
    return false;
  };
}

// A spike leaving (cx, cy) in direction (ux, uy) (a unit vector): from distance d0 to d1 its
// half-width narrows from h0 to h1.
Shape spike(double cx, double cy, double ux, double uy, double d0, double d1, double h0,
            double h1) {
  return [=](double x, double y, double k) {
    const double dx = (x - cx * k) / k, dy = (y - cy * k) / k;
    const double along = dx * ux + dy * uy, across = std::abs(dy * ux - dx * uy);
    if (along < d0 || along > d1) return false;
    return across <= h0 + (h1 - h0) * (along - d0) / (d1 - d0);
  };
}

// ---------------------------------------------------------------------------------------
// Canvas

// A picture of w x h logical pixels drawn at scale k.
class Canvas {
 public:
  Canvas(int w, int h, int k, QRgb fill) : k_(k), img_(w * k, h * k, QImage::Format_RGB32) {
    img_.fill(fill | 0xFF000000);
  }

  int k() const { return k_; }
  const QImage& image() const { return img_; }

  // Whole logical pixels: k x k device pixels each.
  void rect(int x, int y, int w, int h, QRgb c) {
    for (int j = std::max(0, y * k_); j < std::min(img_.height(), (y + h) * k_); ++j)
      for (int i = std::max(0, x * k_); i < std::min(img_.width(), (x + w) * k_); ++i)
        img_.setPixel(i, j, c | 0xFF000000);
  }
  void dot(int x, int y, QRgb c) { rect(x, y, 1, 1, c); }

  void fill(const Shape& s, QRgb c) {
    for (int j = 0; j < img_.height(); ++j)
      for (int i = 0; i < img_.width(); ++i)
        if (s(i + 0.5, j + 0.5, k_)) img_.setPixel(i, j, c | 0xFF000000);
  }

 private:
  int k_;
  QImage img_;
};

// ---------------------------------------------------------------------------------------
// Raised squares

// Lines along the top and left edge, then nested lines along the bottom and right, outermost
// first. Each line stops where the next one out begins, so every corner steps diagonally.
void raised(Canvas& c, int n, std::initializer_list<QRgb> topLeft,
            std::initializer_list<QRgb> bottomRight) {
  int t = 0;
  for (QRgb colour : topLeft) {
    c.rect(t, t, n - 1 - 2 * t, 1, colour);
    c.rect(t, t, 1, n - 1 - 2 * t, colour);
    ++t;
  }
  int b = 0;
  for (QRgb colour : bottomRight) {
    c.rect(b, n - 1 - b, n - 2 * b, 1, colour);
    c.rect(n - 1 - b, b, 1, n - 2 * b, colour);
    ++b;
  }
}

// Closed cells: one white and two dark lines in the normal set; the big set adds a light
// grey line inside the white and a mid grey one inside the dark grey.
void closedCell(Canvas& c, bool big) {
  if (big)
    raised(c, 19, {kWhite, kLight}, {kBlack, kDark, kMid});
  else
    raised(c, 15, {kWhite}, {kBlack, kDark});
}

// ---------------------------------------------------------------------------------------
// Opened cells

// Normal opened cell, 15 x 15 (16 x 16 for the "2"). Each edge is dotted; the right and
// bottom dots sit between the left and top dots of the next cell, so two opened cells side
// by side show one even checkered seam. The 16th line of the "2" repeats the first line of
// the neighbour it covers.
void openedNormal(Canvas& c, int n) {
  for (int i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      c.dot(i, 0, kDark);
      c.dot(0, i, kDark);
    } else {
      c.dot(i, 14, kDark);
      c.dot(14, i, kDark);
    }
    if (n > 15 && i % 2 == 0) {
      c.dot(i, 15, kDark);
      c.dot(15, i, kDark);
    }
  }
}

// Big opened cell, 20 x 20 on a 19 pixel grid: the last line lies on the neighbour's first,
// so both edges carry the same 2-pixel dashes and neighbours share one edge line.
void openedBig(Canvas& c) {
  for (int i = 0; i < 20; ++i)
    if ((i / 2) % 2 == 0) {
      c.dot(i, 0, kDark);
      c.dot(0, i, kDark);
      c.dot(i, 19, kDark);
      c.dot(19, i, kDark);
    }
}

void opened(Canvas& c, bool big, int n = 15) {
  if (big)
    openedBig(c);
  else
    openedNormal(c, n);
}

// ---------------------------------------------------------------------------------------
// Numbers on opened cells

// A bold digit in a w x h box: every stroke, straight or curved, has the weight s. The
// middle bar spans rows mid to mid + s; outer corners are rounded with radius r, which on
// the 1x grid only trims the corner pixels and at 2x and 3x makes the bowls round.
struct Glyph {
  double w, h, s, mid, r;
};
constexpr Glyph kSmallGlyph{7, 9, 2, 3, 2.5};
constexpr Glyph kBigGlyph{10, 14, 3, 5, 4};

Shape numberShape(int n, const Glyph& g) {
  const double W = g.w, H = g.h, s = g.s, m = g.mid, r = g.r, q = std::max(0.0, g.r - g.s);
  const double mb = m + s;  // bottom of the middle bar
  // A closed bowl from y0 to y1 with its four outer corners rounded.
  auto bowl = [&](double y0, double y1) {
    return roundBox(0, y0, W, y1, r) - roundBox(s, y0 + s, W - s, y1 - s, q);
  };
  // Where two bowls meet on one side, a small bite keeps their curves apart.
  auto notch = [&](double x) { return disc(x, m + s / 2, 0.45 * s); };
  switch (n) {
    case 1: {
      const double a = std::ceil((W - s) / 2);
      const Shape stem = box(a, 0, a + s, H);
      const Shape flag = polygon({{a, -0.1}, {a, s}, {a - s - 0.1, s}});
      const Shape base = box(a - s, H - s, a + 2 * s, H);
      return stem | flag | base;
    }
    case 2: {
      const Shape arch = roundBox(0, 0, W, mb, r, r, r, 0) -
                         roundBox(s, s, W - s, mb + s, q, q, q, 0) - box(0, s + s / 2, s, mb + 1);
      // A 45 degree band from the right stroke down to the foot.
      const double c2 = W + m + 0.5, c1 = c2 - std::sqrt(2.0) * s, y1 = H - s;
      const Shape slant = polygon({{c1 - m, m}, {c2 - m, m}, {c2 - y1, y1}, {c1 - y1, y1}});
      return arch | slant | box(0, H - s, W, H);
    }
    case 3: {
      const Shape upper = roundBox(0, 0, W, mb, 0, r, r, 0) - box(-1, s, W - s, m);
      const Shape lower = roundBox(0, m, W, H, 0, r, r, 0) - box(-1, mb, W - s, H - s);
      return ((upper | lower) - box(-1, m, s, mb)) - notch(W);
    }
    case 4: {
      const double bar = m + 1;
      return box(0, 0, s, bar + s) | box(0, bar, W, bar + s) | box(W - s, 0, W, H);
    }
    case 5: {
      const Shape top = box(0, 0, W, s) | box(0, 0, s, mb);
      const Shape lower = roundBox(0, m, W, H, 0, r, r, 0) - box(-1, mb, W - s, H - s);
      return top | lower;
    }
    case 6: {
      const Shape top = roundBox(0, 0, W, mb, r, 0, 0, 0) - box(s, s, W + 1, mb + 1);
      return top | bowl(m, H);
    }
    case 7: {
      const Shape slant = polygon({{W - s, s}, {W, s}, {s + 1.5, H}, {1.5, H}});
      return box(0, 0, W, s) | slant;
    }
    case 8:
      return (bowl(0, mb) | bowl(m, H)) - notch(0) - notch(W);
  }
  return box(0, 0, 0, 0);
}

const QRgb kNumberColours[9] = {0,        0x4000FF, 0x008000, 0xFF0000, 0x004080,
                                0x800000, 0x007E95, 0x000000, 0xFF00FF};

void numberCell(Canvas& c, int n, bool big) {
  opened(c, big, n == 2 ? 16 : 15);
  if (n == 0) return;
  const Glyph& g = big ? kBigGlyph : kSmallGlyph;
  const Shape glyph = moved(numberShape(n, g), big ? 5 : 4, 3);
  if (n == 5) {
    // Two-tone: the top stroke and stem maroon, the bowl below brown.
    c.fill(glyph, kBrown);
    c.fill(glyph & rowsOf(-1, 3 + g.mid), kMaroon);
  } else {
    c.fill(glyph, kNumberColours[n]);
  }
}

// ---------------------------------------------------------------------------------------
// Mine, explosion, wrong flag

// A mine centred on (m, m): a round body, four straight and four diagonal tapering spikes,
// and a white glint at its upper left. The same figure turned by a quarter or mirrored is
// itself, apart from the glint.
struct Mine {
  double centre, body, spikeBase;
  double straightTip, straightBase, straightEnd;  // reach, half-width at base and at tip
  double diagonalTip, diagonalBase, diagonalEnd;
  double glint, glintRadius;
};
constexpr Mine kSmallMine{7.5, 3.6, 3.0, 5.45, 0.7, 0.4, 6.0, 0.7, 0.4, 1.3, 0.95};
constexpr Mine kBigMine{10.0, 4.8, 4.0, 7.9, 1.2, 0.6, 8.2, 0.68, 0.4, 2.0, 1.0};

void drawMine(Canvas& c, const Mine& m) {
  const double d = std::sqrt(0.5);
  Shape body = disc(m.centre, m.centre, m.body);
  for (auto [ux, uy] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}})
    body = body | spike(m.centre, m.centre, ux, uy, m.spikeBase, m.straightTip, m.straightBase,
                        m.straightEnd);
  for (auto [ux, uy] : {std::pair{d, d}, {-d, d}, {-d, -d}, {d, -d}})
    body = body | spike(m.centre, m.centre, ux, uy, m.spikeBase, m.diagonalTip, m.diagonalBase,
                        m.diagonalEnd);
  c.fill(body, kBlack);
  c.fill(disc(m.centre - m.glint, m.centre - m.glint, m.glintRadius), kWhite);
}

void bomb(Canvas& c, bool big, bool exploded) {
  if (!exploded) opened(c, big);
  drawMine(c, big ? kBigMine : kSmallMine);
}

// Two red bars, each 2.5 logical pixels across, crossing on the cell's diagonals.
void cellX(Canvas& c, bool big) {
  opened(c, big);
  const double lo = big ? 3 : 2, hi = big ? 17 : 13, reach = 1.25 * std::sqrt(2.0);
  const Shape cross = [=](double x, double y, double k) {
    return std::abs(x - y) <= reach * k || std::abs(x + y - (lo + hi) * k) <= reach * k;
  };
  c.fill(cross & box(lo, lo, hi, hi), kRed);
}

// ---------------------------------------------------------------------------------------
// Marks on closed cells

void flag(Canvas& c, bool big) {
  closedCell(c, big);
  if (!big) {
    c.fill(polygon({{7, 2.3}, {7, 8.7}, {1.8, 5.5}}), kRed);
    c.fill(box(7, 2, 8, 10), kBlack);
    c.fill(box(5, 10, 10, 11) | box(3, 11, 12, 12), kBlack);
  } else {
    // The cloth's tip is cut level with the top of the pole.
    c.fill(polygon({{9, 2.6}, {9, 9.4}, {2.4, 6.0}}) & rowsOf(3, 10), kRed);
    c.fill(box(9, 3, 11, 13), kBlack);
    c.fill(box(7, 12, 13, 13) | box(5, 13, 15, 15), kBlack);
  }
}

// A question mark of the digits' weight in a w-wide box: a hook whose right side turns down
// to the centre at 45 degrees from row slant to row stem, a short stem and a square dot.
struct Question {
  double w, s, r, slant, stem, dot;
};
constexpr Question kSmallQuestion{6, 2, 2.5, 4, 6, 8};
constexpr Question kBigQuestion{8, 3, 4, 5, 7, 9};

Shape questionShape(const Question& g) {
  const double W = g.w, s = g.s, r = g.r, q = std::max(0.0, r - s);
  const double a = std::ceil((W - s) / 2);
  const Shape hook = roundBox(0, 0, W, g.slant, r, r, 0, 0) -
                     roundBox(s, s, W - s, g.slant + 1, q, q, 0, 0) - box(0, s + 1, s, g.slant);
  const double c2 = W + g.slant + 0.5, c1 = c2 - std::sqrt(2.0) * s;
  const Shape slant = polygon({{c1 - g.slant, g.slant},
                               {c2 - g.slant, g.slant},
                               {c2 - g.stem, g.stem},
                               {c1 - g.stem, g.stem}}) &
                      box(0, g.slant, W, g.stem);
  return hook | slant | box(a, g.stem, a + s, g.stem + 1) | box(a, g.dot, a + s, g.dot + s);
}

void qmark(Canvas& c, bool big) {
  closedCell(c, big);
  if (!big)
    c.fill(moved(questionShape(kSmallQuestion), 4, 2), kBlue);
  else
    c.fill(moved(questionShape(kBigQuestion), 5, 3), kBlue);
}

// ---------------------------------------------------------------------------------------
// Seven-segment digits

// Segments a b c d e f g, as in the usual display lettering.
const char* const kSegments[11] = {"abcdef", "bc",  "abdeg",   "abcdg",  "bcfg", "acdfg",
                                   "acdefg", "abc", "abcdefg", "abcdfg", "g"};

struct Display {
  int w, h;
  double t;                                 // segment thickness
  double left, right, top, middle, bottom;  // centre lines of the segments
  double gap;                               // how far a segment's tip stays from a corner
};
// The tips stop half a pixel short of a corner, on pixel edges, so each step of the 45 degree
// cuts is one whole pixel and neighbouring segments part along a thin diagonal seam.
constexpr Display kSmallDisplay{15, 25, 3, 2.5, 12.5, 2.5, 12.5, 22.5, 0.5};
constexpr Display kBigDisplay{19, 35, 4, 3.0, 16.0, 3.0, 17.0, 32.0, 0.5};

// A segment with pointed ends cut at 45 degrees, from a to b along its centre line.
Shape segment(bool horizontal, double a, double b, double across, double t) {
  const double h = t / 2;
  std::vector<QPointF> p{{a, across}, {a + h, across - h}, {b - h, across - h},
                         {b, across}, {b - h, across + h}, {a + h, across + h}};
  if (!horizontal)
    for (QPointF& q : p) q = QPointF(q.y(), q.x());
  return polygon(p);
}

void displayDigit(Canvas& c, int value, bool big) {
  const Display& g = big ? kBigDisplay : kSmallDisplay;
  const std::string lit = kSegments[value];
  auto colour = [&](char s) { return lit.find(s) != std::string::npos ? kRed : kUnlit; };
  const double l = g.left + g.gap, r = g.right - g.gap;
  c.fill(segment(true, l, r, g.top, g.t), colour('a'));
  c.fill(segment(true, l, r, g.middle, g.t), colour('g'));
  c.fill(segment(true, l, r, g.bottom, g.t), colour('d'));
  c.fill(segment(false, g.top + g.gap, g.middle - g.gap, g.left, g.t), colour('f'));
  c.fill(segment(false, g.top + g.gap, g.middle - g.gap, g.right, g.t), colour('b'));
  c.fill(segment(false, g.middle + g.gap, g.bottom - g.gap, g.left, g.t), colour('e'));
  c.fill(segment(false, g.middle + g.gap, g.bottom - g.gap, g.right, g.t), colour('c'));
}

// ---------------------------------------------------------------------------------------
// Faces

enum class Mood { Happy, Surprised, Sad, Cool };

// The yellow head with a black outline one logical pixel wide.
void head(Canvas& c, double centre, double radius) {
  c.fill(disc(centre, centre, radius), kYellow);
  c.fill(ring(centre, centre, radius - 1, radius), kBlack);
}

// The eyes, brows and mouths are arcs of rings, bands and half ellipses whose sizes were
// chosen on the 1x grid, so that there each curve is a clean line one pixel wide and every
// part keeps a pixel of yellow between itself and the next.
void faceNormal(Canvas& c, Mood mood) {
  raised(c, 25, {kWhite, kWhite}, {kBlack, kBlack});
  const double o = 12.5;
  head(c, o, 8.9);
  switch (mood) {
    case Mood::Happy:
      for (double ex : {o - 3.5, o + 3.5})
        c.fill(ring(ex, 11.0, 1.1, 2.05) & rowsOf(0, 11.0), kBlack);
      c.fill(ring(o, 11.83, 5.4, 6.05) & rowsOf(14, 25), kBlack);
      break;
    case Mood::Surprised:
      for (double ex : {o - 3.5, o + 3.5}) {
        c.fill(ring(ex, 9.0, 1.1, 2.05) & rowsOf(0, 9.0), kBlack);
        c.fill(ellipse(ex, 11.5, 1.0, 1.5), kBlack);
      }
      c.fill(ring(o, 16.5, 1.45, 2.45), kBlack);
      break;
    case Mood::Sad:
      for (double ex : {o - 3.0, o + 3.0}) {
        c.fill(stroke({{ex - 1, 8.5}, {ex + 1, 10.5}}, 1.0), kBlack);
        c.fill(stroke({{ex + 1, 8.5}, {ex - 1, 10.5}}, 1.0), kBlack);
      }
      c.fill(ellipse(o, 17.0, 4.6, 4.0) & rowsOf(0, 17.0), kBlack);
      c.fill(box(11, 15, 14, 18) | disc(o, 18.0, 1.45), kRed);
      break;
    case Mood::Cool:
      // The beret sits on the crown, tilted down to the left over the white bevel.
      c.fill(ellipse(9.0, 4.3, 9.3, 2.9, -0.22) | ellipse(11.0, 1.0, 1.0, 0.9), kPurple);
      c.fill(box(5, 9, 20, 10), kBlack);
      c.fill(roundBox(6, 9, 12, 12, 0, 0, 1.6, 1.6) | roundBox(13, 9, 19, 12, 0, 0, 1.6, 1.6),
             kBlack);
      c.fill(box(8, 10, 9, 11) | box(15, 10, 16, 11), kWhite);
      c.fill(ellipse(o, 15.0, 5.6, 3.0) & rowsOf(15, 25), kBlack);
      c.fill(box(7, 14, 8, 15) | box(17, 14, 18, 15), kBlack);
      c.fill(ellipse(o, 15.0, 4.2, 2.2) & rowsOf(16, 25), kWhite);
      c.fill(stroke({{16.5, 16}, {20.5, 17.6}}, 1.6), kBrown);
      c.fill(stroke({{20.5, 17.6}, {21.2, 17.9}}, 1.6), kOrange);
      break;
  }
}

void faceBig(Canvas& c, Mood mood) {
  raised(c, 35, {kWhite, kWhite, kWhite}, {kBlack, kBlack, kBlack});
  const double o = 17.5;
  head(c, o, 12.5);
  switch (mood) {
    case Mood::Happy:
      for (double ex : {o - 5, o + 5}) c.fill(ring(ex, 16.0, 1.8, 2.8) & rowsOf(0, 16.0), kBlack);
      c.fill(ring(o, 16.0, 7.4, 8.4) & rowsOf(18, 35), kBlack);
      break;
    case Mood::Surprised:
      for (double ex : {o - 5, o + 5}) {
        c.fill(ring(ex, 12.0, 1.8, 2.8) & rowsOf(0, 12.0), kBlack);
        c.fill(ellipse(ex, 15.5, 1.45, 2.45), kBlack);
      }
      c.fill(ring(o, 23.5, 1.8, 3.3), kBlack);
      break;
    case Mood::Sad:
      for (double ex : {o - 5, o + 5}) {
        c.fill(stroke({{ex - 2, 11.5}, {ex + 2, 15.5}}, 1.4), kBlack);
        c.fill(stroke({{ex + 2, 11.5}, {ex - 2, 15.5}}, 1.4), kBlack);
      }
      c.fill(ellipse(o, 25.0, 6.6, 6.0) & rowsOf(0, 25.0), kBlack);
      c.fill(box(15, 22, 20, 26) | disc(o, 26.0, 2.05), kRed);
      break;
    case Mood::Cool:
      c.fill(ellipse(12.5, 6.0, 13.0, 4.0, -0.22) | ellipse(16.5, 1.2, 1.5, 1.2), kPurple);
      c.fill(box(6, 13, 29, 14), kBlack);
      for (double ex : {o - 5, o + 5}) c.fill(ellipse(ex, 13.5, 4.2, 3.2) & rowsOf(13, 35), kBlack);
      c.fill(box(10, 14, 12, 15) | box(20, 14, 22, 15), kWhite);
      c.fill(ellipse(o, 20.0, 7.8, 5.2) & rowsOf(20, 35), kBlack);
      c.fill(ellipse(o, 20.0, 6.4, 3.9) & rowsOf(21, 35), kWhite);
      c.fill(stroke({{23.5, 22.5}, {29.5, 25}}, 2.2), kBrown);
      c.fill(stroke({{29.5, 25}, {30.3, 25.3}}, 2.2), kOrange);
      break;
  }
}

// ---------------------------------------------------------------------------------------
// The knight icon: one shape on a 100 x 100 grid, set at each size's own resolution.

QPainterPath knightPath() {
  // Facing left.
  QPainterPath p;
  p.moveTo(30, 78);
  p.cubicTo(30, 68, 38, 60, 46, 54);  // front of the neck
  p.lineTo(38, 50);                   // throat to jaw
  p.cubicTo(32, 52, 26, 54, 22, 54);  // under the jaw
  p.cubicTo(16, 54, 12, 50, 14, 45);  // chin and muzzle
  p.lineTo(16, 40);
  p.cubicTo(22, 32, 30, 24, 40, 18);  // face up to the forehead
  p.lineTo(43, 5);                    // front ear
  p.lineTo(51, 16);
  p.lineTo(59, 4);  // back ear
  p.lineTo(63, 16);
  p.cubicTo(76, 22, 84, 38, 82, 56);  // back of the head and neck
  p.cubicTo(81, 64, 78, 72, 76, 78);
  p.closeSubpath();
  // Collar and base.
  p.addRoundedRect(QRectF(24, 76, 56, 8), 2, 2);
  QPainterPath base;
  base.moveTo(22, 84);
  base.lineTo(82, 84);
  base.lineTo(88, 94);
  base.lineTo(16, 94);
  base.closeSubpath();
  return p.united(base);
}

// The shadowed back of the neck, on the same grid.
QPainterPath knightShade() {
  QPainterPath shade;
  shade.moveTo(62, 16);
  shade.cubicTo(76, 22, 90, 38, 88, 56);
  shade.lineTo(84, 100);
  shade.lineTo(64, 100);
  shade.lineTo(66, 78);
  shade.cubicTo(70, 64, 72, 40, 58, 22);
  shade.closeSubpath();
  return shade;
}

// Up to 32 pixels: the shape set without antialiasing in the 16 colours of the window icon,
// then a one-pixel outline traced around it, so the edges stay crisp.
QImage crispKnight(int size) {
  auto mask = [size](const QPainterPath& path) {
    QImage m(size, size, QImage::Format_RGB32);
    m.fill(Qt::black);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.end();
    // A pixel belongs to the shape when the shape covers well over a third of it, so thin
    // parts such as the ears survive at 16 pixels.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) m.setPixel(x, y, qRed(m.pixel(x, y)) >= 100 ? ~0u : 0u);
    return m;
  };
  const QImage shape = mask(knightPath());
  const QImage shade = mask(knightShade());
  auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < size && y < size && (shape.pixel(x, y) & 0xFFFFFF) != 0;
  };
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!in(x, y)) continue;
      // Below 32 pixels an outline that also takes the corner neighbours eats the shape.
      bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
      if (size >= 32)
        for (int dy = -1; dy <= 1; dy += 2)
          for (int dx = -1; dx <= 1; dx += 2) edge = edge || !in(x + dx, y + dy);
      QRgb c = 0xFFFFFFFF;
      if (edge)
        c = 0xFF000000;
      else if ((shade.pixel(x, y) & 0xFFFFFF) != 0)
        c = 0xFFC0C0C0;
      img.setPixel(x, y, c);
    }
  // Eye, and where there is room the seam between collar and foot.
  const double s = size / 100.0;
  img.setPixel(static_cast<int>(38 * s), static_cast<int>(30 * s), 0xFF000000);
  if (size >= 32)
    for (int x = static_cast<int>(26 * s); x <= static_cast<int>(80 * s); ++x)
      if (in(x, static_cast<int>(84 * s))) img.setPixel(x, static_cast<int>(84 * s), 0xFF000000);
  return img;
}

QImage knight(int size) {
  if (size <= 32) return crispKnight(size);
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double s = size / 100.0;
  p.scale(s, s);
  const QPainterPath body = knightPath();
  const double outline = std::max(1.0, size / 24.0) / s;
  // Dark outline first, wide, then the white body inside it.
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawPath(body);
  // Shading: the back of the neck and the right of the base, clipped to the body.
  p.setClipPath(body);
  p.setBrush(QColor(0xA8, 0xA8, 0xA8));
  p.drawPath(knightShade());
  p.setBrush(QColor(0xD0, 0xD0, 0xD0));
  p.drawRect(QRectF(0, 88, 100, 12));
  p.setClipping(false);
  // Mane line, eye and nostril.
  p.setPen(
      QPen(QColor(0x60, 0x60, 0x60), std::max(1.0, size / 40.0) / s, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath mane;
  mane.moveTo(56, 20);
  mane.cubicTo(66, 30, 70, 48, 64, 70);
  p.drawPath(mane);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x20, 0x20));
  p.drawEllipse(QPointF(38, 28), 3.0, 3.0);
  p.drawEllipse(QPointF(19, 46), 2.0, 2.0);
  p.end();
  return img;
}

constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

// ---------------------------------------------------------------------------------------
// The picture list

struct Picture {
  QString key;
  int w, h;  // logical size
  QRgb background;
  std::function<void(Canvas&)> draw;
};

std::vector<Picture> allPictures() {
  std::vector<Picture> out;
  const char* const digitNames[10] = {"Zero", "One", "Two",   "Three", "Four",
                                      "Five", "Six", "Seven", "Eight", "Nine"};
  for (bool big : {false, true}) {
    const QString pre = big ? "Big" : "";
    const int cell = big ? 20 : 15, closed = big ? 19 : 15, dw = big ? 19 : 15, dh = big ? 35 : 25,
              face = big ? 35 : 25;
    auto add = [&](const QString& key, int w, int h, QRgb bg, std::function<void(Canvas&)> f) {
      out.push_back({pre + key, w, h, bg, std::move(f)});
    };
    add("Bomb", cell, cell, kLight, [big](Canvas& c) { bomb(c, big, false); });
    add("Button", closed, closed, kButtonFace, [big](Canvas& c) { closedCell(c, big); });
    for (int n = 0; n <= 8; ++n) {
      const int size = (!big && n == 2) ? 16 : cell;
      add(QString("Cell%1").arg(n), size, size, kLight,
          [big, n](Canvas& c) { numberCell(c, n, big); });
    }
    add("CellX", cell, cell, kLight, [big](Canvas& c) { cellX(c, big); });
    add("Explosion", cell, cell, kRed, [big](Canvas& c) { bomb(c, big, true); });
    add("Flag", closed, closed, big ? kButtonFace : kFlagFace, [big](Canvas& c) { flag(c, big); });
    add("QMark", closed, closed, kButtonFace, [big](Canvas& c) { qmark(c, big); });
    for (int d = 0; d <= 9; ++d)
      add(digitNames[d], dw, dh, kBlack, [big, d](Canvas& c) { displayDigit(c, d, big); });
    add("Minus", dw, dh, kBlack, [big](Canvas& c) { displayDigit(c, 10, big); });
    const std::pair<const char*, Mood> faces[] = {{"HappyFace", Mood::Happy},
                                                  {"SurprisedFace", Mood::Surprised},
                                                  {"SadFace", Mood::Sad},
                                                  {"CoolFace", Mood::Cool}};
    for (const auto& [name, mood] : faces)
      add(name, face, face, kLight, [big, mood](Canvas& c) {
        if (big)
          faceBig(c, mood);
        else
          faceNormal(c, mood);
      });
  }
  return out;
}

QImage render(const Picture& p, int k) {
  Canvas c(p.w, p.h, k, p.background);
  p.draw(c);
  return c.image();
}

QString scaleFolder(int k) {
  return k == 1 ? QString() : QString("%1x/").arg(k);
}

bool writeAll(const QString& folder) {
  QDir dir(folder);
  bool ok = dir.mkpath(".") && dir.mkpath("icons");
  for (int k : kScales) ok = ok && (k == 1 || dir.mkpath(QString("%1x").arg(k)));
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
  for (const Picture& p : allPictures())
    for (int k : kScales) save(render(p, k), scaleFolder(k) + p.key + ".png");
  save(knight(32), "Icon.png");
  for (int size : kIconSizes) save(knight(size), QString("icons/vorlund-%1.png").arg(size));
  return ok;
}

// ---------------------------------------------------------------------------------------
// Review aids

QImage enlarge(const QImage& img, int f) {
  return img.scaled(img.width() * f, img.height() * f, Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
}

// Every picture of scale k, enlarged so that a logical pixel is 6 x 6 on the sheet at every
// scale: at 3x each device pixel shows as 2 x 2.
bool writeSheet(const QString& file, int k) {
  const int f = 6 / k, colW = 35 * 6 + 20, rowH = 35 * 6 + 30, perRow = 10;
  struct Item {
    QString label;
    QImage image;
    int factor;
  };
  std::vector<Item> items;
  for (const Picture& p : allPictures())
    items.push_back({QString("%1 %2x%3").arg(p.key).arg(p.w * k).arg(p.h * k), render(p, k), f});
  if (k == 1)
    for (int size : kIconSizes)
      items.push_back({QString("icon %1").arg(size), knight(size),
                       size <= 32   ? 6
                       : size <= 64 ? 3
                                    : 1});
  const int rows = (static_cast<int>(items.size()) + perRow - 1) / perRow;
  QImage sheet(perRow * colW, rows * rowH, QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x60, 0x60));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 11));
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int x = (i % perRow) * colW + 10, y = (i / perRow) * rowH + 8;
    p.drawText(x, y + 12, items[i].label);
    p.drawImage(x, y + 18, enlarge(items[i].image, items[i].factor));
  }
  p.end();
  return sheet.save(file, "PNG");
}

// Lays out a small board the way the game draws it at scale k: pictures at k times their grid
// positions, later ones over the first line of earlier ones.
QImage mockBoard(bool big, int k) {
  std::map<QString, QImage> pic;
  for (const Picture& p : allPictures()) pic[p.key] = render(p, k);
  const QString pre = big ? "Big" : "";
  const int cell = big ? 19 : 15, digitW = big ? 19 : 15, counterH = big ? 35 : 25;
  const int faceW = big ? 35 : 25;
  const int cols = 9, rows = 9, left = 12, top = counterH + 24;
  const int w = left * 2 + cols * cell + 1, h = top + rows * cell + 13;
  QImage img(w * k, h * k, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  auto draw = [&](const QString& key, int x, int y) {
    p.drawImage(x * k, y * k, pic.at(pre + key));
  };
  draw("Zero", left, 10);
  draw("One", left + digitW, 10);
  draw("Seven", left + 2 * digitW, 10);
  draw("Minus", w - left - 3 * digitW, 10);
  draw("Four", w - left - 2 * digitW, 10);
  draw("Two", w - left - digitW, 10);
  draw("HappyFace", (w - faceW) / 2, 10);
  // Row by row as flood opening would leave it.
  const char* const layout[9] = {"000112B..", "0001F3...", "01122X...", "12F1.....", "F2111Q...",
                                 "12.......", ".3..E....", "45678....", "........."};
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const char ch = layout[r][c];
      const int x = left + c * cell, y = top + r * cell;
      if (ch >= '0' && ch <= '8')
        draw(QString("Cell%1").arg(ch), x, y);
      else if (ch == 'F')
        draw("Flag", x, y);
      else if (ch == 'Q')
        draw("QMark", x, y);
      else if (ch == 'B')
        draw("Bomb", x, y);
      else if (ch == 'E')
        draw("Explosion", x, y);
      else if (ch == 'X')
        draw("CellX", x, y);
      else
        draw("Button", x, y);
    }
  p.end();
  return img;
}

// Both sets side by side, enlarged 4 times at 1x, twice at 2x and not at all at 3x; the
// unenlarged boards are written beside it.
bool writeMock(const QString& file, int k) {
  const QImage a = mockBoard(false, k), b = mockBoard(true, k);
  const int f = std::max(1, 4 / k);
  QImage out((a.width() + b.width()) * f + 20, std::max(a.height(), b.height()) * f,
             QImage::Format_RGB32);
  out.fill(QColor(0x30, 0x60, 0x60));
  QPainter p(&out);
  p.drawImage(0, 0, enlarge(a, f));
  p.drawImage(a.width() * f + 20, 0, enlarge(b, f));
  p.end();
  const QString base = file.endsWith(".png") ? file.chopped(4) : file;
  return a.save(base + "-normal.png", "PNG") && b.save(base + "-big.png", "PNG") &&
         out.save(file, "PNG");
}

// One picture as letters, for checking the 1x pixel grid in a terminal.
bool writeText(const QString& key, int k) {
  const std::map<QRgb, char> letters{
      {kWhite, 'W'},   {kBlack, '#'},   {kLight, '.'},   {kButtonFace, ','}, {kFlagFace, ';'},
      {kMid, 'm'},     {kDark, 'd'},    {kRed, 'R'},     {kBlue, 'B'},       {kYellow, '-'},
      {kPurple, 'P'},  {kMaroon, 'M'},  {kBrown, 'b'},   {kOrange, 'o'},     {kUnlit, '_'},
      {0x4000FF, '1'}, {0x008000, '2'}, {0x004080, '4'}, {0x007E95, '6'},    {0xFF00FF, '8'}};
  for (const Picture& p : allPictures()) {
    if (p.key != key) continue;
    const QImage img = render(p, k);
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
  std::fprintf(stderr, "no picture %s\n", qPrintable(key));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool draws into images only; it needs no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  int k = 1;
  const int at = static_cast<int>(args.indexOf("--scale"));
  if (at > 0 && at + 1 < args.size()) {
    k = args[at + 1].toInt();
    args.remove(at, 2);
  }
  const bool scaleOk = k >= 1 && k <= 3;
  if (scaleOk && args.size() == 3 && args[1] == "--sheet") return writeSheet(args[2], k) ? 0 : 1;
  if (scaleOk && args.size() == 3 && args[1] == "--mock") return writeMock(args[2], k) ? 0 : 1;
  if (scaleOk && args.size() == 3 && args[1] == "--text") return writeText(args[2], k) ? 0 : 1;
  if (args.size() == 2 && !args[1].startsWith("--")) return writeAll(args[1]) ? 0 : 1;
  std::fprintf(stderr,
               "usage: drawsprites <folder>\n"
               "       drawsprites --sheet <file.png> [--scale 1|2|3]\n"
               "       drawsprites --mock <file.png> [--scale 1|2|3]\n"
               "       drawsprites --text <key> [--scale 1|2|3]\n");
  return 2;
}
