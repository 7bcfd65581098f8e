#include "window/Layout.h"

#include <cmath>

#include "window/Sprites.h"

namespace vorlund {

// nearbyint rounds in the current rounding mode: to nearest with ties to even, which this
// program never changes.
int16_t RoundHalfEven(double value) {
  return static_cast<int16_t>(std::nearbyint(value));
}

Layout LayoutWindow(const SpriteSet& sprites, int16_t fieldWidth, int16_t fieldHeight) {
  Layout l;
  l.MineCounterTop = l.TimerTop = l.FaceTop = 16;
  l.BoardTop = static_cast<int16_t>(sprites.MineCounterHeight + 33);
  l.MineCounterLeft = 15;
  l.BoardLeft = 13;
  l.BoardWidth = static_cast<int16_t>(sprites.CellWidth * fieldWidth);
  l.BoardHeight = static_cast<int16_t>(sprites.CellHeight * fieldHeight);
  l.SurfaceWidth = static_cast<int16_t>(l.BoardWidth + 26);
  l.SurfaceHeight = static_cast<int16_t>(l.BoardHeight + sprites.MineCounterHeight + 46);
  const int sw = l.SurfaceWidth;
  l.FaceLeft = RoundHalfEven((sw - sprites.FaceWidth) / 2.0);
  l.TimerLeft = static_cast<int16_t>(sw - sprites.TimerWidth - 15);
  return l;
}

}  // namespace vorlund
