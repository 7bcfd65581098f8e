// The main window: draws the game onto its surface, turns presses into moves, runs the clock
// and the menu, and keeps the settings file.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs/Feedback.h"
#include "model/Game.h"
#include "records/SettingsFile.h"
#include "window/Accessibility.h"
#include "window/Layout.h"
#include "window/Sprites.h"
#include "window/Surface.h"

class QAction;
class QActionGroup;
class QMenu;

namespace vorlund {

class Vorlund2 : public QMainWindow, public WindowOps {
  Q_OBJECT

 public:
  // The window's beep and questions, and those of its dialogs, go to feedback; without one
  // they are the desktop's own.
  explicit Vorlund2(SettingsFile settings, Feedback* feedback = nullptr, QWidget* parent = nullptr);
  ~Vorlund2() override;

  // The window's start-up. Fails only when the settings file exists but cannot be read; the
  // error is then returned and nothing else has happened.
  std::optional<SettingsError> Load();

  // ---- what the model asks of the window --------------------------------------------------
  void DrawCell(int16_t index, Picture picture) override;
  void DrawFace(Face face) override;
  void DrawMineCounter() override;
  void DrawTimer() override;
  void StopClock() override;
  void StartClock() override;
  bool DisplayAll() const override;
  bool Marks() const override;
  void ShowRecordDialog() override;

  // ---- the window's own procedures --------------------------------------------------------
  void LoadSprites();
  // The window now shows on a screen of another device pixel ratio.
  void FollowScreenRatio();
  void LayoutWindow();
  void PreparePictures();
  void SetupBoard();
  void DrawBevel(double x, double y, double w, double h, double g, int16_t n);
  // Writes the settings file from the window and the game, a name typed into an open record
  // entry included; says why when it could not.
  SettingsFile::SaveResult SaveSettings();
  // The same, where no one may be there to answer: a failure is one line on standard error.
  bool SaveReportingToStandardError();
  // Ends the program now, whatever is open: menus, dialogs, the question and the help close as
  // if left without an answer (a record holder's typed name is kept), the records are saved, and
  // every event loop is left. For requests from outside (signals, the session ending).
  void Terminate();
  // The window has been closed, or Terminate() has run.
  bool closed() const { return closed_; }

  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  void Timer1Tick();

  Game& game() { return game_; }
  const Layout& gameLayout() const { return layout_; }
  const SpriteSet& sprites() const { return sprites_; }
  Surface* surface() const { return surface_; }
  const ShownBoard& shownBoard() const { return *shown_; }
  QTimer& timer() { return timer1_; }
  QString settingsPath() const { return settings_.path(); }
  const SettingsFile& settingsFile() const { return settings_; }
  Feedback& feedback() { return feedback_; }
  bool firstTickDone() const { return firstTickDone_; }

  // The language of the translation in use ("de", "pt_BR"), empty for English; the help opens
  // on its page.
  void setLanguage(const QString& language) { language_ = language; }
  const QString& language() const { return language_; }

  // Dialogs and help are opened through these, so tests can stand in for them.
  std::function<void()> showBestTimes;
  std::function<void()> showCustom;
  std::function<void()> showHelp;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  void ChooseLevel(int32_t level);
  void ChooseCustom();
  void ToggleBigButtons();
  void CheckLevelItem(int32_t level);
  void PlaceWindow();
  QAction* levelItem(int32_t level) const;

  std::unique_ptr<Feedback> ownFeedback_;
  Feedback& feedback_;
  Game game_{*this};
  SettingsFile settings_;
  SpriteSet sprites_;
  Layout layout_;
  Surface* surface_ = nullptr;
  // What the surface shows, for assistive technology.
  ShownBoard* shown_ = nullptr;
  QTimer timer1_;
  bool firstTickDone_ = false;
  // The clock was counting when the window was minimised, and goes on when it is restored.
  bool pausedByMinimise_ = false;
  bool wasMinimised_ = false;
  bool closed_ = false;
  // The stored position was off every screen and the window was brought onto one.
  bool movedOnScreen_ = false;
  QString language_;

 public:
  QMenu* mnuGame = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction *mnuGameNew = nullptr, *mnuGameStartover = nullptr, *mnuGameUndo = nullptr;
  QAction *mnuGameBeginner = nullptr, *mnuGameIntermed = nullptr, *mnuGameExpert = nullptr,
          *mnuGameCustom = nullptr;
  QAction *mnuGameBigBtns = nullptr, *mnuGameDsplyAll = nullptr, *mnuGameMarks = nullptr,
          *mnuGameColor = nullptr;
  QAction *mnuGameBestTimes = nullptr, *mnuGameExit = nullptr;
  QAction *mnuHelpTopics = nullptr, *mnuHelpAbout = nullptr;
  QActionGroup* levelGroup_ = nullptr;
};

}  // namespace vorlund
