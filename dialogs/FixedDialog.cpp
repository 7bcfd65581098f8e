#include "dialogs/FixedDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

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
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (!button || !button->isEnabled() || !button->isVisible()) return false;
  event->accept();
  if (!event->isAutoRepeat()) button->click();
  return true;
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
