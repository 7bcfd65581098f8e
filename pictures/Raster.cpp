/*
 * Builds regions as a bounding box plus a point test, and paints them in flat colour into a pixel
 * array the caller supplies. The operators combine shapes by wrapping copies of both tests in a
 * new one; fill clips the box to the canvas and tests the centre of each pixel left. Positions
 * come from the canvas's maps, which share an origin and a centre of symmetry, so setOrigin or
 * centreOn goes before them.
 */
#include "pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pictures/Grid.h"

namespace vorlund::pictures {

namespace {

// Converting a double beyond the range of int is undefined, so Floor and Ceil clamp to this first.
constexpr int Far = 1 << 20;

int Floor(double v) {
  return static_cast<int>(std::floor(std::clamp(v, double(-Far), double(Far))));
}
int Ceil(double v) {
  return static_cast<int>(std::ceil(std::clamp(v, double(-Far), double(Far))));
}

// Rounds outward, so the box cuts off no centre the region holds: 2.3 to 4.2 becomes [2, 5).
Bounds Around(double x0, double y0, double x1, double y1) {
  return {Floor(x0), Floor(y0), Ceil(x1), Ceil(y1)};
}

// With no points the starting extremes survive and clamp to a box whose x0 is above its x1, so a
// fill visits nothing.
Bounds Hull(const std::vector<Point>& points, double margin) {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Around(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
}

}  // namespace

Shape operator|(const Shape& a, const Shape& b) {
  const Bounds u{std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
                 std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)};
  return {u, [a, b](double x, double y) { return a.holds(x, y) || b.holds(x, y); }};
}

// Boxes that do not meet give an inverted one, which fill skips: columns [0, 4) and [6, 9) make x0
// = 6 and x1 = 4.
Shape operator&(const Shape& a, const Shape& b) {
  const Bounds i{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                 std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
  return {i, [a, b](double x, double y) { return a.holds(x, y) && b.holds(x, y); }};
}

Shape operator-(const Shape& a, const Shape& b) {
  return {a.bounds, [a, b](double x, double y) { return a.holds(x, y) && !b.holds(x, y); }};
}

Shape Box(double x0, double y0, double x1, double y1) {
  return {Around(x0, y0, x1, y1),
          [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape Rows(double y0, double y1) {
  return {{-Far, Floor(y0), Far, Ceil(y1)}, [=](double, double y) { return y >= y0 && y < y1; }};
}

Shape Columns(double x0, double x1) {
  return {{Floor(x0), -Far, Ceil(x1), Far}, [=](double x, double) { return x >= x0 && x < x1; }};
}

Shape Disc(double cx, double cy, double radius) {
  return {Around(cx - radius, cy - radius, cx + radius, cy + radius), [=](double x, double y) {
            const double dx = x - cx, dy = y - cy;
            return dx * dx + dy * dy <= radius * radius;
          }};
}

// The strict inner test lets a Disc of radius inner about the same centre fit inside without a
// shared pixel or a gap.
Shape Ring(double cx, double cy, double inner, double outer) {
  return {Around(cx - outer, cy - outer, cx + outer, cy + outer), [=](double x, double y) {
            const double dx = x - cx, dy = y - cy, d = dx * dx + dy * dy;
            return d > inner * inner && d <= outer * outer;
          }};
}

// Turns the point back into the ellipse's own axes and scales it to a unit circle, so rx and ry
// must not be zero. The larger radius both ways covers every angle.
Shape Ellipse(double cx, double cy, double rx, double ry, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), reach = std::max(rx, ry);
  return {Around(cx - reach, cy - reach, cx + reach, cy + reach), [=](double x, double y) {
            const double dx = x - cx, dy = y - cy;
            const double u = (dx * c + dy * s) / rx, v = (dy * c - dx * s) / ry;
            return u * u + v * v <= 1.0;
          }};
}

Shape Polygon(std::vector<Point> points) {
  // Must be taken before points is moved into the test below.
  const Bounds b = Hull(points, 0);
  return {b, [pts = std::move(points)](double x, double y) {
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const double xi = pts[i].x, yi = pts[i].y, xj = pts[j].x, yj = pts[j].y;
              // The first condition also keeps yj - yi from being zero. Each edge crossed to the
              // right of the point flips the answer, so an area the outline goes round twice is
              // left out.
              if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
          }};
}

Shape Stroke(std::vector<Point> points, double width) {
  const double h = width / 2;
  const Bounds b = Hull(points, h);
  return {b, [pts = std::move(points), h](double x, double y) {
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
              const double ax = pts[i].x, ay = pts[i].y, bx = pts[i + 1].x, by = pts[i + 1].y;
              const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
              // The nearest point of the segment, as a fraction of its length; the clamp makes the
              // round ends. From (0, 0) to (10, 0), x = 10.5 gives 1.05, held to 1. A segment of
              // no length gives 0 and draws a dot.
              const double t =
                  len > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len, 0.0, 1.0) : 0;
              const double dx = x - ax - t * vx, dy = y - ay - t * vy;
              if (dx * dx + dy * dy <= h * h) return true;
            }
            return false;
          }};
}

// The corners lie half a width to each side of the ends. When a and b coincide nothing is drawn,
// where Stroke would draw a dot.
Shape Bar(Point a, Point b, double width) {
  const double vx = b.x - a.x, vy = b.y - a.y, len = std::hypot(vx, vy);
  const double nx = len > 0 ? -vy / len * width / 2 : 0, ny = len > 0 ? vx / len * width / 2 : 0;
  return Polygon(
      {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

Shape RoundBox(double x0, double y0, double x1, double y1, double tl, double tr, double br,
               double bl) {
  return {Around(x0, y0, x1, y1), [=](double x, double y) {
            if (!(x >= x0 && x < x1 && y >= y0 && y < y1)) return false;
            // True in the corner's square but outside its circle. With x0 = y0 = 0 and tl = 4, the
            // point (0.5, 0.5) has a squared distance of 24.5 from (4, 4), above 16, and is cut.
            auto cut = [&](double r, double cx, double cy, bool inCorner) {
              if (r <= 0 || !inCorner) return false;
              const double dx = x - cx, dy = y - cy;
              return dx * dx + dy * dy > r * r;
            };
            return !cut(tl, x0 + tl, y0 + tl, x < x0 + tl && y < y0 + tl) &&
                   !cut(tr, x1 - tr, y0 + tr, x > x1 - tr && y < y0 + tr) &&
                   !cut(br, x1 - br, y1 - br, x > x1 - br && y > y1 - br) &&
                   !cut(bl, x0 + bl, y1 - bl, x < x0 + bl && y > y1 - bl);
          }};
}

Shape RoundBox(double x0, double y0, double x1, double y1, double radius) {
  return RoundBox(x0, y0, x1, y1, radius, radius, radius, radius);
}

// Splits the offset into parts along and across the axis, which is why (ux, uy) must have length
// 1. A half-width of 4 at distance 0 and 0 at 10 is 2 at 5. d1 must lie beyond d0, as their
// difference divides.
Shape Spike(double cx, double cy, double ux, double uy, double d0, double d1, double h0,
            double h1) {
  const double reach = d1 + std::max(h0, h1);
  return {Around(cx - reach, cy - reach, cx + reach, cy + reach), [=](double x, double y) {
            const double dx = x - cx, dy = y - cy;
            const double along = dx * ux + dy * uy, across = std::abs(dy * ux - dx * uy);
            if (along < d0 || along > d1) return false;
            return across <= h0 + (h1 - h0) * (along - d0) / (d1 - d0);
          }};
}

// ---- the canvas -----------------------------------------------------------------------------

Canvas::Canvas(double ratio, int width, int height, int logicalWidth, int logicalHeight,
               uint32_t* pixels, std::ptrdiff_t stride)
    : ratio_(ratio),
      width_(width),
      height_(height),
      atOne_(ratio == 1 && width == logicalWidth && height == logicalHeight),
      pixels_(pixels),
      stride_(stride) {}

void Canvas::setOrigin(double x, double y) {
  ox_ = cx_ = x;
  oy_ = cy_ = y;
  su_ = sv_ = 0;
}

// Picks the origin so that x(u) gives the middle: width 33, ratio 1.5 and u = 10 make cx_ 16.5 and
// ox_ 1.5.
void Canvas::centreOn(double u, double v) {
  su_ = u;
  sv_ = v;
  cx_ = width_ / 2.0;
  cy_ = height_ / 2.0;
  ox_ = cx_ - ratio_ * u;
  oy_ = cy_ - ratio_ * v;
}

// The pixel centres at or past v begin at the pixel ceil(v - 1/2).
int Canvas::edgeX(double u) const {
  return static_cast<int>(std::ceil(x(u) - 0.5));
}
int Canvas::edgeY(double v) const {
  return static_cast<int>(std::ceil(y(v) - 0.5));
}

// std::round takes halves away from zero, so mirror-image offsets stay mirror images.
double Canvas::halfX(double u) const {
  return cx_ + std::round(2 * ratio_ * (u - su_)) / 2;
}
double Canvas::halfY(double v) const {
  return cy_ + std::round(2 * ratio_ * (v - sv_)) / 2;
}

namespace {

bool OnPixelCentre(double v) {
  return std::abs(v - std::floor(v) - 0.5) < 0.25;
}

// The whole number of the given parity (1 odd) nearest to d, at least 1.
int Nearest(double d, int parity) {
  int n = static_cast<int>(std::lround(d));
  if ((n & 1) != parity) n += d >= n ? 1 : -1;
  return std::max(n, parity ? 1 : 2);
}

// The offset nearest to `offset` that puts centre + offset on a pixel centre (onCentre) or a pixel
// corner; mirror-image offsets give mirror-image results.
double Place(double centre, double offset, bool onCentre) {
  // A centre already of the wanted kind needs a whole offset, otherwise a half one: from 16.5, an
  // offset of 3.2 becomes 3 for a pixel centre and 3.5 for a corner.
  if (OnPixelCentre(centre) == onCentre) return std::round(offset);
  return std::copysign(std::floor(std::abs(offset)) + 0.5, offset);
}

}  // namespace

Canvas::Round Canvas::oval(double u, double v, double rx, double ry, int parity) const {
  if (atOne_) return {x(u), y(v), rx, ry};
  const bool onX = u == su_, onY = v == sv_;
  int dx = std::max(1, static_cast<int>(std::lround(2 * ratio_ * rx)));
  int dy = std::max(1, static_cast<int>(std::lround(2 * ratio_ * ry)));
  if (parity >= 0) {
    dx = Nearest(2 * ratio_ * rx, parity);
    dy = Nearest(2 * ratio_ * ry, parity);
  }
  // On the middle the diameter takes the parity of the middle, over the one asked for: a size of 9
  // stays 9 about 16.5 but becomes 10 about 16. The match with su_ is exact, so u must equal the
  // value given to centreOn.
  if (onX) dx = Nearest(2 * ratio_ * rx, OnPixelCentre(cx_) ? 1 : 0);
  if (onY) dy = Nearest(2 * ratio_ * ry, OnPixelCentre(cy_) ? 1 : 0);
  // A circle needs one diameter; dy wins only when the middle fixed it and not dx.
  if (rx == ry) dx = dy = onX || !onY ? dx : dy;
  return {cx_ + Place(cx_, ratio_ * (u - su_), dx % 2 == 1),
          cy_ + Place(cy_, ratio_ * (v - sv_), dy % 2 == 1), dx / 2.0, dy / 2.0};
}

int Canvas::mirrorX(double u) const {
  // An edge lies on a pixel corner: about 16.5, offsets of 3.2 and -3.2 give 20 and 13.
  return static_cast<int>(std::lround(cx_ + Place(cx_, ratio_ * (u - su_), false)));
}
int Canvas::mirrorY(double v) const {
  return static_cast<int>(std::lround(cy_ + Place(cy_, ratio_ * (v - sv_), false)));
}

double Canvas::line(double width) const {
  return atOne_ ? width : LineWidth(ratio_, width);
}

int Canvas::lineWidth(double width) const {
  return atOne_ ? static_cast<int>(std::lround(width)) : LineWidth(ratio_, width);
}

void Canvas::fill(uint32_t colour) {
  rect(0, 0, width_, height_, colour);
}

void Canvas::rect(int x0, int y0, int x1, int y1, uint32_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  // std::fill must not get an end before its start; inverted rows simply skip the loop.
  if (x1 <= x0) return;
  for (int y = y0; y < y1; ++y)
    std::fill(pixels_ + y * stride_ + x0, pixels_ + y * stride_ + x1, colour);
}

// Later fills overwrite earlier ones. A box too small would cut the figure; one too large only
// costs calls of holds.
void Canvas::fill(const Shape& shape, uint32_t colour) {
  const int x0 = std::max(shape.bounds.x0, 0), y0 = std::max(shape.bounds.y0, 0);
  const int x1 = std::min(shape.bounds.x1, width_), y1 = std::min(shape.bounds.y1, height_);
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = pixels_ + y * stride_;
    for (int x = x0; x < x1; ++x)
      if (shape.holds(x + 0.5, y + 0.5)) row[x] = colour;
  }
}

}  // namespace vorlund::pictures
