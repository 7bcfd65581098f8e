/*
 * Gives a modal window its fixed size and decides which keys may end it. A key press goes first to
 * the focused push button, then Escape is swallowed, and the rest is left to QDialog. The width
 * helpers measure text in the control's current font, so text and geometry must be set before they
 * and Widen() are called.
 */
#include "dialogs/FixedDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "dialogs/Twips.h"

namespace vorlund {

FixedDialog::FixedDialog(const QString& title, int widthTwips, int heightTwips, Feedback& feedback,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      feedback_(feedback) {
  setWindowTitle(title);
  setModal(true);
  setFixedSize(TwipsSize(widthTwips, heightTwips));
}

bool FixedDialog::PressFocusedButton(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  // Enter on the number pad carries the keypad modifier and still counts; Ctrl+Enter, for example,
  // does not.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (!button || !button->isEnabled() || !button->isVisible()) return false;
  event->accept();
  // A held key is consumed but clicks only once.
  if (!event->isAutoRepeat()) button->click();
  return true;
}

void FixedDialog::Widen(QWidget* control, int needed, int left, int right) {
  const QRect now = control->geometry();
  if (needed <= now.width()) return;
  const int width = std::min(needed, right - left + 1);
  // Half the growth goes to the left, then the clamp shifts the control back into its room. At x
  // 128, 89 wide, needing 109 between 16 and 216, it would start at 118 but is moved to 108, so it
  // ends at 216.
  const int x = std::clamp(now.left() - (width - now.width()) / 2, left, right + 1 - width);
  control->setGeometry(x, now.top(), width, now.height());
}

int FixedDialog::LabelWidthFor(const QWidget* label, const QStringList& texts) {
  int needed = 0;
  for (const QString& text : texts)
    needed = std::max(needed, label->fontMetrics().horizontalAdvance(text));
  return needed;
}

int FixedDialog::ButtonWidthFor(const QPushButton* button) {
  const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
  // The "&" that marks the access letter is left out of the measured width.
  return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 2 * margin;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
  if (PressFocusedButton(event)) return;
  // There is no cancel button, so Escape closes nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FixedDialog::closeEvent(QCloseEvent* event) {
  // No close button: only the dialog's own buttons close it, never a close request.
  event->ignore();
}

}  // namespace vorlund
