// The game's pictures: each one described once, in the game's own pixels, and drawn at any device
// size, whole scale or not, in its own colours only (no pixel is a mix of two). Plain C++: the
// window, the picture tool and the tests all draw from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlund::pictures {

// The 60 pictures: the normal set, then the big set in the same order.
enum class Key : uint8_t {
  Bomb,
  Button,
  Cell0,
  Cell1,
  Cell2,
  Cell3,
  Cell4,
  Cell5,
  Cell6,
  Cell7,
  Cell8,
  CellX,
  Explosion,
  Flag,
  QMark,
  Zero,
  One,
  Two,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Minus,
  HappyFace,
  SurprisedFace,
  SadFace,
  CoolFace,
  BigBomb,
  BigButton,
  BigCell0,
  BigCell1,
  BigCell2,
  BigCell3,
  BigCell4,
  BigCell5,
  BigCell6,
  BigCell7,
  BigCell8,
  BigCellX,
  BigExplosion,
  BigFlag,
  BigQMark,
  BigZero,
  BigOne,
  BigTwo,
  BigThree,
  BigFour,
  BigFive,
  BigSix,
  BigSeven,
  BigEight,
  BigNine,
  BigMinus,
  BigHappyFace,
  BigSurprisedFace,
  BigSadFace,
  BigCoolFace,
};
inline constexpr int KeyCount = 60;
inline constexpr int SetSize = 30;

// The key of the same picture in the big set, or in the normal one.
Key InSet(Key key, bool big);
bool IsBig(Key key);
// Its text key: "Bomb", "BigBomb", ...
std::string_view Name(Key key);
std::optional<Key> Named(std::string_view name);

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

// The picture's size in the game's pixels ("Cell2" 16 x 16, the big opened cells 20 x 20).
Size LogicalSize(Key key);
// The box of the grid it stands in: smaller than the picture by one line for "Cell2" and the big
// opened cells, which reach over the first line of the cells to their right and below.
Size Pitch(Key key);

// The device size of the picture drawn with its top-left corner at logical (x, y), at `ratio`:
// its box from edge to edge by the layout's rounding, and where it reaches over its neighbours,
// their first line.
Size DeviceSize(Key key, double ratio, int x, int y);

// Opaque pixels 0xFFRRGGBB, or with an alpha for the icons.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // row by row
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Draws the picture `width` x `height` device pixels large, at `ratio` device pixels to the
// logical one, into rows of `stride` pixels.
void Render(Key key, double ratio, int width, int height, uint32_t* pixels, std::ptrdiff_t stride);
Image Render(Key key, double ratio, int width, int height);
// At a whole scale: the stored size times the scale.
Image Render(Key key, int scale);

// The knight of the icons, `size` pixels square, on a clear background (alpha 0).
Image Icon(int size);

}  // namespace vorlund::pictures
