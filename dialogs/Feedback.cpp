/*
 * Puts the beep and two questions on the real desktop through Qt. Each question builds its message
 * box on the stack, waits in exec() and turns the button pressed into a plain answer, so the
 * caller is held up until the player has chosen.
 */
#include "dialogs/Feedback.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace vorlund {

void DesktopFeedback::Beep() {
  QApplication::beep();
}

bool DesktopFeedback::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("askYesNo"));
  box.setDefaultButton(QMessageBox::Yes);
  // Escape counts as No: with no other escape button set, Qt takes the only button that has the No
  // role.
  return box.exec() == QMessageBox::Yes;
}

Feedback::SaveFailedChoice DesktopFeedback::AskAfterFailedSave(QWidget* parent, const QString& file,
                                                               const QString& reason) {
  // Both values go into one arg() call, so a "%2" inside the file name is not itself replaced by
  // the reason.
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vorlund"),
                  QCoreApplication::translate("Feedback",
                                              "Vorlund could not save its settings and best "
                                              "times.\n\nFile: %1\nReason: %2")
                      .arg(QDir::toNativeSeparators(file), reason),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("saveFailed"));
  QPushButton* again =
      box.addButton(QCoreApplication::translate("Feedback", "&Try Again"), QMessageBox::AcceptRole);
  again->setObjectName(QStringLiteral("tryAgain"));
  QPushButton* quit = box.addButton(QCoreApplication::translate("Feedback", "&Quit Without Saving"),
                                    QMessageBox::DestructiveRole);
  quit->setObjectName(QStringLiteral("quitWithoutSaving"));
  box.setDefaultButton(again);
  // Escape and the close button give up, as the second button does; nothing is lost silently,
  // since the box has said what is lost.
  box.setEscapeButton(quit);
  box.exec();
  // With buttons of its own the box has no standard code to return from exec(), so the answer
  // comes from comparing the clicked button.
  return box.clickedButton() == again ? SaveFailedChoice::TryAgain
                                      : SaveFailedChoice::QuitWithoutSaving;
}

}  // namespace vorlund
