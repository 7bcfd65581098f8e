// Draws every picture of the game pixel by pixel and writes them as PNG files.
//
//   drawsprites <folder>          writes <folder>/<Key>.png, Icon.png and icons/vorlund-N.png
//   drawsprites --sheet <file>    writes all pictures enlarged with their keys, for review
//   drawsprites --mock <file>     writes a small mock board of both sets, for review
//
// Pixel art is set directly so every picture keeps its exact size and colours; only the
// desktop icons are painted with antialiasing.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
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
constexpr QRgb kBrown = 0x804000;
constexpr QRgb kOrange = 0xFF8040;
// Unlit display segments: a glimmer of red so the display reads as a real one.
constexpr QRgb kUnlit = 0x2C0000;

class Canvas {
 public:
  Canvas(int w, int h, QRgb fill) : img_(w, h, QImage::Format_RGB32) {
    img_.fill(fill | 0xFF000000);
  }

  int width() const { return img_.width(); }
  int height() const { return img_.height(); }
  const QImage& image() const { return img_; }

  void set(int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) img_.setPixel(x, y, c | 0xFF000000);
  }
  QRgb get(int x, int y) const { return img_.pixel(x, y) & 0xFFFFFF; }
  void rect(int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) set(i, j, c);
  }

  // Stamps a pattern: '.' and ' ' leave the pixel alone, other characters map to colours.
  void stamp(int x, int y, std::initializer_list<std::string_view> rows,
             const std::map<char, QRgb>& colours) {
    int j = 0;
    for (std::string_view row : rows) {
      for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        auto it = colours.find(row[i]);
        if (it != colours.end()) set(x + i, y + j, it->second);
      }
      ++j;
    }
  }

 private:
  QImage img_;
};

using Pattern = std::initializer_list<std::string_view>;

// ---------------------------------------------------------------------------------------
// Raised squares

// Normal closed cell: white top-left, grey then black bottom-right, one pixel each.
Canvas raisedNormal(QRgb face) {
  Canvas c(15, 15, face);
  for (int i = 0; i < 15; ++i) {
    c.set(i, 0, kWhite);
    c.set(0, i, kWhite);
  }
  for (int i = 1; i < 15; ++i) {
    c.set(i, 13, kDark);
    c.set(13, i, kDark);
  }
  for (int i = 0; i < 15; ++i) {
    c.set(i, 14, kBlack);
    c.set(14, i, kBlack);
  }
  return c;
}

// Big closed cell: white and light grey top-left; grey ramp to black bottom-right.
Canvas raisedBig(QRgb face) {
  const int n = 19;
  Canvas c(n, n, face);
  const QRgb topLeft[] = {kWhite, kLight};
  const QRgb bottomRight[] = {kBlack, kDark, kMid};  // outermost first
  for (int k = 0; k < 2; ++k)
    for (int i = k; i < n - k; ++i) {
      c.set(i, k, topLeft[k]);
      c.set(k, i, topLeft[k]);
    }
  for (int k = 0; k < 3; ++k)
    for (int i = k; i < n; ++i) {
      c.set(i, n - 1 - k, bottomRight[k]);
      c.set(n - 1 - k, i, bottomRight[k]);
    }
  return c;
}

// Face button: light grey, white top-left and black bottom-right bevel of width bw.
Canvas faceButton(int n, int bw) {
  Canvas c(n, n, kLight);
  for (int k = 0; k < bw; ++k) {
    for (int i = 0; i < n - 1 - k; ++i) {
      c.set(i, k, kWhite);
      c.set(k, i, kWhite);
    }
    for (int i = k; i < n; ++i) {
      c.set(i, n - 1 - k, kBlack);
      c.set(n - 1 - k, i, kBlack);
    }
  }
  return c;
}

// ---------------------------------------------------------------------------------------
// Opened cells

// Normal opened cell, 15 x 15 (16 x 16 for the "2"). Each edge is dotted; the right and
// bottom dots sit between the left and top dots of the next cell, so two opened cells
// side by side show one even checkered seam. The 16th line of the "2" repeats the first
// line of the neighbour it covers.
Canvas openedNormal(int n) {
  Canvas c(n, n, kLight);
  for (int i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      c.set(i, 0, kDark);
      c.set(0, i, kDark);
    } else {
      c.set(i, 14, kDark);
      c.set(14, i, kDark);
    }
    if (n > 15 && i % 2 == 0) {
      c.set(i, 15, kDark);
      c.set(15, i, kDark);
    }
  }
  return c;
}

// Big opened cell, 20 x 20 on a 19 pixel grid: the last line lies on the neighbour's first,
// so both edges carry the same 2-pixel dashes and neighbours share one edge line.
Canvas openedBig() {
  Canvas c(20, 20, kLight);
  for (int i = 0; i < 20; ++i) {
    if ((i / 2) % 2 == 0) {
      c.set(i, 0, kDark);
      c.set(0, i, kDark);
      c.set(i, 19, kDark);
      c.set(19, i, kDark);
    }
  }
  return c;
}

// ---------------------------------------------------------------------------------------
// Numbers on opened cells

const Pattern kSmallDigits[9] = {
    {},
    {"...##..", "..###..", ".####..", "...##..", "...##..", "...##..", "...##..", ".######",
     ".######"},
    {".#####.", "##...##", ".....##", "....##.", "...##..", "..##...", ".##....", "#######",
     "#######"},
    {"######.", ".....##", ".....##", "..####.", "..####.", ".....##", ".....##", ".....##",
     "######."},
    {"##...##", "##...##", "##...##", "##...##", "#######", "#######", ".....##", ".....##",
     ".....##"},
    {"#######", "##.....", "##.....", "######.", ".....##", ".....##", ".....##", "##...##",
     ".#####."},
    {"..####.", ".##....", "##.....", "######.", "##...##", "##...##", "##...##", "##...##",
     ".#####."},
    {"#######", "#######", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
     "..##..."},
    {".#####.", "##...##", "##...##", ".#####.", "##...##", "##...##", "##...##", "##...##",
     ".#####."},
};

const Pattern kBigDigits[9] = {
    {},
    {"....###...", "...####...", "..#####...", "....###...", "....###...", "....###...",
     "....###...", "....###...", "....###...", "....###...", "..#######.", "..#######."},
    {".########.", "###....###", ".......###", ".......###", "......###.", "....####..",
     "..####....", ".###......", "###.......", "###.......", "##########", "##########"},
    {"#########.", ".......###", ".......###", ".......###", "...######.", "...######.",
     ".......###", ".......###", ".......###", ".......###", "#########.", "########.."},
    {"###....###", "###....###", "###....###", "###....###", "###....###", "##########",
     "##########", ".......###", ".......###", ".......###", ".......###", ".......###"},
    {"##########", "##########", "###.......", "###.......", "#########.", "##########",
     ".......###", ".......###", ".......###", "###....###", "##########", ".########."},
    {"..#######.", ".###......", "###.......", "###.......", "#########.", "##########",
     "###....###", "###....###", "###....###", "###....###", "##########", ".########."},
    {"##########", "##########", ".......###", "......###.", "......###.", ".....###..",
     ".....###..", "....###...", "....###...", "...###....", "...###....", "...###...."},
    {".########.", "###....###", "###....###", "###....###", ".########.", ".########.",
     "###....###", "###....###", "###....###", "###....###", "##########", ".########."},
};

const QRgb kNumberColours[9] = {0,        0x4000FF, 0x008000, 0xFF0000, 0x004080,
                                0x800000, 0x007E95, 0x000000, 0xFF00FF};

Canvas numberCell(int k, bool big) {
  Canvas c = big ? openedBig() : openedNormal(k == 2 ? 16 : 15);
  if (k == 0) return c;
  const int x0 = big ? 5 : 4, y0 = big ? 4 : 3;
  const Pattern& glyph = big ? kBigDigits[k] : kSmallDigits[k];
  if (k == 5) {
    // The maroon five carries a brown shadow to its lower right.
    c.stamp(x0 + 1, y0 + 1, glyph, {{'#', kBrown}});
  }
  c.stamp(x0, y0, glyph, {{'#', kNumberColours[k]}});
  return c;
}

// ---------------------------------------------------------------------------------------
// Mine, explosion, wrong flag

// A mine around (cx, cy): a disc, four straight spikes, four diagonal spikes and a glint.
// Coordinates are pixel centres, so a half-integer centre gives an even-sized mine.
void drawMine(Canvas& c, double cx, double cy, double r, double spike, double diag,
              double spikeHalf, int glintX, int glintY, int glintSize) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double dx = x - cx, dy = y - cy;
      const double ax = std::abs(dx), ay = std::abs(dy);
      const bool disc = dx * dx + dy * dy <= r * r;
      const bool straight = (ax <= spikeHalf && ay <= spike) || (ay <= spikeHalf && ax <= spike);
      const bool diagonal = std::abs(ax - ay) <= spikeHalf && std::max(ax, ay) <= diag;
      if (disc || straight || diagonal) c.set(x, y, kBlack);
    }
  c.rect(glintX, glintY, glintSize, glintSize, kWhite);
}

Canvas bomb(bool big, bool exploded) {
  Canvas c = exploded ? Canvas(big ? 20 : 15, big ? 20 : 15, kRed)
                      : (big ? openedBig() : openedNormal(15));
  if (big)
    drawMine(c, 9.5, 9.5, 4.8, 7.5, 5.0, 0.5, 7, 7, 2);
  else
    drawMine(c, 7, 7, 3.7, 5, 4, 0, 5, 5, 2);
  return c;
}

Canvas cellX(bool big) {
  Canvas c = big ? openedBig() : openedNormal(15);
  const int lo = big ? 3 : 2, hi = big ? 16 : 12;
  for (int y = lo; y <= hi; ++y)
    for (int x = lo; x <= hi; ++x)
      if (std::abs(x - y) <= 1 || std::abs(x + y - (lo + hi)) <= 1) c.set(x, y, kRed);
  return c;
}

// ---------------------------------------------------------------------------------------
// Marks on closed cells

Canvas flag(bool big) {
  const std::map<char, QRgb> colours{{'R', kRed}, {'#', kBlack}};
  if (!big) {
    Canvas c = raisedNormal(kFlagFace);
    c.stamp(1, 2,
            {".....", "....RR#", "..RRRR#", ".RRRRR#", "..RRRR#", "....RR#", "......#", "......#",
             "....#####", "..#########"},
            colours);
    return c;
  }
  Canvas c = raisedBig(kButtonFace);
  c.stamp(2, 3,
          {"....RRR##", "..RRRRR##", ".RRRRRR##", ".RRRRRR##", "..RRRRR##", "....RRR##",
           ".......##", ".......##", ".......##", ".....######", "...##########", "...##########"},
          colours);
  return c;
}

Canvas qmark(bool big) {
  const std::map<char, QRgb> colours{{'#', kBlue}};
  if (!big) {
    Canvas c = raisedNormal(kButtonFace);
    c.stamp(4, 2,
            {".####.", "##..##", "##..##", "....##", "...##.", "..##..", "..##..", "......",
             "..##..", "..##.."},
            colours);
    return c;
  }
  Canvas c = raisedBig(kButtonFace);
  c.stamp(5, 2,
          {"..####..", ".######.", "###..###", "###..###", ".....###", "....###.", "...###..",
           "...###..", "...###..", "........", "...###..", "...###..", "...###.."},
          colours);
  return c;
}

// ---------------------------------------------------------------------------------------
// Seven-segment digits

// Segments a b c d e f g, as in the usual display lettering.
const char* const kSegments[11] = {"abcdef", "bc",  "abdeg",   "abcdg",  "bcfg", "acdfg",
                                   "acdefg", "abc", "abcdefg", "abcdfg", "g"};

struct DisplayGeometry {
  int w, h, thickness;
  double left, right, top, middle, bottom;  // centre lines of the segments
  double gap;                               // how far segment ends stay from a corner
};

// One segment: a bar of the given thickness along a centre line, its ends cut at 45 degrees
// so neighbouring segments meet at a mitre with a dark seam between them.
void drawSegment(Canvas& c, bool horizontal, double along0, double along1, double across,
                 int thickness, QRgb colour) {
  for (int t = 0; t < thickness; ++t) {
    const double off = t - (thickness - 1) / 2.0;
    const int line = static_cast<int>(std::lround(across + off - 0.0001));
    const double inset = std::abs(off);
    for (int a = static_cast<int>(along0); a <= static_cast<int>(along1) + 1; ++a) {
      if (a - along0 < inset || along1 - a < inset) continue;
      if (horizontal)
        c.set(a, line, colour);
      else
        c.set(line, a, colour);
    }
  }
}

Canvas displayDigit(int value, bool big) {
  const DisplayGeometry g = big ? DisplayGeometry{19, 35, 4, 2.5, 15.5, 2.5, 16.5, 30.5, 1.0}
                                : DisplayGeometry{15, 25, 3, 2.0, 12.0, 2.0, 12.0, 22.0, 1.0};
  Canvas c(g.w, g.h, kBlack);
  const std::string_view lit = kSegments[value];
  auto colour = [&](char s) { return lit.find(s) != std::string_view::npos ? kRed : kUnlit; };
  const double l = g.left + g.gap, r = g.right - g.gap;
  drawSegment(c, true, l, r, g.top, g.thickness, colour('a'));
  drawSegment(c, true, l, r, g.middle, g.thickness, colour('g'));
  drawSegment(c, true, l, r, g.bottom, g.thickness, colour('d'));
  drawSegment(c, false, g.top + g.gap, g.middle - g.gap, g.left, g.thickness, colour('f'));
  drawSegment(c, false, g.top + g.gap, g.middle - g.gap, g.right, g.thickness, colour('b'));
  drawSegment(c, false, g.middle + g.gap, g.bottom - g.gap, g.left, g.thickness, colour('e'));
  drawSegment(c, false, g.middle + g.gap, g.bottom - g.gap, g.right, g.thickness, colour('c'));
  return c;
}

// ---------------------------------------------------------------------------------------
// Faces

enum class Mood { Happy, Surprised, Sad, Cool };

// The yellow disc with a black outline, centred in the button.
void drawHead(Canvas& c, double cx, double cy, double r) {
  auto inside = [&](int x, int y) {
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
  };
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (!inside(x, y)) continue;
      const bool edge =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      c.set(x, y, edge ? kBlack : kYellow);
    }
}

// A beret: a tilted ellipse of purple with a darker rim and a little stalk on top.
void drawBeret(Canvas& c, double cx, double cy, double a, double b, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  auto inside = [&](int x, int y) {
    const double dx = x - cx, dy = y - cy;
    const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
    return (u * u) / (a * a) + (v * v) / (b * b) <= 1.0;
  };
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (!inside(x, y)) continue;
      const bool rim = !inside(x, y + 1) || !inside(x + 1, y + 1);
      c.set(x, y, rim ? 0x4A004A : kPurple);
    }
}

Canvas faceNormal(Mood mood) {
  Canvas c = faceButton(25, 2);
  drawHead(c, 12, 12, 8.9);
  const std::map<char, QRgb> ink{{'#', kBlack},  {'w', kWhite},  {'R', kRed},    {'b', kBrown},
                                 {'o', kOrange}, {'y', kYellow}, {'r', 0x600000}};
  switch (mood) {
    case Mood::Happy:
      c.stamp(7, 9, {".##.....##.", "#..#...#..#"}, ink);
      c.stamp(7, 14, {"#.........#", ".#.......#.", "..##...##..", "....###...."}, ink);
      break;
    case Mood::Surprised:
      c.stamp(7, 6, {".##.....##.", "#..#...#..#"}, ink);
      c.stamp(8, 9, {"##.....##", "##.....##"}, ink);
      c.stamp(10, 14, {".###.", "#...#", "#...#", "#...#", ".###."}, ink);
      break;
    case Mood::Sad:
      c.stamp(8, 8, {"#.#...#.#", ".#.....#.", "#.#...#.#"}, ink);
      c.stamp(8, 14, {"..#####..", ".#rrrrr#.", "#rrRRRrr#", "#.rRRRr.#", "...RRR...", "....R...."},
              ink);
      break;
    case Mood::Cool:
      c.stamp(5, 8, {"###############", ".#####...#####.", "..###.....###.."}, ink);
      c.set(7, 9, kWhite);
      c.set(15, 9, kWhite);
      c.stamp(7, 14, {"#.........#", ".#########.", ".#wwwwwww#.", "..#######.."}, ink);
      c.stamp(16, 15, {".bbb.", "..bbbbo", "....bbo"}, ink);
      drawBeret(c, 7.5, 4.6, 9.2, 3.4, -0.42);
      c.stamp(11, 0, {".#", "##"}, {{'#', 0x4A004A}});
      break;
  }
  return c;
}

Canvas faceBig(Mood mood) {
  Canvas c = faceButton(35, 3);
  drawHead(c, 17, 17, 12.6);
  const std::map<char, QRgb> ink{{'#', kBlack}, {'w', kWhite},  {'R', kRed},    {'r', 0xB00000},
                                 {'b', kBrown}, {'o', kOrange}, {'m', 0x600000}};
  switch (mood) {
    case Mood::Happy:
      c.stamp(10, 12, {"..###.....###..", ".#...#...#...#.", "#.....#.#.....#"}, ink);
      c.stamp(9, 20,
              {"#...............#", "##.............##", ".##...........##.", "..###.......###..",
               "....#########...."},
              ink);
      break;
    case Mood::Surprised:
      c.stamp(10, 8, {"..###.....###..", ".#...#...#...#.", "#.....#.#.....#"}, ink);
      c.stamp(11, 12, {".##.......##.", "####.....####", "####.....####", ".##.......##."}, ink);
      c.stamp(14, 20, {"..###..", ".#####.", "##...##", "##...##", "##...##", ".#####.", "..###.."},
              ink);
      break;
    case Mood::Sad:
      c.stamp(10, 11,
              {"##...##.##...##", ".##.##...##.##.", "..###.....###..", ".##.##...##.##.",
               "##...##.##...##"},
              ink);
      c.stamp(12, 20,
              {"...#####...", ".##mmmmm##.", "#mmmRRRmmm#", "#mmRRRRRmm#", "#.mRRrRRm.#",
               "#..RRrRR..#", "...RRrRR...", "....RRR...."},
              ink);
      break;
    case Mood::Cool:
      c.stamp(7, 12,
              {"#####################", ".########...########.", "..#######...#######..",
               "...#####.....#####..."},
              ink);
      c.rect(10, 13, 2, 1, kWhite);
      c.rect(21, 13, 2, 1, kWhite);
      c.stamp(10, 20,
              {"##...........##", ".#############.", ".#wwwwwwwwwww#.", "..#wwwwwwwww#..",
               "...#########..."},
              ink);
      c.stamp(22, 21, {".bbbb.", "..bbbbbo", "...bbbbbo", ".....bbbo"}, ink);
      drawBeret(c, 10.5, 6.3, 13.0, 4.6, -0.42);
      c.stamp(16, 0, {".##", "###"}, {{'#', 0x4A004A}});
      break;
  }
  return c;
}

// ---------------------------------------------------------------------------------------
// The knight icon, painted as a shape so every size is drawn at its own resolution.

QPainterPath knightPath() {
  // Facing left on a 100 x 100 grid.
  QPainterPath p;
  p.moveTo(30, 78);
  p.cubicTo(30, 68, 38, 60, 46, 54);  // front of the neck
  p.lineTo(38, 50);                   // throat to jaw
  p.cubicTo(32, 52, 26, 54, 22, 54);  // under the jaw
  p.cubicTo(16, 54, 12, 50, 14, 45);  // chin and muzzle
  p.lineTo(16, 40);
  p.cubicTo(22, 32, 30, 24, 40, 18);  // face up to the forehead
  p.lineTo(44, 8);                    // front ear
  p.lineTo(51, 18);
  p.lineTo(58, 6);  // back ear
  p.lineTo(62, 16);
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

// At 16 pixels a painted shape turns to mush, so the smallest knight is set by hand.
QImage smallKnight() {
  Canvas c(16, 16, 0);
  c.stamp(0, 0,
          {"......K.K.......", ".....KWKWK......", "....KWWWWWK.....", "...KWKWWWWGK....",
           "..KWWWKWWWWGK...", ".KWWWWWWWWWGK...", "KWWWWWWWWWWWGK..", "KWWWKKWWWWWWGK..",
           ".KKK.KWWWWWWGK..", "....KWWWWWWGGK..", "....KWWWWWWWGK..", "...KWWWWWWWWGK..",
           "..KKKKKKKKKKKKK.", "..KWWWWWWWWWGK..", ".KWWWWWWWWWWWGK.", ".KKKKKKKKKKKKKK."},
          {{'K', 0x202020}, {'W', kWhite}, {'G', 0xA8A8A8}});
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (c.get(x, y) != 0) img.setPixel(x, y, c.image().pixel(x, y));
  return img;
}

// Small sizes: the shape set without antialiasing, then a one-pixel outline traced around it,
// so the edges stay crisp.
QImage crispKnight(int size) {
  auto mask = [size](const QPainterPath& path) {
    QImage m(size, size, QImage::Format_RGB32);
    m.fill(Qt::black);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    return m;
  };
  const QPainterPath body = knightPath();
  const QImage shape = mask(body);
  const QImage shade = mask(knightShade());
  auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < size && y < size && (shape.pixel(x, y) & 0xFFFFFF) != 0;
  };
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!in(x, y)) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) edge = edge || !in(x + dx, y + dy);
      QRgb c = 0xFFFFFFFF;
      if (edge)
        c = 0xFF202020;
      else if ((shade.pixel(x, y) & 0xFFFFFF) != 0)
        c = 0xFFA8A8A8;
      img.setPixel(x, y, c);
    }
  // Eye, mouth line and the seam between collar and foot.
  const double s = size / 100.0;
  img.setPixel(static_cast<int>(42 * s), static_cast<int>(30 * s), 0xFF202020);
  for (int x = static_cast<int>(26 * s); x <= static_cast<int>(80 * s); ++x)
    if (in(x, static_cast<int>(84 * s))) img.setPixel(x, static_cast<int>(84 * s), 0xFF202020);
  return img;
}

QImage knight(int size) {
  if (size == 16) return smallKnight();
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
  if (size >= 32) {
    QPainterPath mane;
    mane.moveTo(56, 20);
    mane.cubicTo(66, 30, 70, 48, 64, 70);
    p.drawPath(mane);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x20, 0x20));
  const double eye = std::max(1.2 / s, 6.0);
  p.drawEllipse(QPointF(38, 28), eye / 2, eye / 2);
  if (size >= 48) p.drawEllipse(QPointF(19, 46), 2.0, 2.0);
  p.end();
  return img;
}

// ---------------------------------------------------------------------------------------

struct Picture {
  QString key;
  QImage image;
};

std::vector<Picture> allPictures() {
  std::vector<Picture> out;
  const char* const digitNames[10] = {"Zero", "One", "Two",   "Three", "Four",
                                      "Five", "Six", "Seven", "Eight", "Nine"};
  for (bool big : {false, true}) {
    const QString pre = big ? "Big" : "";
    auto add = [&](const QString& key, const Canvas& c) { out.push_back({pre + key, c.image()}); };
    add("Bomb", bomb(big, false));
    add("Button", big ? raisedBig(kButtonFace) : raisedNormal(kButtonFace));
    for (int k = 0; k <= 8; ++k) add(QString("Cell%1").arg(k), numberCell(k, big));
    add("CellX", cellX(big));
    add("Explosion", bomb(big, true));
    add("Flag", flag(big));
    add("QMark", qmark(big));
    for (int d = 0; d <= 9; ++d) add(digitNames[d], displayDigit(d, big));
    add("Minus", displayDigit(10, big));
    const std::pair<const char*, Mood> faces[] = {{"HappyFace", Mood::Happy},
                                                  {"SurprisedFace", Mood::Surprised},
                                                  {"SadFace", Mood::Sad},
                                                  {"CoolFace", Mood::Cool}};
    for (const auto& [name, mood] : faces) add(name, big ? faceBig(mood) : faceNormal(mood));
  }
  return out;
}

bool writeAll(const QString& folder) {
  QDir dir(folder);
  if (!dir.mkpath(".") || !dir.mkpath("icons")) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
    return false;
  }
  bool ok = true;
  auto save = [&](const QImage& img, const QString& name) {
    if (!img.save(dir.filePath(name), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
      ok = false;
    }
  };
  for (const Picture& p : allPictures()) save(p.image, p.key + ".png");
  save(knight(32), "Icon.png");
  for (int size : {16, 32, 48, 64, 128})
    save(knight(size), QString("icons/vorlund-%1.png").arg(size));
  return ok;
}

QImage enlarge(const QImage& img, int f) {
  return img.scaled(img.width() * f, img.height() * f, Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
}

bool writeSheet(const QString& file) {
  const int f = 6, colW = 35 * f + 20, rowH = 35 * f + 30, perRow = 10;
  std::vector<Picture> pics = allPictures();
  for (int size : {16, 32, 48, 64, 128})
    pics.push_back({QString("icon %1").arg(size), knight(size)});
  const int rows = (static_cast<int>(pics.size()) + perRow - 1) / perRow;
  QImage sheet(perRow * colW, rows * rowH, QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x60, 0x60));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 11));
  for (int i = 0; i < static_cast<int>(pics.size()); ++i) {
    const int x = (i % perRow) * colW + 10, y = (i / perRow) * rowH + 8;
    const QImage& img = pics[i].image;
    const int factor = img.width() <= 35 ? f : (img.width() <= 64 ? 3 : 1);
    p.drawText(x, y + 12, QString("%1 %2x%3").arg(pics[i].key).arg(img.width()).arg(img.height()));
    p.drawImage(x, y + 18, enlarge(img, factor));
  }
  p.end();
  return sheet.save(file, "PNG");
}

// Lays out a small board the way the game draws it: pictures at grid positions, later ones
// over the first line of earlier ones.
QImage mockBoard(bool big) {
  std::map<QString, QImage> pic;
  for (const Picture& p : allPictures()) pic[p.key] = p.image;
  const QString pre = big ? "Big" : "";
  const int cell = big ? 19 : 15, digitW = big ? 19 : 15, counterH = big ? 35 : 25;
  const int faceW = big ? 35 : 25;
  const int cols = 9, rows = 9, left = 12, top = counterH + 24;
  QImage img(left * 2 + cols * cell, top + rows * cell + 12, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  auto draw = [&](const QString& key, int x, int y) { p.drawImage(x, y, pic.at(pre + key)); };
  draw("Zero", left, 10);
  draw("One", left + digitW, 10);
  draw("Seven", left + 2 * digitW, 10);
  draw("Minus", img.width() - left - 3 * digitW, 10);
  draw("Four", img.width() - left - 2 * digitW, 10);
  draw("Two", img.width() - left - digitW, 10);
  draw("HappyFace", (img.width() - faceW) / 2, 10);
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

bool writeMock(const QString& file) {
  const QImage a = mockBoard(false), b = mockBoard(true);
  const int f = 4;
  QImage out((a.width() + b.width()) * f + 20, std::max(a.height(), b.height()) * f,
             QImage::Format_RGB32);
  out.fill(QColor(0x30, 0x60, 0x60));
  QPainter p(&out);
  p.drawImage(0, 0, enlarge(a, f));
  p.drawImage(a.width() * f + 20, 0, enlarge(b, f));
  p.end();
  // Also keep the unscaled boards beside it, to judge the real size.
  const QString base = file.chopped(file.endsWith(".png") ? 4 : 0);
  a.save(base + "-normal-1x.png", "PNG");
  b.save(base + "-big-1x.png", "PNG");
  return out.save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // The tool draws into images only; it needs no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == "--sheet") return writeSheet(args[2]) ? 0 : 1;
  if (args.size() == 3 && args[1] == "--mock") return writeMock(args[2]) ? 0 : 1;
  if (args.size() == 2 && !args[1].startsWith("--")) return writeAll(args[1]) ? 0 : 1;
  std::fprintf(stderr, "usage: drawsprites <folder> | --sheet <file.png> | --mock <file.png>\n");
  return 2;
}
