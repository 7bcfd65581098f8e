#include "window/Sprites.h"

#include <QDebug>

// Resources compiled into a static library need registering once by hand.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

namespace vorlund {

namespace {

// The scales a set is drawn at.
constexpr int DrawnScales[] = {3, 2, 1};

QString KeyAt(int scale, const QString& key) {
  return scale == 1 ? key : QStringLiteral("%1x/%2").arg(scale).arg(key);
}

// Opaque pictures in the surface's own format are copied straight onto it.
QImage Opaque(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_RGB32);
}

// The picture of `key` at `scale` times its size in the game's pixels.
QImage PictureAt(const QString& key, int scale) {
  int drawn = 1;
  for (int s : DrawnScales)
    if (scale % s == 0) {
      drawn = s;
      break;
    }
  QImage picture = StoredPicture(KeyAt(drawn, key));
  if (drawn > 1 && (picture.isNull() || picture.width() % drawn || picture.height() % drawn)) {
    // A set with a picture missing or of a size that is no whole multiple still plays, from the
    // normal size.
    qWarning("picture %s is missing or of a wrong size; enlarging the normal one",
             qPrintable(KeyAt(drawn, key)));
    picture = StoredPicture(key);
    drawn = 1;
  }
  if (scale != drawn)
    picture = picture.scaled(picture.size() * (scale / drawn), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
  return Opaque(picture);
}

}  // namespace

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

std::array<const QImage*, 30> SpriteSet::all() const {
  std::array<const QImage*, 30> list{&PicBomb,      &PicButton, &PicCellX, &PicExplosion,
                                     &PicFlag,      &PicQMark,  &PicMinus, &PicHappy,
                                     &PicSurprised, &PicSad,    &PicCool};
  size_t n = 11;
  for (const QImage& p : PicCell) list[n++] = &p;
  for (const QImage& p : PicDigit) list[n++] = &p;
  return list;
}

SpriteSet LoadSprites(bool big, int scale) {
  scale = std::max(1, scale);
  const QString prefix = big ? QStringLiteral("Big") : QString();
  auto load = [&](const QString& key) { return PictureAt(prefix + key, scale); };
  auto fetch = [&](const char* key) { return load(QLatin1String(key)); };
  static const char* const digits[] = {"Zero", "One", "Two",   "Three", "Four",
                                       "Five", "Six", "Seven", "Eight", "Nine"};
  SpriteSet s;
  s.Scale = static_cast<int16_t>(scale);
  s.PicBomb = fetch("Bomb");
  s.PicButton = fetch("Button");
  for (size_t k = 0; k < s.PicCell.size(); ++k)
    s.PicCell[k] = load(QStringLiteral("Cell%1").arg(k));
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

  // The pictures know their sizes in pixels, so no conversion from another unit is needed;
  // only the scale they are drawn at comes off.
  s.CellWidth = static_cast<int16_t>(s.PicButton.width() / scale);
  s.CellHeight = static_cast<int16_t>(s.PicButton.height() / scale);
  s.FaceWidth = static_cast<int16_t>(s.PicHappy.width() / scale);
  s.MineCounterHeight = static_cast<int16_t>(s.PicDigit[0].height() / scale);
  s.TimerWidth = static_cast<int16_t>(3 * s.PicDigit[0].width() / scale);
  s.DigitWidth = static_cast<int16_t>(s.PicDigit[0].width() / scale);
  return s;
}

}  // namespace vorlund
