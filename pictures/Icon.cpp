// The knight of the window icon and the desktop's icons: one figure on a 100 x 100 grid, set on
// the pixel grid of each size with hard edges, in four colours of the 16-colour palette: a black
// outline, a white body, silver shading down the back of the neck and, where there is room, a
// grey mane. A margin keeps the ears clear of the top row.

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/Pictures.h"
#include "pictures/Raster.h"

namespace vorlund::pictures {

namespace {

constexpr uint32_t Clear = 0x00000000, Black = 0xFF000000, White = 0xFFFFFFFF;
constexpr uint32_t Silver = 0xFFC0C0C0, Grey = 0xFF808080;

// A path of straight lines and cubic curves, flattened into a polygon.
class Path {
 public:
  explicit Path(Point start) : points_{start} {}
  Path& line(Point p) {
    points_.push_back(p);
    return *this;
  }
  Path& cubic(Point c1, Point c2, Point end) {
    const Point a = points_.back();
    for (int i = 1; i <= 12; ++i) {
      const double t = i / 12.0, u = 1 - t;
      points_.push_back(
          {u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * end.x,
           u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * end.y});
    }
    return *this;
  }
  const std::vector<Point>& points() const { return points_; }

 private:
  std::vector<Point> points_;
};

// Facing left: the head and neck, the collar and the base.
std::vector<std::vector<Point>> Knight() {
  const Path head = Path({30, 78})
                        .cubic({30, 68}, {38, 60}, {46, 54})  // front of the neck
                        .line({38, 50})                       // throat to jaw
                        .cubic({32, 52}, {26, 54}, {22, 54})  // under the jaw
                        .cubic({16, 54}, {12, 50}, {14, 45})  // chin and muzzle
                        .line({16, 40})
                        .cubic({22, 32}, {30, 24}, {40, 18})  // face up to the forehead
                        .line({43, 5})                        // front ear
                        .line({51, 16})
                        .line({59, 4})  // back ear
                        .line({63, 16})
                        .cubic({76, 22}, {84, 38}, {82, 56})  // back of the head and neck
                        .cubic({81, 64}, {78, 72}, {76, 78});
  const std::vector<Point> collar{{24, 76}, {80, 76}, {80, 84}, {24, 84}};
  const std::vector<Point> base{{22, 84}, {82, 84}, {88, 94}, {16, 94}};
  return {head.points(), collar, base};
}

// The shadowed back of the neck, on the same grid; it shows only inside the knight.
std::vector<Point> Shade() {
  return Path({62, 16})
      .cubic({76, 22}, {90, 38}, {88, 56})
      .line({84, 100})
      .line({64, 100})
      .line({66, 78})
      .cubic({70, 64}, {72, 40}, {58, 22})
      .points();
}

std::vector<Point> Mane() {
  return Path({56, 20}).cubic({66, 30}, {70, 48}, {64, 70}).points();
}

// The figure spans x 12 to 88 and y 4 to 94 of the grid.
constexpr double Left = 12, Right = 88, Top = 4, Bottom = 94;

}  // namespace

Image Icon(int size) {
  Image image;
  if (size <= 0) return image;
  image.width = image.height = size;
  image.pixels.assign(static_cast<size_t>(size) * size, Clear);
  // A margin of a pixel or more all round, then the figure as large as fits, centred.
  const int margin = std::max(1, static_cast<int>(std::lround(size / 24.0)));
  const double s = (size - 2 * margin) / (Bottom - Top);
  const double ox = (size - (Right - Left) * s) / 2 - Left * s, oy = margin - Top * s;
  auto at = [&](double u, double v) { return Point{ox + u * s, oy + v * s}; };
  auto place = [&](std::vector<Point> points) {
    for (Point& p : points) p = at(p.x, p.y);
    return points;
  };
  const std::vector<std::vector<Point>> parts = Knight();
  Shape knight = Polygon(place(parts[0]));
  for (size_t i = 1; i < parts.size(); ++i) knight = knight | Polygon(place(parts[i]));
  const Shape shade = Polygon(place(Shade()));
  // The outline: the knight's pixels that lie within `line` pixels of one outside it.
  const int line = std::max(1, size / 32);
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < size && y < size && knight.holds(x + 0.5, y + 0.5);
  };
  auto pixel = [&](int x, int y) -> uint32_t& {
    return image.pixels[static_cast<size_t>(y) * size + x];
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!inside(x, y)) continue;
      bool edge = false;
      for (int dy = -line; dy <= line && !edge; ++dy)
        for (int dx = -line; dx <= line && !edge; ++dx)
          edge = dx * dx + dy * dy <= line * line && !inside(x + dx, y + dy);
      pixel(x, y) = edge ? Black : shade.holds(x + 0.5, y + 0.5) ? Silver : White;
    }
  // Details go on the body only, never over the outline.
  auto onBody = [&](const Shape& part, uint32_t colour) {
    for (int y = std::max(0, part.bounds.y0); y < std::min(size, part.bounds.y1); ++y)
      for (int x = std::max(0, part.bounds.x0); x < std::min(size, part.bounds.x1); ++x)
        if ((pixel(x, y) == White || pixel(x, y) == Silver) && part.holds(x + 0.5, y + 0.5))
          pixel(x, y) = colour;
  };
  // The eye, at least the pixel under its centre; where there is room, the nostril, the mane
  // and the seam between collar and base.
  const Point eye = at(38, 29), nostril = at(19, 46);
  const double ex = std::floor(eye.x), ey = std::floor(eye.y);
  onBody(Disc(eye.x, eye.y, 3 * s) | Box(ex, ey, ex + 1, ey + 1), Black);
  if (size >= 48) {
    onBody(Disc(nostril.x, nostril.y, std::max(0.7, 2 * s)), Black);
    onBody(Stroke(place(Mane()), line), Grey);
  }
  if (size >= 32) {
    const double seam = std::floor(at(0, 84).y);
    onBody(Box(0, seam, size, seam + line), Black);
  }
  return image;
}

}  // namespace vorlund::pictures
