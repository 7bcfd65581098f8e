/*
 * Presents the drawn game to assistive technologies through Qt's accessibility classes, as a pane
 * that holds a mine counter, a face, a clock and a table of cells. ShownBoard keeps a copy of what
 * was last drawn; its setters store a new value and, while someone listens, mark it for
 * announcing. A zero-length timer then runs Announce, which sends the marked changes as events.
 * The interfaces keep no copy of the game: they read ShownBoard when asked, so an answer may be
 * newer than the last event. Factory ties the two together by looking for a ShownBoard directly
 * under a widget. NewBoard must precede Cell, which ignores any index outside the current shape.
 */
#include "window/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "window/Layout.h"
#include "window/Sprites.h"

namespace vorlund {

namespace {

// The surface's children, in this order.
enum class Part { MineCounter, Face, Timer, Field };
// Must equal the number of parts above: it bounds the child index before that is cast to Part, and
// it sizes the array of ids.
constexpr int PartCount = 4;

// Qt hands back the interface it already holds for the widget, or has one made through the
// installed factories.
QAccessibleInterface* SurfaceInterface(QWidget* surface) {
  return surface ? QAccessible::queryAccessibleInterface(surface) : nullptr;
}

// The value of a Part is its child index. Going through child() means that a part nobody has asked
// for yet is made here. The result is null when the surface has no interface or its board is gone.
QAccessibleInterface* PartInterface(QWidget* surface, Part part) {
  QAccessibleInterface* iface = SurfaceInterface(surface);
  return iface ? iface->child(static_cast<int>(part)) : nullptr;
}

// What every child of the surface shares: it lives as long as the surface and the board it
// speaks for, and has no object of its own.
class BoardPart : public QAccessibleInterface {
 public:
  BoardPart(QWidget* surface, ShownBoard* board) : surface_(surface), board_(board) {}

  // Both pointers are QPointers and turn null when their object is destroyed. An interface that is
  // still registered then reports itself invalid instead of reaching for a deleted widget.
  bool isValid() const override { return surface_ && board_; }
  // With no object behind it, a part can't be looked up by object; it is known by the id it gets
  // when its parent registers it.
  QObject* object() const override { return nullptr; }
  // The handle belongs to the top-level window and is null until the native window has been
  // created.
  QWindow* window() const override {
    return surface_ ? surface_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return SurfaceInterface(surface_); }
  // A part is a leaf unless it says otherwise; the field overrides all four of these methods.
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!surface_ || !surface_->isVisible()) state.invisible = true;
    return state;
  }
  QRect rect() const override { return Global(localRect()); }

 protected:
  // Where the part lies on the surface, in the surface's pixels.
  virtual QRect localRect() const = 0;
  // Only the corner is mapped to the screen; the size is kept as it is. Without a surface the
  // rectangle is empty.
  QRect Global(const QRect& local) const {
    if (!surface_) return QRect();
    return QRect(surface_->mapToGlobal(local.topLeft()), local.size());
  }
  const ShownBoard& board() const { return *board_; }

  QPointer<QWidget> surface_;
  QPointer<ShownBoard> board_;
};

// The mine counter or the clock: a number, and the three places it is drawn with.
class CounterAccessible : public BoardPart,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface {
 public:
  // One class serves both counters, and part_ chooses the name, the range, the place and the
  // number.
  CounterAccessible(QWidget* surface, ShownBoard* board, Part part)
      : BoardPart(surface, board), part_(part) {}

  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    // The base state comes first, so that a hidden surface still makes the counter invisible.
    QAccessible::State state = BoardPart::state();
    state.readOnly = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    switch (t) {
      case QAccessible::Name:
        return part_ == Part::MineCounter ? ShownBoard::tr("Mines left")
                                          : ShownBoard::tr("Seconds");
      case QAccessible::Value:
        return digits();
      default:
        return QString();
    }
  }
  // The caller turns the void pointer straight back into the interface type it asked for. With
  // several base classes those lie at different addresses, so each cast to the exact base is
  // needed; returning plain this would give a wrong pointer.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // ---- the value ----
  QVariant currentValue() const override { return isValid() ? value() : 0; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 999; }
  QVariant minimumValue() const override { return part_ == Part::MineCounter ? -999 : 0; }
  QVariant minimumStepSize() const override { return 1; }

  // ---- the digits, read only ----
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The end offset is not included: for 040, offsets 1 and 3 give 40.
  QString text(int startOffset, int endOffset) const override {
    return digits().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(digits().size()); }
  // The width is split evenly over the three places: a clock 45 pixels wide has digits of 15, and
  // offset 2 starts 30 pixels from its left. When the board is gone characterCount() is 0, so the
  // method returns before it reads the geometry.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return QRect();
    const QRect r = localRect();
    const int w = r.width() / 3;
    return Global(QRect(r.left() + offset * w, r.top(), w, r.height()));
  }
  // The reverse of characterRect, with the point in screen coordinates as well; -1 means that no
  // digit lies there.
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i)
      if (characterRect(i).contains(point)) return i;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  // The whole text is reported as a single run without attributes, whichever offset is asked for.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

 protected:
  QRect localRect() const override {
    return part_ == Part::MineCounter ? board().geometry().mineCounter : board().geometry().timer;
  }

 private:
  int value() const { return part_ == Part::MineCounter ? board().mineCounter() : board().timer(); }
  // Uses the same three places as the drawn counter, so the offsets used by the text methods match
  // the digits on the screen.
  QString digits() const { return isValid() ? ShownBoard::CounterDigits(value()) : QString(); }

  Part part_;
};

// The face: drawn as a raised button, though pressing it does nothing; its name is the state of
// the game.
class FaceAccessible : public BoardPart {
 public:
  using BoardPart::BoardPart;

  QAccessible::Role role() const override { return QAccessible::PushButton; }
  QAccessible::State state() const override {
    QAccessible::State state = BoardPart::state();
    // The surprised face stands for a mouse button held down on the field, which is passed on as a
    // pressed button.
    if (isValid() && board().face() == Face::Surprised) state.pressed = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return QString();
    return ShownBoard::FaceName(board().face());
  }

 protected:
  QRect localRect() const override { return board().geometry().face; }
};

class FieldAccessible;

// One cell of the field, by its index; it says what the cell shows now.
class CellAccessible : public BoardPart, public QAccessibleTableCellInterface {
 public:
  CellAccessible(QWidget* surface, ShownBoard* board, int index)
      : BoardPart(surface, board), index_(index) {}

  int index() const { return index_; }

  // A cell interface outlives a change of shape. After going from 30 x 16 to 8 x 8, cell 100 keeps
  // its id but is invalid, and it becomes valid again if the board grows back.
  bool isValid() const override { return BoardPart::isValid() && index_ < board().cellCount(); }
  // The field is looked up each time and not stored, so a cell holds no pointer that could outlive
  // it.
  QAccessibleInterface* parent() const override { return PartInterface(surface_, Part::Field); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return QString();
    return ShownBoard::CellName(board().cell(index_), rowIndex(), columnIndex());
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Worked out from the present number of columns, so the same index moves when the shape changes:
  // cell 10 lies in row 1, column 2 on a board 8 wide, counted from 0.
  int columnIndex() const override { return isValid() ? index_ % board().columns() : -1; }
  int rowIndex() const override { return isValid() ? index_ / board().columns() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 protected:
  // With cells of 15 x 15 and the board at (13, 58), cell 10 of an 8-wide board starts at 13 + 2 *
  // 15 = 43 and 58 + 1 * 15 = 73.
  QRect localRect() const override {
    if (!isValid()) return QRect();
    const ShownBoard::Geometry& g = board().geometry();
    return QRect(g.board.left() + columnIndex() * g.cell.width(),
                 g.board.top() + rowIndex() * g.cell.height(), g.cell.width(), g.cell.height());
  }

 private:
  int index_;
};

// The field: a table of FieldWidth x FieldHeight cells, row by row. It takes no presses once
// the game is over, and says so.
class FieldAccessible : public BoardPart, public QAccessibleTableInterface {
 public:
  using BoardPart::BoardPart;
  // Registered interfaces belong to Qt's cache, so they are deleted by id. An id of 0 marks a cell
  // that was never asked for.
  ~FieldAccessible() override {
    for (QAccessible::Id id : cellIds_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state = BoardPart::state();
    if (isValid() && board().over()) state.disabled = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? ShownBoard::tr("Field") : QString();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  int childCount() const override { return isValid() ? board().cellCount() : 0; }
  // Made when first asked for and kept: an assistive technology reads them by their ids.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // The list only grows. A smaller board leaves the ids of its extra cells in place, and a
    // larger one adds zeros: going from 64 cells to 480 keeps the first 64 interfaces. It grows to
    // the full count at once, so the index is in range afterwards.
    if (static_cast<size_t>(index) >= cellIds_.size())
      cellIds_.resize(static_cast<size_t>(board().cellCount()), 0);
    QAccessible::Id& id = cellIds_[static_cast<size_t>(index)];
    if (!id)
      id = QAccessible::registerAccessibleInterface(new CellAccessible(surface_, board_, index));
    return QAccessible::accessibleInterface(id);
  }
  // The cast gives null for anything that is not a cell, and a cell beyond the present board
  // counts as no child.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const CellAccessible*>(child);
    return cell && cell->isValid() ? cell->index() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!isValid() || !surface_) return nullptr;
    const ShownBoard::Geometry& g = board().geometry();
    const QPoint p = surface_->mapFromGlobal(QPoint(x, y)) - g.board.topLeft();
    // Negative offsets must be turned away before the division, which rounds towards zero: -5 / 15
    // is 0 and would hit the first column. An empty cell size would mean dividing by zero. Points
    // past the right or bottom edge are left to cellAt.
    if (p.x() < 0 || p.y() < 0 || g.cell.isEmpty()) return nullptr;
    return cellAt(p.y() / g.cell.height(), p.x() / g.cell.width());
  }

  // ---- the table ----
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // The column needs its own check, because a column too large would run on into the next row:
    // on a board 8 wide, row 0 and column 8 would give index 8, the first cell of row 1.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(row * board().columns() + column);
  }
  // Cells can't be selected, so the queries about selection report nothing and the requests to
  // change it return false.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return isValid() ? board().columns() : 0; }
  int rowCount() const override { return isValid() ? board().rows() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells are views of the board by index, so a new shape needs nothing remade.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 protected:
  QRect localRect() const override { return board().geometry().board; }

 private:
  // Indexed like the cells. It is mutable because child() is const in Qt's interface and yet fills
  // it.
  mutable std::vector<QAccessible::Id> cellIds_;
};

// The drawing surface, with the four parts as its children.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  SurfaceAccessible(QWidget* surface, ShownBoard* board)
      : QAccessibleWidget(surface, QAccessible::Pane), board_(board) {}
  // Deleting the field's interface runs its destructor, which in turn deletes the cells it
  // registered.
  ~SurfaceAccessible() override {
    for (QAccessible::Id id : partIds_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return QAccessibleWidget::isValid() && board_; }
  int childCount() const override { return PartCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= PartCount || !board_) return nullptr;
    QAccessible::Id& id = partIds_[static_cast<size_t>(index)];
    // Made on the first request and kept, so that a part has the same id each time. Registering
    // hands the new object over to Qt's cache.
    if (!id) id = QAccessible::registerAccessibleInterface(make(static_cast<Part>(index)));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only parts that have an id are compared, and none is made here: a part that was never handed
    // out can't be the one asked about.
    for (int i = 0; i < PartCount; ++i)
      if (partIds_[static_cast<size_t>(i)] &&
          QAccessible::accessibleInterface(partIds_[static_cast<size_t>(i)]) == child)
        return i;
    return -1;
  }
  // A point on the field gives the field itself; the field's own childAt finds the cell.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < PartCount; ++i)
      if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y)) return part;
    return nullptr;
  }

 private:
  QAccessibleInterface* make(Part part) const {
    QWidget* surface = widget();
    switch (part) {
      case Part::MineCounter:
      case Part::Timer:
        return new CounterAccessible(surface, board_, part);
      case Part::Face:
        return new FaceAccessible(surface, board_);
      // The field leaves the switch and is made below, so that the function ends in a return
      // whatever the value.
      case Part::Field:
        break;
    }
    return new FieldAccessible(surface, board_);
  }

  QPointer<ShownBoard> board_;
  mutable std::array<QAccessible::Id, PartCount> partIds_{};
};

// Any widget with a ShownBoard of its own gets the surface's interface.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // Only direct children count. A search through all descendants would also match every widget
  // that contains the surface, such as the main window. Returning null leaves the object to Qt's
  // other factories.
  auto* board = object->findChild<ShownBoard*>(QString(), Qt::FindDirectChildrenOnly);
  return board ? new SurfaceAccessible(static_cast<QWidget*>(object), board) : nullptr;
}

// Takes a temporary event, which lives until the call is over. An event whose interface can't be
// found is dropped.
void Send(QAccessibleEvent&& event) {
  if (event.accessibleInterface()) ShownBoard::Tell(&event);
}

}  // namespace

// Both are plain function pointers and can be pointed elsewhere. Listening is asked before a
// change is queued, and each event goes out through Tell.
bool (*ShownBoard::Listening)() = &QAccessible::isActive;
void (*ShownBoard::Tell)(QAccessibleEvent*) = &QAccessible::updateAccessibility;

// The surface becomes the parent: it deletes this object along with itself, surface() casts the
// parent back, and Factory finds the board among its children.
ShownBoard::ShownBoard(QWidget* surface) : QObject(surface) {
  setObjectName(QStringLiteral("ShownBoard"));
  announcer_.setSingleShot(true);
  // An interval of 0 fires as soon as control returns to the event loop, after the drawing that
  // started the timer.
  announcer_.setInterval(0);
  connect(&announcer_, &QTimer::timeout, this, &ShownBoard::Announce);
  // A static local is set once, so the factory is installed a single time however many boards are
  // made.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  Q_UNUSED(installed);
}

QWidget* ShownBoard::surface() const {
  return static_cast<QWidget*>(parent());
}

void ShownBoard::NewBoard(int columns, int rows, const Layout& layout, const SpriteSet& sprites) {
  geometry_.mineCounter = QRect(layout.MineCounterLeft, layout.MineCounterTop,
                                3 * sprites.DigitWidth, sprites.MineCounterHeight);
  geometry_.face = QRect(layout.FaceLeft, layout.FaceTop, sprites.FaceWidth,
                         pictures::LogicalSize(sprites.PicHappy).height);
  geometry_.timer =
      QRect(layout.TimerLeft, layout.TimerTop, sprites.TimerWidth, sprites.MineCounterHeight);
  geometry_.board = QRect(layout.BoardLeft, layout.BoardTop, layout.BoardWidth, layout.BoardHeight);
  geometry_.cell = QSize(sprites.CellWidth, sprites.CellHeight);
  // The geometry above is stored before this return, because the pictures can change size while
  // the number of rows and columns stays the same.
  if (columns == columns_ && rows == rows_) return;
  // The surface is cleared and every cell drawn closed next; until then it shows no cell, and
  // a board of the same shape keeps what it showed, so that each cell that changes says so.
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<size_t>(columns * rows), Picture::Button);
  // The flags and the list have to be reset together. A flag left at 1 without its entry in the
  // list would keep that cell from being queued again, and an old index left in the list could lie
  // beyond a smaller board.
  cellPending_.assign(cells_.size(), 0);
  pendingCells_.clear();
  // The reset is sent at once and not through the timer, so it goes out ahead of the queued events
  // for cells drawn afterwards.
  if (Listening())
    if (QAccessibleInterface* field = PartInterface(surface(), Part::Field))
      Send(QAccessibleTableModelChangeEvent(field, QAccessibleTableModelChangeEvent::ModelReset));
}

void ShownBoard::Cell(int16_t index, Picture picture) {
  // An index outside the board is ignored.
  if (index < 0 || static_cast<size_t>(index) >= cells_.size()) return;
  Picture& shown = cells_[static_cast<size_t>(index)];
  if (shown == picture) return;
  // Stored before asking whether anyone listens, so the copy is right for an assistive technology
  // that starts later and reads the cells by itself.
  shown = picture;
  if (!Listening()) return;
  // The flag keeps an index from entering the list twice. A cell that is flagged and then closed
  // again before the timer fires gives one event, and its name is read as it is by then.
  if (!cellPending_[static_cast<size_t>(index)]) {
    cellPending_[static_cast<size_t>(index)] = 1;
    pendingCells_.push_back(index);
  }
  AnnounceSoon();
}

// The type is spelled vorlund::Face because inside the class Face names this method.
void ShownBoard::Face(vorlund::Face face) {
  if (face == face_) return;
  face_ = face;
  if (!Listening()) {
    // Keeps the announced state in step while nobody listens. Otherwise the first announcement to
    // a later listener could report the end of a game that was over long before.
    announcedOver_ = over();
    return;
  }
  facePending_ = true;
  AnnounceSoon();
}

// Several changes before the timer fires give one event with the last number, since Announce reads
// mineCounter_ when it sends.
void ShownBoard::MineCounter(int value) {
  if (value == mineCounter_) return;
  mineCounter_ = value;
  if (!Listening()) return;
  mineCounterPending_ = true;
  AnnounceSoon();
}

void ShownBoard::Timer(int value) {
  if (value == timer_) return;
  timer_ = value;
  if (!Listening()) return;
  timerPending_ = true;
  AnnounceSoon();
}

void ShownBoard::AnnounceSoon() {
  // Once the event that drew is done, so that each thing is told once however often it was
  // drawn: the win that ends a whole-field press flags a hundred mines and counts down a hundred
  // times, and over the bus every event costs some 25 µs.
  if (!announcer_.isActive()) announcer_.start();
}

void ShownBoard::Announce() {
  // The timer has already stopped when it calls this itself. After a direct call, stopping it
  // drops the run that was still waiting.
  announcer_.stop();
  // Asked once for the whole run. If nobody listens any more, the marks are still cleared below,
  // so that nothing stale is sent later.
  const bool listening = Listening();
  QWidget* s = surface();
  // The event is built only when the part has an interface to speak for.
  const auto send = [&](Part part, auto&& make) {
    if (!listening) return;
    if (QAccessibleInterface* iface = PartInterface(s, part)) Send(make(iface));
  };
  // The mark is cleared before the event goes out, so a change that arrives during the sending is
  // marked anew and not lost.
  if (std::exchange(facePending_, false))
    send(Part::Face,
         [](QAccessibleInterface* i) { return QAccessibleEvent(i, QAccessible::NameChanged); });
  // Compared with what was last told and not marked by the setter, so a game that ends and is
  // restarted before the timer fires sends nothing about the field.
  if (over() != announcedOver_) {
    announcedOver_ = over();
    send(Part::Field, [](QAccessibleInterface* i) {
      // The event says which flags changed and not what they are now; the new value is read from
      // the field's state().
      QAccessible::State changed;
      changed.disabled = true;
      return QAccessibleStateChangeEvent(i, changed);
    });
  }
  if (std::exchange(mineCounterPending_, false))
    send(Part::MineCounter,
         [this](QAccessibleInterface* i) { return QAccessibleValueChangeEvent(i, mineCounter_); });
  if (std::exchange(timerPending_, false))
    send(Part::Timer,
         [this](QAccessibleInterface* i) { return QAccessibleValueChangeEvent(i, timer_); });
  // Looked up once for all the cells. When it is null the loop still runs, because each pending
  // flag has to be cleared.
  QAccessibleInterface* field = listening ? PartInterface(s, Part::Field) : nullptr;
  for (int16_t index : pendingCells_) {
    cellPending_[static_cast<size_t>(index)] = 0;
    if (QAccessibleInterface* cell = field ? field->child(index) : nullptr)
      Send(QAccessibleEvent(cell, QAccessible::NameChanged));
  }
  pendingCells_.clear();
}

// Row and column come in counted from 0 and are spoken from 1: a flag on cell 10 of a board 8 wide
// reads "flagged, row 2, column 3".
QString ShownBoard::CellName(Picture picture, int row, int column) {
  QString what;
  switch (picture) {
    case Picture::Button:
      what = tr("closed");
      break;
    case Picture::Flag:
      what = tr("flagged");
      break;
    case Picture::QMark:
      what = tr("question mark");
      break;
    case Picture::Cell0:
      what = tr("empty");
      break;
    case Picture::Bomb:
      what = tr("mine");
      break;
    case Picture::Explosion:
      //: The mine whose opening lost the game.
      what = tr("exploded mine");
      break;
    case Picture::CellX:
      //: A flag on a cell without a mine, shown when the game is lost.
      what = tr("wrong flag");
      break;
    // The number is the distance from Cell0, so the pictures of the numbers must follow Cell0 in
    // order, without gaps. One mine has a text of its own, because without a translation %n is
    // only replaced by the number and would read "1 mines around".
    default: {
      const int n = static_cast<int>(picture) - static_cast<int>(Picture::Cell0);
      //: An opened cell and the number it shows.
      what = n == 1 ? tr("1 mine around") : tr("%n mines around", nullptr, n);
    }
  }
  //: A cell of the field: what it shows, then where it lies, counted from 1 at the top left.
  return tr("%1, row %2, column %3").arg(what).arg(row + 1).arg(column + 1);
}

// The switch has no default, so a compiler can warn when a face is added without a name. The empty
// string after it covers a value outside the enum.
QString ShownBoard::FaceName(vorlund::Face face) {
  switch (face) {
    case Face::Happy:
      //: The face over the field, a button named for how the game goes.
      return tr("playing");
    case Face::Surprised:
      //: A mouse button is held down on the field.
      return tr("pressed");
    case Face::Sad:
      return tr("lost");
    case Face::Cool:
      return tr("won");
  }
  return QString();
}

// The result has three characters for every value, which characterRect counts on when it splits
// the width by three.
QString ShownBoard::CounterDigits(int value) {
  const int a = std::abs(value);
  // The remainder keeps a single digit for each place, so anything above the hundreds is dropped:
  // 1234 gives 234.
  const auto digit = [](int d) { return QChar(u'0' + d % 10); };
  QString digits;
  // A minus sign takes the place of the hundreds: 40 gives 040, -5 gives -05 and -123 gives -23.
  digits += value < 0 ? QChar(u'-') : digit(a / 100);
  digits += digit(a / 10);
  digits += digit(a);
  return digits;
}

}  // namespace vorlund
