// The custom field dialog: rows, columns and mines of a Custom field. Each box keeps its last
// accepted value; an entry is checked when the focus is about to leave its box, and a refused
// entry keeps the focus there. "OK" stores the accepted values into the game.
#pragma once

#include <array>
#include <cstdint>

#include <QChar>

#include "dialogs/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlund {

class Feedback;
class Game;

class frmCustom : public FixedDialog {
  Q_OBJECT

 public:
  // Load: the accepted values and the boxes from game.FieldHeight, FieldWidth and MineCount.
  // Show it with exec() and destroy it afterwards; "OK" accepts, "Cancel" rejects.
  frmCustom(Game& game, Feedback& feedback, QWidget* parent = nullptr);
  ~frmCustom() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Box { Height = 0, Width = 1, Mines = 2 };

  int BoxOf(const QObject* object) const;
  bool IsControl(const QObject* object) const;
  int Lowest(int box) const;
  int Highest(int box) const;
  // The check of the box being left; true when the focus may leave it.
  bool Validate(int box);
  // The check of whichever box holds the focus; true when there is none.
  bool MayLeaveFocus();
  void MoveFocusTo(QWidget* target, Qt::FocusReason reason);
  bool HandleKey(QKeyEvent* event, QObject* receiver);
  void Refuse(int box);
  void ClickOK();

  Game& game_;
  std::array<int16_t, 3> accepted_{};
  std::array<QLabel*, 3> labels_{};
  // Typed without Alt, these move the focus to their box.
  std::array<QChar, 3> accessLetters_{};
  std::array<QLineEdit*, 3> boxes_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vorlund
