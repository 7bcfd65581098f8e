// What the game's two dialogs share: a modal window of one fixed size given in twips, with a
// title bar and no close, minimise or maximise button; Escape and close requests close nothing
// (there is no cancel button), and Enter presses the push button that has the focus (there is no
// default button, so Enter in a text box presses none).
#pragma once

#include <QDialog>

namespace vorlund {

class Feedback;

class FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(const QString& title, int widthTwips, int heightTwips, Feedback& feedback,
              QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter or Return on a focused push button clicks it; true when it did.
  bool PressFocusedButton(QKeyEvent* event);

  Feedback& feedback_;
};

}  // namespace vorlund
