// Every picture, described once in the game's pixels and drawn for whatever device size it is asked
// for. Three kinds of measure keep it crisp at any ratio:
// - lines along an edge (bevels, the opened cells' dotted edges) are counted in device lines from
//   that edge, each line(w) wide, so they are the same in every box and the device pixel that a
//   box has more or less than its neighbour goes to the flat face between them;
// - straight strokes of the figures start on a device pixel edge and are line(w) wide, so every
//   stroke of a digit has one weight;
// - curves are drawn from their geometry at the ratio, a device pixel at a time.
// At ratio 1 these give the hand-set pixel art; where a curve's 1x pixels were chosen by hand, the
// description says so beside the geometry (atOne).

#include "pictures/Descriptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace vorlund::pictures {

namespace {

constexpr uint32_t Opaque(uint32_t rgb) {
  return 0xFF000000u | rgb;
}

constexpr uint32_t White = Opaque(0xFFFFFF);
constexpr uint32_t Black = Opaque(0x000000);
constexpr uint32_t Light = Opaque(0xC0C0C0);
constexpr uint32_t ButtonFace = Opaque(0xB7B7B7);
constexpr uint32_t FlagFace = Opaque(0xACACAC);
constexpr uint32_t Mid = Opaque(0xA2A2A2);
constexpr uint32_t Dark = Opaque(0x808080);
constexpr uint32_t Red = Opaque(0xFF0000);
constexpr uint32_t Blue = Opaque(0x0000FF);
constexpr uint32_t Yellow = Opaque(0xFFFF00);
constexpr uint32_t Purple = Opaque(0x800080);
constexpr uint32_t Maroon = Opaque(0x800000);
constexpr uint32_t Brown = Opaque(0x804000);
constexpr uint32_t Orange = Opaque(0xFF8040);
// Unlit display segments: a glimmer of red so the display reads as a real one.
constexpr uint32_t Unlit = Opaque(0x2C0000);

constexpr double Beyond = 1e6;

// ---- raised squares -------------------------------------------------------------------------

// A run of lines of one colour along an edge, `width` logical pixels across.
struct Band {
  uint32_t colour;
  double width;
};

// Bands along the top and left edge, then along the bottom and right, outermost first, each
// drawn device line by device line: the j-th line from the top stops where the j-th line from the
// right begins, so every corner steps diagonally by one device pixel. Returns the device widths of
// both sides.
std::pair<int, int> Raised(Canvas& c, std::initializer_list<Band> nearBands,
                           std::initializer_list<Band> farBands) {
  const int w = c.width(), h = c.height();
  int n = 0;
  for (const Band& b : nearBands)
    for (int lines = c.lineWidth(b.width); lines > 0; --lines, ++n) {
      c.rect(n, n, w - 1 - n, n + 1, b.colour);
      c.rect(n, n, n + 1, h - 1 - n, b.colour);
    }
  int f = 0;
  for (const Band& b : farBands)
    for (int lines = c.lineWidth(b.width); lines > 0; --lines, ++f) {
      c.rect(f, h - 1 - f, w - f, h - f, b.colour);
      c.rect(w - 1 - f, f, w - f, h - f, b.colour);
    }
  return {n, f};
}

// Closed cells: one white and two dark lines in the normal set; the big set adds a light grey
// line inside the white and a mid grey one inside the dark grey.
std::pair<int, int> ClosedCell(Canvas& c, bool big, uint32_t face) {
  c.fill(face);
  if (big) return Raised(c, {{White, 1}, {Light, 1}}, {{Black, 1}, {Dark, 1}, {Mid, 1}});
  return Raised(c, {{White, 1}}, {{Black, 1}, {Dark, 1}});
}

// ---- opened cells ---------------------------------------------------------------------------

// Where a dot or dash starting at logical i along an edge of a cell `pitch` logical pixels wide
// begins, in device pixels from the cell's start, for a cell `box` device pixels wide (its grid
// box, without the line it reaches over its neighbour with). The dot in the far corner keeps to
// the far end, every other one to the near end, so the pixel a box has more or less than its
// neighbour falls between the last two, right of the figures, and the dots are the same in every
// cell.
int Along(const Canvas& c, int i, int pitch, int box, bool rows) {
  const int l = c.lineWidth(1);
  if (i >= pitch) return box + (i - pitch) * l;  // on the line over the neighbour
  if (i == pitch - 1) return box - l;
  return rows ? c.edgeX(i) : c.edgeY(i);
}

// Normal opened cell, 15 x 15 (16 x 16 for the "2"). Each edge is dotted; the right and bottom
// dots sit between the left and top dots of the next cell, so two opened cells side by side show
// one even checkered seam. The 16th line of the "2" repeats the first line of the neighbour it
// covers.
void OpenedNormal(Canvas& c, int n) {
  const int l = c.lineWidth(1), over = (n - 15) * l;
  auto dots = [&](bool rows, int across0, int parity) {
    const int box = (rows ? c.width() : c.height()) - over;
    for (int i = parity; i < n; i += 2) {
      const int along0 = Along(c, i, 15, box, rows);
      if (rows)
        c.rect(along0, across0, along0 + l, across0 + l, Dark);
      else
        c.rect(across0, along0, across0 + l, along0 + l, Dark);
    }
  };
  for (bool rows : {true, false}) {
    const int far = (rows ? c.height() : c.width()) - over;
    dots(rows, 0, 0);
    dots(rows, far - l, 1);
    if (n > 15) dots(rows, far, 0);
  }
}

// Big opened cell, 20 x 20 on a 19 pixel grid: the last line lies on the neighbour's first, so
// both edges carry the same 2-pixel dashes and neighbours share one edge line.
void OpenedBig(Canvas& c) {
  const int l = c.lineWidth(1), dash = c.lineWidth(2);
  for (int i = 0; i < 20; i += 4) {
    const int x = Along(c, i, 19, c.width() - l, true);
    const int y = Along(c, i, 19, c.height() - l, false);
    c.rect(x, 0, x + dash, l, Dark);
    c.rect(0, y, l, y + dash, Dark);
    c.rect(x, c.height() - l, x + dash, c.height(), Dark);
    c.rect(c.width() - l, y, c.width(), y + dash, Dark);
  }
}

void Opened(Canvas& c, bool big, int n = 15) {
  c.fill(Light);
  if (big)
    OpenedBig(c);
  else
    OpenedNormal(c, n);
}

// ---- numbers on opened cells ----------------------------------------------------------------

// A bold digit in a w x h box: every stroke, straight or curved, has the weight s. The middle bar
// spans rows mid to mid + s; outer corners are rounded with radius r, which on the 1x grid only
// trims the corner pixels and at larger sizes makes the bowls round, each inner curve concentric
// with its outer one so the stroke keeps its weight around it.
struct Glyph {
  double w, h, s, mid, r;
};
constexpr Glyph SmallGlyph{7, 9, 2, 3, 2.5};
constexpr Glyph BigGlyph{10, 14, 3, 5, 4};

// Where the digit's strokes fall on the device grid for a box with its corner at logical (u, v):
// the box's edges, the stroke weight, the middle bar's top, the corner radii outside and in.
struct GlyphGrid {
  double x0, x1, y0, y1, s, m, r, q;
};

GlyphGrid PlaceGlyph(const Canvas& c, const Glyph& g, double u, double v) {
  GlyphGrid p{};
  p.x0 = c.edgeX(u);
  p.x1 = c.edgeX(u + g.w);
  p.y0 = c.edgeY(v);
  p.y1 = c.edgeY(v + g.h);
  p.s = c.lineWidth(g.s);
  // The rows between the three bars go to the two counters in the proportion they have at 1x,
  // so neither closes up.
  const double upper = g.mid - g.s, lower = g.h - g.mid - 2 * g.s;
  p.m = p.y0 + p.s + std::floor((p.y1 - p.y0 - 3 * p.s) * upper / (upper + lower) + 0.5);
  p.r = c.length(g.r);
  p.q = std::max(0.0, p.r - p.s);
  return p;
}

Shape NumberShape(const Canvas& c, int n, const GlyphGrid& p) {
  const double x0 = p.x0, x1 = p.x1, y0 = p.y0, y1 = p.y1, s = p.s, m = p.m, mb = m + s;
  const double r = p.r, q = p.q;
  // A closed bowl from ya to yb with its four outer corners rounded.
  auto bowl = [&](double ya, double yb) {
    return RoundBox(x0, ya, x1, yb, r) - RoundBox(x0 + s, ya + s, x1 - s, yb - s, q);
  };
  // Where two bowls meet on one side, a small bite keeps their curves apart.
  auto notch = [&](double x) { return Disc(x, m + s / 2, 0.45 * s); };
  switch (n) {
    case 1: {
      const double a = x0 + std::ceil((x1 - x0 - s) / 2), nudge = c.length(0.1);
      const Shape stem = Box(a, y0, a + s, y1);
      const Shape flag = Polygon({{a, y0 - nudge}, {a, y0 + s}, {a - s - nudge, y0 + s}});
      const Shape base = Box(a - s, y1 - s, a + 2 * s, y1);
      return stem | flag | base;
    }
    case 2: {
      const Shape arch = RoundBox(x0, y0, x1, mb, r, r, r, 0) -
                         RoundBox(x0 + s, y0 + s, x1 - s, mb + s, q, q, q, 0) -
                         Box(x0, y0 + s + s / 2, x0 + s, mb + s);
      // A 45 degree band from the right stroke down to the foot.
      const double c2 = x1 + m + 0.5, c1 = c2 - std::sqrt(2.0) * s, foot = y1 - s;
      const Shape slant = Polygon({{c1 - m, m}, {c2 - m, m}, {c2 - foot, foot}, {c1 - foot, foot}});
      return arch | slant | Box(x0, y1 - s, x1, y1);
    }
    case 3: {
      const Shape upper =
          RoundBox(x0, y0, x1, mb, 0, r, r, 0) - RoundBox(x0 - 1, y0 + s, x1 - s, m, 0, q, q, 0);
      const Shape lower =
          RoundBox(x0, m, x1, y1, 0, r, r, 0) - RoundBox(x0 - 1, mb, x1 - s, y1 - s, 0, q, q, 0);
      return ((upper | lower) - Box(x0 - 1, m, x0 + s, mb)) - notch(x1);
    }
    case 4: {
      const double bar = m + c.lineWidth(1);
      return Box(x0, y0, x0 + s, bar + s) | Box(x0, bar, x1, bar + s) | Box(x1 - s, y0, x1, y1);
    }
    case 5: {
      const Shape top = Box(x0, y0, x1, y0 + s) | Box(x0, y0, x0 + s, mb);
      const Shape lower =
          RoundBox(x0, m, x1, y1, 0, r, r, 0) - RoundBox(x0 - 1, mb, x1 - s, y1 - s, 0, q, q, 0);
      return top | lower;
    }
    case 6: {
      const Shape top = RoundBox(x0, y0, x1, mb, r, 0, 0, 0) -
                        RoundBox(x0 + s, y0 + s, x1 + 1, mb + 1, q, 0, 0, 0);
      return top | bowl(m, y1);
    }
    case 7: {
      const double in = c.length(1.5);
      const Shape slant =
          Polygon({{x1 - s, y0 + s}, {x1, y0 + s}, {x0 + s + in, y1}, {x0 + in, y1}});
      return Box(x0, y0, x1, y0 + s) | slant;
    }
    case 8:
      return (bowl(y0, mb) | bowl(m, y1)) - notch(x0) - notch(x1);
  }
  return Box(0, 0, 0, 0);
}

constexpr uint32_t NumberColours[9] = {0,
                                       Opaque(0x4000FF),
                                       Opaque(0x008000),
                                       Opaque(0xFF0000),
                                       Opaque(0x004080),
                                       Opaque(0x800000),
                                       Opaque(0x007E95),
                                       Opaque(0x000000),
                                       Opaque(0xFF00FF)};

void NumberCell(Canvas& c, int n, bool big) {
  Opened(c, big, n == 2 ? 16 : 15);
  if (n == 0) return;
  const Glyph& g = big ? BigGlyph : SmallGlyph;
  const double u = big ? 5 : 4, v = 3;
  const GlyphGrid grid = PlaceGlyph(c, g, u, v);
  const Shape glyph = NumberShape(c, n, grid);
  if (n == 5) {
    // Two-tone: the top stroke and stem maroon, the bowl below brown.
    c.fill(glyph, Brown);
    c.fill(glyph & Rows(-Beyond, grid.m), Maroon);
  } else {
    c.fill(glyph, NumberColours[n]);
  }
}

// ---- mine, explosion, wrong flag ------------------------------------------------------------

// A mine centred on (centre, centre): a round body, four straight and four diagonal tapering
// spikes, and a white glint at its upper left. The centre lies on a pixel centre or corner, so the
// same figure turned by a quarter or mirrored is itself, apart from the glint.
struct Mine {
  double centre, body, spikeBase;
  double straightTip, straightBase, straightEnd;  // reach, half-width at base and at tip
  double diagonalTip, diagonalBase, diagonalEnd;
  double glint, glintRadius;
  double spikeWidth;  // the straight spikes' weight in lines
};
constexpr Mine SmallMine{7.5, 3.6, 3.0, 5.45, 0.7, 0.4, 6.0, 0.7, 0.4, 1.3, 0.95, 1};
constexpr Mine BigMine{10.0, 4.8, 4.0, 7.9, 1.2, 0.6, 8.6, 1.2, 0.5, 2.0, 1.0, 2};

void DrawMine(Canvas& c, const Mine& m) {
  // A straight spike w device pixels wide; a diagonal one as heavy, which on the pixel grid
  // means an odd number of pixels to a row, about w times the square root of 2. Both taper as at
  // 1x, keeping at least their middle pixels.
  const int w = c.lineWidth(m.spikeWidth);
  const Canvas::Round round = c.circle(m.centre, m.centre, m.body, w % 2);
  const double cx = round.x, cy = round.y, d = std::sqrt(0.5);
  auto l = [&](double v) { return c.length(v); };
  double straight0 = m.straightBase, straight1 = m.straightEnd;
  double diagonal0 = m.diagonalBase, diagonal1 = m.diagonalEnd;
  if (!c.atOne()) {
    const double keep = w % 2 ? 0.01 : 0.51;
    straight0 = w / 2.0 - 0.01;
    straight1 = std::max(straight0 * m.straightEnd / m.straightBase, keep);
    const int perRow = 2 * static_cast<int>(std::lround((w * std::sqrt(2.0) - 1) / 2)) + 1;
    diagonal0 = (perRow / 2 + 0.5) * d;
    diagonal1 = std::max(diagonal0 * m.diagonalEnd / m.diagonalBase, 0.01);
  }
  Shape body = Disc(cx, cy, round.rx);
  for (auto [ux, uy] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}})
    body = body | Spike(cx, cy, ux, uy, l(m.spikeBase), l(m.straightTip), straight0, straight1);
  for (auto [ux, uy] : {std::pair{d, d}, {-d, d}, {-d, -d}, {d, -d}})
    body = body | Spike(cx, cy, ux, uy, l(m.spikeBase), l(m.diagonalTip), diagonal0, diagonal1);
  c.fill(body, Black);
  const Canvas::Round glint = c.circle(m.centre - m.glint, m.centre - m.glint, m.glintRadius);
  c.fill(Disc(glint.x, glint.y, glint.rx), White);
}

void Bomb(Canvas& c, bool big, bool exploded) {
  if (exploded)
    c.fill(Red);
  else
    Opened(c, big);
  DrawMine(c, big ? BigMine : SmallMine);
}

// Two red bars crossing on the diagonals of a square centred in the cell, 2.5 logical pixels
// across in the normal set and 3 in the big one. On the pixel grid a bar is a run of pixels to a
// row, the same odd number all along it so that the cross is symmetrical: the one nearest to the
// bar's width across a row.
void CellX(Canvas& c, bool big) {
  Opened(c, big);
  const double lo = big ? 3 : 2, hi = big ? 17 : 13, mid = (lo + hi) / 2, width = big ? 3 : 2.5;
  const double cx = c.halfX(mid), cy = c.halfY(mid);
  const double run = 2 * std::floor(c.length(width) * std::sqrt(2.0) / 2) + 1;
  const double reach = run / 2 - 0.5 + 0.25;
  const Shape cross = {{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20}, [=](double x, double y) {
                         const double dx = x - cx, dy = y - cy;
                         return std::abs(dx - dy) <= reach || std::abs(dx + dy) <= reach;
                       }};
  const double a = c.length(mid - lo), b = c.length(hi - mid);
  c.fill(cross & Box(cx - a, cy - a, cx + b, cy + b), Red);
}

// ---- marks on closed cells ------------------------------------------------------------------

// Moves the origin down by whole device pixels so that a figure spanning rows [y0, y1) at the
// origin sits in the middle of the face between the bevels; across, it keeps its place from the
// left bevel.
void CentreInFace(Canvas& c, std::pair<int, int> bevels, int y0, int y1) {
  c.setOrigin(0, std::floor((bevels.first + c.height() - bevels.second - y0 - y1) / 2.0 + 0.5));
}

void Flag(Canvas& c, bool big) {
  const auto bevels = ClosedCell(c, big, big ? ButtonFace : FlagFace);
  // The pole and the two steps of its foot, centred on the pole, the foot as high as the
  // question mark's dot so that both marks span the same rows; then the cloth, its base on the
  // pole. The big cloth's tip is cut level with the top of the pole.
  const double pole = big ? 9 : 7, poleW = big ? 2 : 1, top = big ? 3 : 2, foot = big ? 12 : 10;
  const int footH = c.lineWidth(big ? 3 : 2), upperH = c.lineWidth(1);
  CentreInFace(c, bevels, c.edgeY(top), c.edgeY(foot) + footH);
  const int px = c.edgeX(pole), pw = c.lineWidth(poleW), py = c.edgeY(top), fy = c.edgeY(foot);
  const int upper = c.lineWidth(2), lower = c.lineWidth(4);
  const Shape cloth =
      big ? Polygon({{double(px), c.y(2.6)}, {double(px), c.y(9.4)}, {c.x(2.4), c.y(6.0)}}) &
                Rows(py, c.edgeY(10))
          : Polygon({{double(px), c.y(2.3)}, {double(px), c.y(8.7)}, {c.x(1.8), c.y(5.5)}});
  c.fill(cloth, Red);
  c.rect(px, py, px + pw, fy, Black);
  c.rect(px - upper, fy, px + pw + upper, fy + upperH, Black);
  c.rect(px - lower, fy + upperH, px + pw + lower, fy + footH, Black);
}

// A question mark of the digits' weight in a w-wide box: a hook whose right side turns down to
// the centre at 45 degrees from row slant to row stem, a short stem and a square dot.
struct Question {
  double w, s, r, slant, stem, dot;
};
constexpr Question SmallQuestion{6, 2, 2.5, 4, 6, 8};
constexpr Question BigQuestion{8, 3, 4, 5, 7, 9};

void QMark(Canvas& c, bool big) {
  const auto bevels = ClosedCell(c, big, ButtonFace);
  const Question& g = big ? BigQuestion : SmallQuestion;
  const double u = big ? 5 : 4, v = big ? 3 : 2;
  CentreInFace(c, bevels, c.edgeY(v), c.edgeY(v + g.dot) + c.lineWidth(g.s));
  const double x0 = c.edgeX(u), x1 = c.edgeX(u + g.w), y0 = c.edgeY(v);
  const double s = c.lineWidth(g.s), l = c.lineWidth(1);
  const double r = c.length(g.r), q = std::max(0.0, r - s);
  const double slant = c.edgeY(v + g.slant), stem = c.edgeY(v + g.stem), dot = c.edgeY(v + g.dot);
  const double a = c.edgeX(u + std::ceil((g.w - g.s) / 2));
  const Shape hook = RoundBox(x0, y0, x1, slant, r, r, 0, 0) -
                     RoundBox(x0 + s, y0 + s, x1 - s, slant + l, q, q, 0, 0) -
                     Box(x0, y0 + s + l, x0 + s, slant);
  // The 45 degree band ends on the stem.
  const double c2 = a + s + stem + 0.5, c1 = c2 - std::sqrt(2.0) * s;
  const Shape down =
      Polygon({{c1 - slant, slant}, {c2 - slant, slant}, {c2 - stem, stem}, {c1 - stem, stem}}) &
      Box(x0, slant, x1, stem);
  c.fill(hook | down | Box(a, stem, a + s, stem + l) | Box(a, dot, a + s, dot + s), Blue);
}

// ---- seven-segment digits -------------------------------------------------------------------

// Segments a b c d e f g, as in the usual display lettering.
const char* const Segments[11] = {"abcdef", "bc",  "abdeg",   "abcdg",  "bcfg", "acdfg",
                                  "acdefg", "abc", "abcdefg", "abcdfg", "g"};

struct Display {
  double t;                                 // segment thickness
  double left, right, top, middle, bottom;  // centre lines of the segments
  double gap;                               // how far a segment's tip stays from a corner
};
constexpr Display SmallDisplay{3, 2.5, 12.5, 2.5, 12.5, 22.5, 0.5};
constexpr Display BigDisplay{4, 3.0, 16.0, 3.0, 17.0, 32.0, 0.5};

// A segment with pointed ends cut at 45 degrees, from a to b along its centre line.
Shape Segment(bool horizontal, double a, double b, double across, double t) {
  const double h = t / 2;
  std::vector<Point> p{{a, across}, {a + h, across - h}, {b - h, across - h},
                       {b, across}, {b - h, across + h}, {a + h, across + h}};
  if (!horizontal)
    for (Point& q : p) q = {q.y, q.x};
  return Polygon(p);
}

void DisplayDigit(Canvas& c, int value, bool big) {
  c.fill(Black);
  const Display& g = big ? BigDisplay : SmallDisplay;
  const int t = c.lineWidth(g.t);
  // Every segment is a band of t whole device pixels; the centre lines follow from the bands. The
  // right and bottom bands mirror the left and top ones from the far edges, so the margins are
  // the same in every box and a wider box has longer segments across.
  const int marginX = c.edgeX(g.left - g.t / 2), marginY = c.edgeY(g.top - g.t / 2);
  const double left = marginX + t / 2.0, right = c.width() - marginX - t / 2.0;
  const double top = marginY + t / 2.0, bottom = c.height() - marginY - t / 2.0;
  const double middle = c.edgeY(g.middle - g.t / 2) + t / 2.0;
  // The tips stop short of a corner by a whole number of device pixels and a half, so each step
  // of the 45 degree cuts is one whole pixel and neighbouring segments part along a thin
  // diagonal seam.
  const double gap = std::floor(c.length(g.gap)) + 0.5;
  const std::string lit = Segments[value];
  auto colour = [&](char s) { return lit.find(s) != std::string::npos ? Red : Unlit; };
  c.fill(Segment(true, left + gap, right - gap, top, t), colour('a'));
  c.fill(Segment(true, left + gap, right - gap, middle, t), colour('g'));
  c.fill(Segment(true, left + gap, right - gap, bottom, t), colour('d'));
  c.fill(Segment(false, top + gap, middle - gap, left, t), colour('f'));
  c.fill(Segment(false, top + gap, middle - gap, right, t), colour('b'));
  c.fill(Segment(false, middle + gap, bottom - gap, left, t), colour('e'));
  c.fill(Segment(false, middle + gap, bottom - gap, right, t), colour('c'));
}

// ---- faces ----------------------------------------------------------------------------------

enum class Mood { Happy, Surprised, Sad, Cool };

// The yellow head with a black outline one line wide.
void Head(Canvas& c, double centre, double radius) {
  const Canvas::Round h = c.circle(centre, centre, radius);
  c.fill(Disc(h.x, h.y, h.rx), Yellow);
  c.fill(Ring(h.x, h.y, h.rx - c.line(1), h.rx), Black);
}

// A ring one line wide, its outer edge at `outer`; at ratio 1 its inner edge at the hand-set
// `innerAtOne` where one is given.
Shape RingOf(const Canvas& c, const Canvas::Round& o, double innerAtOne = -1) {
  const double inner = c.atOne() && innerAtOne >= 0 ? innerAtOne : o.rx - c.line(1);
  return Ring(o.x, o.y, inner, o.rx);
}

// The upper half of such a ring, an arched brow or a closed eye.
Shape Arch(const Canvas& c, double u, double v, double outer, double innerAtOne = -1) {
  const Canvas::Round o = c.circle(u, v, outer);
  return RingOf(c, o, innerAtOne) & Rows(-Beyond, o.y);
}

Shape Filled(const Canvas::Round& o) {
  return Ellipse(o.x, o.y, o.rx, o.ry);
}

// An X of two strokes `width` wide, reaching `arm` from its centre along each diagonal.
Shape Cross(const Canvas& c, double u, double v, double arm, double width) {
  const Canvas::Round o = c.oval(u, v, arm, arm);
  const double w = c.line(width);
  return Stroke({{o.x - o.rx, o.y - o.ry}, {o.x + o.rx, o.y + o.ry}}, w) |
         Stroke({{o.x + o.rx, o.y - o.ry}, {o.x - o.rx, o.y + o.ry}}, w);
}

// The open, turned-down mouth: the upper half of an ellipse.
Shape OpenMouth(const Canvas& c, double u, double v, double rx, double ry) {
  const Canvas::Round o = c.oval(u, v, rx, ry);
  return Filled(o) & Rows(-Beyond, o.y);
}

// The tongue hanging out of it: a band `half` either side of the middle from row top to row
// bottom, rounded below by a disc.
Shape Tongue(const Canvas& c, double u, double top, double bottom, double half, double radius) {
  const Canvas::Round tip = c.circle(u, bottom, radius);
  const Canvas::Round band = c.oval(u, bottom, half, half);
  return Box(band.x - band.rx, c.y(top), band.x + band.rx, c.y(bottom)) |
         Disc(tip.x, tip.y, tip.rx);
}

// A dot of one line by one line with its top-left corner at (u, v), or w x h lines.
void Dot(Canvas& c, double u, double v, uint32_t colour, double w = 1, double h = 1) {
  const int x = c.edgeX(u), y = c.edgeY(v);
  c.rect(x, y, x + c.lineWidth(w), y + c.lineWidth(h), colour);
}

// The cigar from a to b, with its glowing tip a square cap of its own width at b's end.
void Cigar(Canvas& c, Point a, Point b, double width) {
  const double w = c.line(width);
  const Point da{c.x(a.x), c.y(a.y)}, db{c.x(b.x), c.y(b.y)};
  const double dx = db.x - da.x, dy = db.y - da.y, len = std::hypot(dx, dy);
  const Point tip{db.x - dx / len * w, db.y - dy / len * w};
  c.fill(Bar(da, tip, w), Brown);
  c.fill(Bar(tip, db, w), Orange);
}

// The eyes, brows and mouths are arcs of rings, bands and half ellipses; the normal set's sizes
// were chosen on the 1x grid, so that there each curve is a clean line one pixel wide and every
// part keeps a pixel of yellow between itself and the next.
void FaceNormal(Canvas& c, Mood mood) {
  c.fill(Light);
  Raised(c, {{White, 2}}, {{Black, 2}});
  const double o = 12.5;
  c.centreOn(o, o);
  Head(c, o, 8.9);
  switch (mood) {
    case Mood::Happy:
      for (double ex : {o - 3.5, o + 3.5}) c.fill(Arch(c, ex, 11.0, 2.05, 1.1), Black);
      c.fill(RingOf(c, c.circle(o, 11.83, 6.05), 5.4) & Rows(c.y(14), Beyond), Black);
      break;
    case Mood::Surprised:
      for (double ex : {o - 3.5, o + 3.5}) {
        c.fill(Arch(c, ex, 9.0, 2.05, 1.1), Black);
        c.fill(Filled(c.oval(ex, 11.5, 1.0, 1.5)), Black);
      }
      c.fill(RingOf(c, c.circle(o, 16.5, 2.45)), Black);
      break;
    case Mood::Sad:
      for (double ex : {o - 3.0, o + 3.0}) c.fill(Cross(c, ex, 9.5, 1, 1.0), Black);
      c.fill(OpenMouth(c, o, 17, 4.6, 4.0), Black);
      c.fill(Tongue(c, o, 15, 18, 1.5, 1.45), Red);
      break;
    case Mood::Cool: {
      // The beret sits on the crown, tilted down to the left over the white bevel.
      c.fill(Ellipse(c.x(9.0), c.y(4.3), c.length(9.3), c.length(2.9), -0.22) |
                 Ellipse(c.x(11.0), c.y(1.0), c.length(1.0), c.length(0.9)),
             Purple);
      const int bar = c.edgeY(9), l = c.lineWidth(1);
      c.fill(Box(c.x(5), bar, c.x(20), bar + l), Black);
      const double corner = c.length(1.6);
      c.fill(RoundBox(c.x(6), bar, c.x(12), c.y(12), 0, 0, corner, corner) |
                 RoundBox(c.x(13), bar, c.x(19), c.y(12), 0, 0, corner, corner),
             Black);
      Dot(c, 8, 10, White);
      Dot(c, 15, 10, White);
      const int grin = c.edgeY(15);
      c.fill(Filled(c.oval(o, 15.0, 5.6, 3.0)) & Rows(grin, Beyond), Black);
      Dot(c, 7, 14, Black);
      Dot(c, 17, 14, Black);
      c.fill(Filled(c.oval(o, 15.0, 4.2, 2.2)) & Rows(grin + l, Beyond), White);
      Cigar(c, {16, 16.5}, {22, 18.5}, 1.9);
      break;
    }
  }
}

void FaceBig(Canvas& c, Mood mood) {
  c.fill(Light);
  Raised(c, {{White, 3}}, {{Black, 3}});
  const double o = 17.5;
  c.centreOn(o, o);
  Head(c, o, 12.5);
  switch (mood) {
    case Mood::Happy:
      for (double ex : {o - 5, o + 5}) c.fill(Arch(c, ex, 16.0, 2.8), Black);
      c.fill(RingOf(c, c.circle(o, 16.0, 8.4)) & Rows(c.y(18), Beyond), Black);
      break;
    case Mood::Surprised: {
      for (double ex : {o - 5, o + 5}) {
        c.fill(Arch(c, ex, 12.0, 2.8), Black);
        c.fill(Filled(c.oval(ex, 15.5, 1.45, 2.45)), Black);
      }
      const Canvas::Round mouth = c.circle(o, 23.5, 3.3);
      c.fill(Ring(mouth.x, mouth.y, mouth.rx - c.line(1.5), mouth.rx), Black);
      break;
    }
    case Mood::Sad:
      for (double ex : {o - 5, o + 5}) c.fill(Cross(c, ex, 13.5, 2, 1.4), Black);
      c.fill(OpenMouth(c, o, 25, 6.6, 6.0), Black);
      c.fill(Tongue(c, o, 22, 26, 2.5, 2.05), Red);
      break;
    case Mood::Cool: {
      c.fill(Ellipse(c.x(12.5), c.y(6.0), c.length(13.0), c.length(4.0), -0.22) |
                 Ellipse(c.x(16.5), c.y(1.2), c.length(1.5), c.length(1.2)),
             Purple);
      const int bar = c.edgeY(13), l = c.lineWidth(1);
      c.fill(Box(c.x(6), bar, c.x(29), bar + l), Black);
      for (double ex : {o - 5, o + 5})
        c.fill(Filled(c.oval(ex, 13.5, 4.2, 3.2)) & Rows(bar, Beyond), Black);
      Dot(c, 10, 14, White, 2, 1);
      Dot(c, 20, 14, White, 2, 1);
      const int grin = c.edgeY(20);
      c.fill(Filled(c.oval(o, 20.0, 7.8, 5.2)) & Rows(grin, Beyond), Black);
      c.fill(Filled(c.oval(o, 20.0, 6.4, 3.9)) & Rows(grin + l, Beyond), White);
      Cigar(c, {23, 23}, {31, 26}, 3.0);
      break;
    }
  }
}

}  // namespace

void Describe(Canvas& c, Key key) {
  const bool big = IsBig(key);
  const Key k = InSet(key, false);
  switch (k) {
    case Key::Bomb:
      return Bomb(c, big, false);
    case Key::Explosion:
      return Bomb(c, big, true);
    case Key::Button:
      ClosedCell(c, big, ButtonFace);
      return;
    case Key::CellX:
      return CellX(c, big);
    case Key::Flag:
      return Flag(c, big);
    case Key::QMark:
      return QMark(c, big);
    case Key::Minus:
      return DisplayDigit(c, 10, big);
    case Key::HappyFace:
    case Key::SurprisedFace:
    case Key::SadFace:
    case Key::CoolFace: {
      const Mood mood = k == Key::HappyFace       ? Mood::Happy
                        : k == Key::SurprisedFace ? Mood::Surprised
                        : k == Key::SadFace       ? Mood::Sad
                                                  : Mood::Cool;
      return big ? FaceBig(c, mood) : FaceNormal(c, mood);
    }
    default:
      break;
  }
  const int i = static_cast<int>(k);
  if (i >= static_cast<int>(Key::Cell0) && i <= static_cast<int>(Key::Cell8))
    return NumberCell(c, i - static_cast<int>(Key::Cell0), big);
  if (i >= static_cast<int>(Key::Zero) && i <= static_cast<int>(Key::Nine))
    return DisplayDigit(c, i - static_cast<int>(Key::Zero), big);
}

}  // namespace vorlund::pictures
