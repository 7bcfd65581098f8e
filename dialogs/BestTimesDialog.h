// The best times dialog: the three standard levels' best times with their holders' names, the
// name box a new record holder types into, and the reset of all three records. It works on the
// game's state only; the settings file picks the changes up when the program ends.
#pragma once

#include <array>

#include "dialogs/FixedDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlund {

class Feedback;
class Game;

class frmBestTimes : public FixedDialog {
  Q_OBJECT

 public:
  // Load: fills the rows from game.BestTime and game.BestName. Show it with exec() and destroy
  // it afterwards; a record holder's row opens for entry when game.RecordPending is set.
  frmBestTimes(Game& game, Feedback& feedback, QWidget* parent = nullptr);
  ~frmBestTimes() override;

  void done(int result) override;
  // Stores the text of a name box still open for entry, leaving it open.
  void StoreOpenName();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLook(int row);
  void OpenLook(int row);
  void ShowTime(int row, int16_t seconds);
  void StoreName(int row);
  void ResetScores();
  int RowOf(QObject* object) const;

  Game& game_;
  QGroupBox* frame_ = nullptr;
  std::array<QLabel*, 3> captions_{};
  std::array<QLabel*, 3> scores_{};
  std::array<QLineEdit*, 3> names_{};
  QPushButton* reset_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool activated_ = false;
};

}  // namespace vorlund
