// From the game's pixels to the screen's: the one rounding that puts every edge of the layout, of
// every picture's box and of every press on a whole device pixel, at any device pixel ratio.
#pragma once

namespace vorlund::pictures {

// The device pixel edge of a logical edge: ratio x logical to the nearest whole number, a half
// going up (as the toolkit rounds a window's size).
int DeviceEdge(double ratio, int logical);

// The logical pixel whose device pixels hold device pixel `device`: the x with
// DeviceEdge(x) <= device < DeviceEdge(x + 1). Every device pixel belongs to exactly one.
int LogicalPixelAt(double ratio, int device);

// How many device pixels wide a line of `width` logical pixels is drawn: the same at every place,
// at least one; ratio x width to the nearest whole number, a half going down.
int LineWidth(double ratio, double width);

}  // namespace vorlund::pictures
