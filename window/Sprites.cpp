/*
 * Fills a table of picture keys for the normal or the big set and answers lookups in it by game
 * picture or by face. LoadSprites resolves the keys first and then measures a few of them, so the
 * sizes always belong to the chosen set. The lookups and lists only read the filled table.
 * StoredPicture stands apart: it loads an image from the compiled-in resources and uses none of
 * the slots.
 */
#include "window/Sprites.h"

// Resources compiled into a static library need registering once by hand.
static void InitAssets() {
  // The macro declares a function at global scope, so it cannot be used inside the namespace
  // below.
  Q_INIT_RESOURCE(assets);
}

namespace vorlund {

QImage StoredPicture(const QString& key) {
  // A static local is initialised once, so registration happens on the first call, before any path
  // is opened.
  static const bool registered = (InitAssets(), true);
  (void)registered;
  return QImage(QStringLiteral(":/assets/%1.png").arg(key));
}

Sprite SpriteSet::cell(vorlund::Picture picture) const {
  switch (picture) {
    case vorlund::Picture::Button:
      return PicButton;
    case vorlund::Picture::Flag:
      return PicFlag;
    case vorlund::Picture::QMark:
      return PicQMark;
    case vorlund::Picture::Bomb:
      return PicBomb;
    case vorlund::Picture::Explosion:
      return PicExplosion;
    case vorlund::Picture::CellX:
      return PicCellX;
    default:
      // Relies on the cell values being consecutive from Cell0: Cell0 + 3 gives PicCell[3]. The
      // index is not checked, so only nine values may arrive here.
      return PicCell[static_cast<size_t>(static_cast<int>(picture) -
                                         static_cast<int>(vorlund::Picture::Cell0))];
  }
}

Sprite SpriteSet::face(Face face) const {
  switch (face) {
    case Face::Happy:
      return PicHappy;
    case Face::Surprised:
      return PicSurprised;
    case Face::Sad:
      return PicSad;
    case Face::Cool:
      return PicCool;
  }
  return PicHappy;
}

std::array<Sprite, 15> SpriteSet::cells() const {
  std::array<Sprite, 15> list{PicBomb, PicButton, PicCellX, PicExplosion, PicFlag, PicQMark};
  // The six named pictures take places 0 to 5, the cells 6 to 14.
  for (size_t k = 0; k < PicCell.size(); ++k) list[6 + k] = PicCell[k];
  return list;
}

std::array<Sprite, 11> SpriteSet::digits() const {
  std::array<Sprite, 11> list{};
  for (size_t k = 0; k < PicDigit.size(); ++k) list[k] = PicDigit[k];
  list[10] = PicMinus;
  return list;
}

std::array<Sprite, 4> SpriteSet::faces() const {
  return {PicHappy, PicSurprised, PicSad, PicCool};
}

SpriteSet LoadSprites(bool big) {
  using pictures::Key;
  auto fetch = [big](Key key) { return pictures::InSet(key, big); };
  // Steps through consecutive keys, so the order of Key matters: nth(Key::Zero, 7) is seven past
  // Zero.
  auto nth = [&](Key first, size_t n) {
    return fetch(static_cast<Key>(static_cast<int>(first) + static_cast<int>(n)));
  };
  SpriteSet s;
  s.PicBomb = fetch(Key::Bomb);
  s.PicButton = fetch(Key::Button);
  for (size_t k = 0; k < s.PicCell.size(); ++k) s.PicCell[k] = nth(Key::Cell0, k);
  s.PicCellX = fetch(Key::CellX);
  s.PicExplosion = fetch(Key::Explosion);
  s.PicFlag = fetch(Key::Flag);
  s.PicQMark = fetch(Key::QMark);
  for (size_t k = 0; k < s.PicDigit.size(); ++k) s.PicDigit[k] = nth(Key::Zero, k);
  s.PicMinus = fetch(Key::Minus);
  s.PicHappy = fetch(Key::HappyFace);
  s.PicSurprised = fetch(Key::SurprisedFace);
  s.PicSad = fetch(Key::SadFace);
  s.PicCool = fetch(Key::CoolFace);

  // The pictures know their sizes in the game's pixels, so no conversion from another unit is
  // needed.
  const pictures::Size button = pictures::LogicalSize(s.PicButton);
  // The first digit's size stands for all ten.
  const pictures::Size digit = pictures::LogicalSize(s.PicDigit[0]);
  s.CellWidth = static_cast<int16_t>(button.width);
  s.CellHeight = static_cast<int16_t>(button.height);
  s.FaceWidth = static_cast<int16_t>(pictures::LogicalSize(s.PicHappy).width);
  s.MineCounterHeight = static_cast<int16_t>(digit.height);
  s.TimerWidth = static_cast<int16_t>(3 * digit.width);
  s.DigitWidth = static_cast<int16_t>(digit.width);
  return s;
}

}  // namespace vorlund
