/*
 * Maps a picture key to its name, its sizes and its pixels. The order of the keys carries the
 * sizes: the place within a set picks the kind, the set picks the measure. DeviceSize turns these
 * into device pixels for one position, and the Render overloads all end in the one that has
 * Describe draw on a Canvas.
 */
#include "pictures/Pictures.h"

#include <array>
#include <string>

#include "pictures/Descriptions.h"
#include "pictures/Grid.h"
#include "pictures/Raster.h"

namespace vorlund::pictures {

namespace {

// In the order of Key's enumerators, since Name looks a key up by its number.
constexpr std::array<std::string_view, SetSize> SetNames = {
    "Bomb",  "Button", "Cell0",     "Cell1",         "Cell2",     "Cell3",   "Cell4", "Cell5",
    "Cell6", "Cell7",  "Cell8",     "CellX",         "Explosion", "Flag",    "QMark", "Zero",
    "One",   "Two",    "Three",     "Four",          "Five",      "Six",     "Seven", "Eight",
    "Nine",  "Minus",  "HappyFace", "SurprisedFace", "SadFace",   "CoolFace"};

// Where in its set a key lies, and the set's first key of a kind.
int Index(Key key) {
  return static_cast<int>(key) % SetSize;
}
// Compares places within a set, so Zero to Minus also takes in BigZero to BigMinus.
bool Between(Key key, Key first, Key last) {
  const int i = Index(key);
  return i >= Index(first) && i <= Index(last);
}

}  // namespace

Key InSet(Key key, bool big) {
  return static_cast<Key>(Index(key) + (big ? SetSize : 0));
}

bool IsBig(Key key) {
  return static_cast<int>(key) >= SetSize;
}

std::string_view Name(Key key) {
  // Built at the first call and kept, so the returned views don't dangle.
  static const std::array<std::string, KeyCount> names = [] {
    std::array<std::string, KeyCount> n;
    for (int i = 0; i < KeyCount; ++i)
      n[static_cast<size_t>(i)] = std::string(i >= SetSize ? "Big" : "") +
                                  std::string(SetNames[static_cast<size_t>(i % SetSize)]);
    return n;
  }();
  return names[static_cast<size_t>(key)];
}

std::optional<Key> Named(std::string_view name) {
  for (int i = 0; i < KeyCount; ++i)
    if (Name(static_cast<Key>(i)) == name) return static_cast<Key>(i);
  return std::nullopt;
}

Size LogicalSize(Key key) {
  const bool big = IsBig(key);
  if (Between(key, Key::Zero, Key::Minus)) return big ? Size{19, 35} : Size{15, 25};
  if (Between(key, Key::HappyFace, Key::CoolFace)) return big ? Size{35, 35} : Size{25, 25};
  if (Between(key, Key::Button, Key::Button) || Between(key, Key::Flag, Key::QMark))
    return big ? Size{19, 19} : Size{15, 15};
  // The opened cells, the mines and the cross.
  if (big) return {20, 20};
  return InSet(key, false) == Key::Cell2 ? Size{16, 16} : Size{15, 15};
}

Size Pitch(Key key) {
  const Size s = LogicalSize(key);
  if (IsBig(key) && s.width == 20) return {19, 19};
  // BigCell2 is 20 wide and has returned above; only the normal Cell2 matches here.
  if (InSet(key, false) == Key::Cell2) return {15, 15};
  return s;
}

Size DeviceSize(Key key, double ratio, int x, int y) {
  const Size logical = LogicalSize(key), pitch = Pitch(key);
  // The overlap is added as whole line widths, the same at every place, while the box varies with
  // its rounded edges. At ratio 1.5 a BigCell0 at x 0 runs from edge 0 to 29, plus 1: 30 pixels;
  // at x 19 from 29 to 57, plus 1: 29.
  const int line = LineWidth(ratio, 1);
  return {DeviceEdge(ratio, x + pitch.width) - DeviceEdge(ratio, x) +
              (logical.width - pitch.width) * line,
          DeviceEdge(ratio, y + pitch.height) - DeviceEdge(ratio, y) +
              (logical.height - pitch.height) * line};
}

void Render(Key key, double ratio, int width, int height, uint32_t* pixels, std::ptrdiff_t stride) {
  if (width <= 0 || height <= 0) return;
  const Size logical = LogicalSize(key);
  Canvas c(ratio, width, height, logical.width, logical.height, pixels, stride);
  Describe(c, key);
}

Image Render(Key key, double ratio, int width, int height) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  // Rows lie end to end here, so the stride equals the width.
  Render(key, ratio, width, height, image.pixels.data(), width);
  return image;
}

Image Render(Key key, int scale) {
  const Size s = LogicalSize(key);
  return Render(key, scale, s.width * scale, s.height * scale);
}

}  // namespace vorlund::pictures
