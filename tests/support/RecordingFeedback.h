// Feedback that makes no sound and opens no box: it counts the beeps, keeps every question it
// was asked and gives the answers the test chose.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "dialogs/Feedback.h"

namespace vorlund::test {

class RecordingFeedback : public Feedback {
 public:
  int beeps = 0;
  // Title and text of every Yes/No question, in turn.
  QStringList asked;
  bool answer = false;
  // File and reason of every failed save shown, in turn.
  QStringList saveFailures;
  // The answers to failed saves, taken from the front; when none is left, quit without saving.
  QList<SaveFailedChoice> saveAnswers;
  // Runs when a failed save is shown, before the answer is taken.
  std::function<void()> onSaveFailed;

  void Beep() override { ++beeps; }
  bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
    asked << title << text;
    return answer;
  }
  SaveFailedChoice AskAfterFailedSave(QWidget*, const QString& file,
                                      const QString& reason) override {
    saveFailures << file << reason;
    if (onSaveFailed) onSaveFailed();
    return saveAnswers.isEmpty() ? SaveFailedChoice::QuitWithoutSaving : saveAnswers.takeFirst();
  }
};

}  // namespace vorlund::test
