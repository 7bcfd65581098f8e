/*
 * Sends each request to a stored function or, with none set, to Qt. The setters overwrite a static
 * reached by reference and the callers test it every time, so a change counts from the next call.
 * Nothing here locks the hooks.
 */
#include "records/Feedback.h"

#include <utility>

#include <QApplication>
#include <QMessageBox>

namespace vorlund {

namespace {
std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}
std::function<bool(const QString&, const QString&)>& AskHook() {
  static std::function<bool(const QString&, const QString&)> hook;
  return hook;
}
}  // namespace

void Beep() {
  if (BeepHook()) {
    BeepHook()();
  } else {
    QApplication::beep();
  }
}

void SetBeepHook(std::function<void()> hook) {
  BeepHook() = std::move(hook);
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  if (AskHook()) return AskHook()(title, text);
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Blocks until answered; closing the box with Escape counts as No.
  return box.exec() == QMessageBox::Yes;
}

void SetAskHook(std::function<bool(const QString&, const QString&)> hook) {
  AskHook() = std::move(hook);
}

}  // namespace vorlund
