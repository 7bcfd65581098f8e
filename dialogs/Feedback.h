// What the game says besides its own windows: the beep, the Yes/No question and the box that
// offers another try when the records could not be saved. The main window owns one and hands it
// to its dialogs, so a test passes one that records and answers instead of sounding or blocking.
#pragma once

#include <QString>

class QWidget;

namespace vorlund {

class Feedback {
 public:
  virtual ~Feedback() = default;

  // The system's default sound.
  virtual void Beep() = 0;

  // A message box with Yes and No, Yes the default, no icon; true when Yes was chosen.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;

  enum class SaveFailedChoice { TryAgain, QuitWithoutSaving };
  // Names the file and why it could not be written; the player tries again or gives up.
  virtual SaveFailedChoice AskAfterFailedSave(QWidget* parent, const QString& file,
                                              const QString& reason) = 0;
};

// The real sound and the real message boxes.
class DesktopFeedback : public Feedback {
 public:
  void Beep() override;
  bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
  SaveFailedChoice AskAfterFailedSave(QWidget* parent, const QString& file,
                                      const QString& reason) override;
};

}  // namespace vorlund
