#include "window/Sprites.h"

// Resources compiled into a static library need registering once by hand.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

namespace vorlund {

QImage StoredPicture(const QString& key) {
  static const bool registered = (InitAssets(), true);
  (void)registered;
  return QImage(QStringLiteral(":/assets/%1.png").arg(key));
}

const QImage& SpriteSet::cell(vorlund::Picture picture) const {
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
      return PicCell[static_cast<size_t>(static_cast<int>(picture) -
                                         static_cast<int>(vorlund::Picture::Cell0))];
  }
}

const QImage& SpriteSet::face(Face face) const {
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

SpriteSet LoadSprites(bool big) {
  const QString prefix = big ? QStringLiteral("Big") : QString();
  // Opaque pictures in the surface's own format are copied straight onto it.
  auto load = [](const QString& key) {
    return StoredPicture(key).convertToFormat(QImage::Format_RGB32);
  };
  auto fetch = [&](const char* key) { return load(prefix + QLatin1String(key)); };
  static const char* const digits[] = {"Zero", "One", "Two",   "Three", "Four",
                                       "Five", "Six", "Seven", "Eight", "Nine"};
  SpriteSet s;
  s.PicBomb = fetch("Bomb");
  s.PicButton = fetch("Button");
  for (size_t k = 0; k < s.PicCell.size(); ++k)
    s.PicCell[k] = load(prefix + QStringLiteral("Cell%1").arg(k));
  s.PicCellX = fetch("CellX");
  s.PicExplosion = fetch("Explosion");
  s.PicFlag = fetch("Flag");
  s.PicQMark = fetch("QMark");
  for (size_t k = 0; k < s.PicDigit.size(); ++k) s.PicDigit[k] = fetch(digits[k]);
  s.PicMinus = fetch("Minus");
  s.PicHappy = fetch("HappyFace");
  s.PicSurprised = fetch("SurprisedFace");
  s.PicSad = fetch("SadFace");
  s.PicCool = fetch("CoolFace");

  // The pictures know their sizes in pixels, so no conversion from another unit is needed.
  s.CellWidth = static_cast<int16_t>(s.PicButton.width());
  s.CellHeight = static_cast<int16_t>(s.PicButton.height());
  s.FaceWidth = static_cast<int16_t>(s.PicHappy.width());
  s.MineCounterHeight = static_cast<int16_t>(s.PicDigit[0].height());
  s.TimerWidth = static_cast<int16_t>(3 * s.PicDigit[0].width());
  s.DigitWidth = static_cast<int16_t>(s.PicDigit[0].width());
  return s;
}

}  // namespace vorlund
