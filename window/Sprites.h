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

  int16_t CellWidth = 0, CellHeight = 0, FaceWidth = 0, DigitWidth = 0, MineCounterHeight = 0,
          TimerWidth = 0;

  const QImage& cell(Picture picture) const;
  const QImage& face(Face face) const;
};

// One picture of the store by its key ("Bomb", "BigBomb", ...).
QImage StoredPicture(const QString& key);

// Fills the slots from the normal set, or from the big one ("Big" in front of every key).
SpriteSet LoadSprites(bool big);

}  // namespace vorlund
