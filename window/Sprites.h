// The picture slots of the current picture set and the sizes measured from them.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "model/Game.h"
#include "pictures/Pictures.h"

namespace vorlund {

// A slot holds the key of its picture; the surface draws the picture at whatever device size its
// place has.
using Sprite = pictures::Key;

struct SpriteSet {
  Sprite PicBomb{}, PicButton{}, PicCellX{}, PicExplosion{}, PicFlag{}, PicQMark{};
  std::array<Sprite, 9> PicCell{};
  std::array<Sprite, 10> PicDigit{};
  Sprite PicMinus{}, PicHappy{}, PicSurprised{}, PicSad{}, PicCool{};

  // In the game's pixels.
  int16_t CellWidth = 0, CellHeight = 0, FaceWidth = 0, DigitWidth = 0, MineCounterHeight = 0,
          TimerWidth = 0;

  Sprite cell(Picture picture) const;
  Sprite face(Face face) const;
  // The pictures drawn in cells, on the counters and as the face.
  std::array<Sprite, 15> cells() const;
  std::array<Sprite, 11> digits() const;
  std::array<Sprite, 4> faces() const;
};

// One picture of the store, as the files in assets/ hold it, by its key ("Bomb", "BigBomb", ...;
// "2x/Bomb" for the set drawn at twice the size; "Icon").
QImage StoredPicture(const QString& key);

// Fills the slots from the normal set, or from the big one ("Big" in front of every key).
SpriteSet LoadSprites(bool big);

}  // namespace vorlund
