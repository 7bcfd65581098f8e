// Where the counters, the face and the board lie on the drawing surface.
#pragma once

#include <cstdint>

namespace vorlund {

struct SpriteSet;

struct Layout {
  int16_t MineCounterLeft = 15, MineCounterTop = 16, FaceTop = 16, TimerTop = 16;
  int16_t BoardLeft = 13, BoardTop = 0, BoardWidth = 0, BoardHeight = 0;
  int16_t FaceLeft = 0, TimerLeft = 0;
  // The drawing surface, sized directly: one spare pixel column and row beyond the panel's
  // minimum, where the last line of the pictures larger than the grid falls.
  int16_t SurfaceWidth = 0, SurfaceHeight = 0;

  // The whole window's size in twips (15 to a pixel), frame, title and menu bar included.
  int OuterWidthTwips() const { return (BoardWidth + 32) * 15; }
  int OuterHeightTwips(int mineCounterHeight) const {
    return (BoardHeight + mineCounterHeight + 88) * 15;
  }
};

// Rounds to the nearest integer, a half going to the even neighbour.
int16_t RoundHalfEven(double value);

Layout LayoutWindow(const SpriteSet& sprites, int16_t fieldWidth, int16_t fieldHeight);

}  // namespace vorlund
