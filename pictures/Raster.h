// The drawing vocabulary of the picture descriptions: regions of the device grid and a canvas that
// fills them, with no blending. A device pixel belongs to a region when its centre does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vorlund::pictures {

// A point in device pixels, for polygons and strokes.
struct Point {
  double x, y;
};

// Device pixels [x0, x1) x [y0, y1).
struct Bounds {
  int x0, y0, x1, y1;
};

// A region in device coordinates: which pixel centres it holds, and a box outside of which it
// holds none, so that filling it visits only its own pixels.
struct Shape {
  Bounds bounds;
  std::function<bool(double x, double y)> holds;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

// The primitives, all in device pixels.
Shape Box(double x0, double y0, double x1, double y1);
// Rows [y0, y1) across any width, and columns [x0, x1) down any height.
Shape Rows(double y0, double y1);
Shape Columns(double x0, double x1);
Shape Disc(double cx, double cy, double radius);
// The band between two circles: the inner one left out, the outer one in.
Shape Ring(double cx, double cy, double inner, double outer);
// An ellipse turned by `angle` (radians, clockwise on screen) about its centre.
Shape Ellipse(double cx, double cy, double rx, double ry, double angle = 0);
Shape Polygon(std::vector<Point> points);
// A pen of the given width drawn along a polyline, with round ends and joins.
Shape Stroke(std::vector<Point> points, double width);
// A pen of the given width from a to b whose ends are cut square across it.
Shape Bar(Point a, Point b, double width);
// A box with round corners, radii clockwise from the top left (0 for a square corner).
Shape RoundBox(double x0, double y0, double x1, double y1, double tl, double tr, double br,
               double bl);
Shape RoundBox(double x0, double y0, double x1, double y1, double radius);
// A spike leaving (cx, cy) along the unit vector (ux, uy): from distance d0 to d1 its half-width
// narrows from h0 to h1.
Shape Spike(double cx, double cy, double ux, double uy, double d0, double d1, double h0, double h1);

// A picture being drawn: w x h device pixels of 0xAARRGGBB, standing for a picture of lw x lh
// logical pixels at `ratio` device pixels to the logical one.
//
// The description places its figures with the maps below: x(u) is where logical x-coordinate u
// falls, at `ratio` times u from the origin; edgeX(u) is the first device pixel at or past it, so
// boxes with such edges are what sampling at the pixel centres gives; line(w) is the device width
// of a line, the same wherever it lies; halfX(u) is x(u) moved to the nearest half pixel, a centre
// about which a figure comes out exactly symmetrical; oval() places a round figure so.
class Canvas {
 public:
  Canvas(double ratio, int width, int height, int logicalWidth, int logicalHeight, uint32_t* pixels,
         std::ptrdiff_t stride);

  double ratio() const { return ratio_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The picture at its stored size at ratio 1: the one size where a description may choose the
  // exact pixels of a curve by hand, as a font hints its small sizes.
  bool atOne() const { return atOne_; }

  // Logical (0, 0) to fall on device (x, y).
  void setOrigin(double x, double y);
  // Logical (u, v) to fall on the middle of the canvas, about which the figures then placed by
  // halfX, halfY and oval are mirror images of their mirror images.
  void centreOn(double u, double v);

  double x(double u) const { return ox_ + ratio_ * u; }
  double y(double v) const { return oy_ + ratio_ * v; }
  int edgeX(double u) const;
  int edgeY(double v) const;
  double halfX(double u) const;
  double halfY(double v) const;
  // At ratio 1 the width itself, so that hand-set fractional weights stay as set.
  double line(double width) const;
  // The same, for lines along the pixel grid: a whole number of device pixels.
  int lineWidth(double width) const;
  // A length in device pixels: ratio times the logical one.
  double length(double l) const { return ratio_ * l; }

  // An ellipse (a circle where rx == ry) of whole device pixels across: each diameter the whole
  // number nearest its size, and its centre on a pixel centre where that number is odd, on a pixel
  // corner where it is even, so that its pixels are symmetrical about its centre. One whose centre
  // lies on the canvas's middle keeps it there and takes the diameter of that parity. At ratio 1
  // the figure as given.
  struct Round {
    double x, y, rx, ry;
  };
  // `parity` (1 odd, 0 even) asks for a diameter of that parity instead of the nearest one.
  Round oval(double u, double v, double rx, double ry, int parity = -1) const;
  Round circle(double u, double v, double radius, int parity = -1) const {
    return oval(u, v, radius, radius, parity);
  }
  // The pixel edge nearest to x(u), chosen so that edges of mirror-image coordinates are mirror
  // images about the middle.
  int mirrorX(double u) const;
  int mirrorY(double v) const;

  void fill(uint32_t colour);
  void fill(const Shape& shape, uint32_t colour);
  // Device pixels [x0, x1) x [y0, y1), clipped to the canvas.
  void rect(int x0, int y0, int x1, int y1, uint32_t colour);

 private:
  double ratio_;
  int width_, height_;
  bool atOne_;
  uint32_t* pixels_;
  std::ptrdiff_t stride_;  // in pixels
  double ox_ = 0, oy_ = 0;
  // The centre of symmetry: logical (su_, sv_) on device (cx_, cy_).
  double su_ = 0, sv_ = 0, cx_ = 0, cy_ = 0;
};

}  // namespace vorlund::pictures
