// The game for assistive technology (screen readers, through the desktop's accessibility bus):
// what the window shows, kept from the window's own drawing calls, and the accessible interfaces
// that tell it. The drawing surface gets four children: the mine counter and the clock (a value
// and its digits), the face (a button named for the state of the game) and the field, a table of
// its cells, each named for what it shows with its row and column.
//
// Drawing costs one comparison here; nothing is sent and no interface is made while no assistive
// technology listens.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "model/Game.h"

class QAccessibleEvent;
class QWidget;

namespace vorlund {

struct Layout;
struct SpriteSet;

class ShownBoard : public QObject {
  Q_OBJECT

 public:
  // Speaks for `surface`, as its child; the first one made installs the interface factory.
  explicit ShownBoard(QWidget* surface);

  // Where things lie on the surface, in its pixels.
  struct Geometry {
    QRect mineCounter, face, timer, board;
    QSize cell;
  };

  // A board of columns x rows cells has been set up; nothing is drawn on it yet.
  void NewBoard(int columns, int rows, const Layout& layout, const SpriteSet& sprites);
  // What the window has just drawn.
  void Cell(int16_t index, Picture picture);
  void Face(vorlund::Face face);
  void MineCounter(int value);
  void Timer(int value);
  // Tells what has changed since the last time, each thing once, as it stands now. It runs by
  // itself once the drawing event is done; a change that is undone within one event (the face
  // at a quick click) may be told as no more than its end.
  void Announce();

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellCount() const { return static_cast<int>(cells_.size()); }
  Picture cell(int index) const { return cells_[static_cast<size_t>(index)]; }
  vorlund::Face face() const { return face_; }
  int mineCounter() const { return mineCounter_; }
  int timer() const { return timer_; }
  // The game is over: the face shows a win or a loss, and the field takes no presses.
  bool over() const { return face_ == Face::Sad || face_ == Face::Cool; }
  const Geometry& geometry() const { return geometry_; }
  QWidget* surface() const;

  // What is said for each thing, in the player's language.
  static QString CellName(Picture picture, int row, int column);
  static QString FaceName(vorlund::Face face);
  // The three places of a counter as drawn: "010", "-05"; below -99 the minus sign and the last
  // two digits.
  static QString CounterDigits(int value);

  // Whether assistive technology listens (QAccessible::isActive), and where each change is told
  // then (QAccessible::updateAccessibility). Without the desktop's accessibility bus the toolkit
  // is never active, so a test puts in its own listener.
  static bool (*Listening)();
  static void (*Tell)(QAccessibleEvent* event);

 private:
  void AnnounceSoon();

  int columns_ = 0, rows_ = 0;
  std::vector<Picture> cells_;
  vorlund::Face face_ = Face::Happy;
  int mineCounter_ = 0, timer_ = 0;
  Geometry geometry_;

  // What has changed and is still to be told; the cells once each, in the order they changed.
  std::vector<uint8_t> cellPending_;
  std::vector<int16_t> pendingCells_;
  bool facePending_ = false, mineCounterPending_ = false, timerPending_ = false;
  // Whether the game was over when that was last told (or last seen, while nobody listened).
  bool announcedOver_ = false;
  QTimer announcer_;
};

}  // namespace vorlund
