// What the game's two dialogs share: a modal window of one fixed size given in twips, with a
// title bar and no close, minimise or maximise button; Escape and close requests close nothing
// (there is no cancel button), and Enter presses the push button that has the focus (there is no
// default button, so Enter in a text box presses none).
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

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

  // The layouts are fixed in twips and were drawn for a narrower font than most desktops have.
  // A control whose caption does not fit at the dialog's own font is widened to `needed`
  // pixels, as evenly to both sides as the room from `left` to `right` (its parent's
  // coordinates, both included) allows; a control that fits is left as it is.
  static void Widen(QWidget* control, int needed, int left, int right);
  // The width a label needs for the widest of its texts, and a push button for its caption.
  static int LabelWidthFor(const QWidget* label, const QStringList& texts);
  static int ButtonWidthFor(const QPushButton* button);

  Feedback& feedback_;
};

}  // namespace vorlund
