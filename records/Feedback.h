// The two bits of feedback the dialogs give besides their own controls: a beep and a Yes/No
// question. Both can be replaced by a hook, so tests count beeps and answer the question
// without a sound or a second modal loop.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace vorlund {

// The system's default sound, or the hook when one is set.
void Beep();
// An empty function removes the hook.
void SetBeepHook(std::function<void()> hook);

// A message box with Yes and No, Yes the default, no icon; true when Yes was chosen.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);
// The hook gets the title and the text and gives the answer; an empty function removes it.
void SetAskHook(std::function<bool(const QString& title, const QString& text)> hook);

}  // namespace vorlund
