// The picture slots of the current picture set and the sizes measured from them.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "model/Game.h"

namespace vorlund {

struct SpriteSet {
  QImage PicBomb, PicButton, PicCellX, PicExplosion, PicFlag, PicQMark;
  std::array<QImage, 9> PicCell;
  std::array<QImage, 10> PicDigit;
  QImage PicMinus, PicHappy, PicSurprised, PicSad, PicCool;

  // The pictures are Scale times as large as the game's pixels they cover; the measured sizes
  // are in the game's pixels, whatever the scale.
  int16_t Scale = 1;
  int16_t CellWidth = 0, CellHeight = 0, FaceWidth = 0, DigitWidth = 0, MineCounterHeight = 0,
          TimerWidth = 0;

  const QImage& cell(Picture picture) const;
  const QImage& face(Face face) const;
  // Every slot, always in the same order.
  std::array<const QImage*, 30> all() const;
};

// One picture of the store by its key ("Bomb", "BigBomb", ...; "2x/Bomb" for the set drawn at
// twice the size).
QImage StoredPicture(const QString& key);

// Fills the slots from the normal set, or from the big one ("Big" in front of every key), at a
// whole scale: the set drawn at that scale where there is one (1, 2, 3), else the largest one
// whose scale divides it, enlarged by whole pixels.
SpriteSet LoadSprites(bool big, int scale = 1);

}  // namespace vorlund
