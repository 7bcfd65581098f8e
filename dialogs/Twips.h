// Window positions and the dialogs' layouts are given in twips: 15 to a pixel at 96 dots per
// inch. Every conversion goes through here.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace vorlund {

inline constexpr int TwipsPerPixel = 15;

// To the nearest pixel; a twips value never lies halfway between two pixels.
inline int PixelsFromTwips(int twips) {
  return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

inline long TwipsFromPixels(int pixels) {
  return long{pixels} * TwipsPerPixel;
}

inline QSize TwipsSize(int width, int height) {
  return QSize(PixelsFromTwips(width), PixelsFromTwips(height));
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(QPoint(PixelsFromTwips(left), PixelsFromTwips(top)), TwipsSize(width, height));
}

}  // namespace vorlund
