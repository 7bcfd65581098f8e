#include "window/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "dialogs/BestTimesDialog.h"
#include "dialogs/CustomDialog.h"
#include "dialogs/Twips.h"
#include "records/ProgramFolder.h"
#include "window/HelpViewer.h"

namespace vorlund {

namespace {

constexpr int ClockInterval = 1000;
constexpr int StartupInterval = 1;

// Under Wayland a program can neither place its window nor read where it is.
bool PlatformPlacesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

Vorlund2::Vorlund2(SettingsFile settings, Feedback* feedback, QWidget* parent)
    : QMainWindow(parent),
      ownFeedback_(feedback ? nullptr : std::make_unique<DesktopFeedback>()),
      feedback_(feedback ? *feedback : *ownFeedback_),
      settings_(std::move(settings)) {
  setObjectName(QStringLiteral("Vorlund2"));
  setWindowTitle(QStringLiteral("Vorlund2"));
  setAccessibleName(QStringLiteral("Vorlund"));
  setWindowIcon(QIcon(QPixmap::fromImage(StoredPicture(QStringLiteral("Icon")))));
  // A fixed frame: it can be minimised, not resized or maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  surface_ = new Surface(this);
  setCentralWidget(surface_);
  shown_ = new ShownBoard(surface_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  surface_->onMouseDown = [this](Qt::MouseButton b, int x, int y) { MouseDown(b, x, y); };
  surface_->onMouseUp = [this](Qt::MouseButton b, int x, int y) { MouseUp(b, x, y); };
  surface_->onRatioChange = [this] { FollowScreenRatio(); };

  timer1_.setObjectName(QStringLiteral("Timer1"));
  // Seconds are counted in ticks, so the ticks must not drift.
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, &Vorlund2::Timer1Tick);

  showBestTimes = [this] {
    frmBestTimes dialog(game_, feedback_, this);
    dialog.exec();
  };
  showCustom = [this] {
    frmCustom dialog(game_, feedback_, this);
    dialog.exec();
  };
  showHelp = [this] { ShowHelp(this, ProgramFolderForQt(), language_); };

  BuildMenu();
}

Vorlund2::~Vorlund2() = default;

void Vorlund2::BuildMenu() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence key = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
  };
  auto checkable = [](QAction* action, bool checked) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
  };

  mnuGame = menuBar()->addMenu(tr("&Game"));
  mnuGame->setObjectName(QStringLiteral("mnuGame"));
  mnuGameNew = item(mnuGame, "mnuGameNew", tr("&New"), Qt::Key_F2);
  mnuGameStartover = item(mnuGame, "mnuGameStartover", tr("&Start over"), Qt::Key_F3);
  mnuGameUndo = item(mnuGame, "mnuGameUndo", tr("&Undo"), Qt::Key_F4);
  separator(mnuGame, "mnublnk0");
  // The level items: exactly one carries the check mark; the window starts with Expert's, and
  // the settings file moves it.
  levelGroup_ = new QActionGroup(this);
  levelGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  mnuGameBeginner = checkable(item(mnuGame, "mnuGameBeginner", tr("&Beginner")), false);
  mnuGameIntermed = checkable(item(mnuGame, "mnuGameIntermed", tr("&Intermediate")), false);
  mnuGameExpert = checkable(item(mnuGame, "mnuGameExpert", tr("&Expert")), true);
  mnuGameCustom = checkable(item(mnuGame, "mnuGameCustom", tr("&Custom")), false);
  for (QAction* a : {mnuGameBeginner, mnuGameIntermed, mnuGameExpert, mnuGameCustom})
    levelGroup_->addAction(a);
  separator(mnuGame, "mnublnk1");
  mnuGameBigBtns = checkable(item(mnuGame, "mnuGameBigBtns", tr("Big Buttons")), false);
  mnuGameDsplyAll = checkable(item(mnuGame, "mnuGameDsplyAll", tr("Display all")), false);
  mnuGameMarks = checkable(item(mnuGame, "mnuGameMarks", tr("&Marks(?)")), false);
  mnuGameColor = checkable(item(mnuGame, "mnuGameColor", tr("&Color")), true);
  separator(mnuGame, "mnublnk2");
  mnuGameBestTimes = item(mnuGame, "mnuGameBestTimes", tr("Best Times"));
  separator(mnuGame, "mnublnk3");
  mnuGameExit = item(mnuGame, "mnuGameExit", tr("E&xit"), Qt::Key_F12);

  mnuHelp = menuBar()->addMenu(tr("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelpTopics = item(mnuHelp, "mnuHelpTopics", tr("&Help Topics"), Qt::Key_F1);
  mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", tr("&About Vorlund"));

  connect(mnuGameNew, &QAction::triggered, this, [this] { game_.NewGame(); });
  connect(mnuGameStartover, &QAction::triggered, this, [this] { game_.StartOver(); });
  connect(mnuGameUndo, &QAction::triggered, this, [this] { game_.UndoLoss(); });
  connect(mnuGameBeginner, &QAction::triggered, this, [this] { ChooseLevel(Beginner); });
  connect(mnuGameIntermed, &QAction::triggered, this, [this] { ChooseLevel(Intermediate); });
  connect(mnuGameExpert, &QAction::triggered, this, [this] { ChooseLevel(Expert); });
  connect(mnuGameCustom, &QAction::triggered, this, [this] { ChooseCustom(); });
  connect(mnuGameBigBtns, &QAction::triggered, this, [this] { ToggleBigButtons(); });
  connect(mnuGameBestTimes, &QAction::triggered, this, [this] { showBestTimes(); });
  connect(mnuGameExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuHelpTopics, &QAction::triggered, this, [this] { showHelp(); });
  // "Display all" and "Marks(?)" only turn their check marks over; "About" does nothing.
}

QAction* Vorlund2::levelItem(int32_t level) const {
  switch (level) {
    case Beginner:
      return mnuGameBeginner;
    case Intermediate:
      return mnuGameIntermed;
    case Expert:
      return mnuGameExpert;
    case Custom:
      return mnuGameCustom;
    default:
      return nullptr;
  }
}

void Vorlund2::CheckLevelItem(int32_t level) {
  if (QAction* a = levelItem(level)) a->setChecked(true);
}

// ---- start-up and closing -------------------------------------------------------------------

std::optional<SettingsError> Vorlund2::Load() {
  mnuGameColor->setEnabled(false);

  const SettingsFile::LoadResult loaded = settings_.Load();
  if (loaded.error) return loaded.error;
  const Settings& s = loaded.settings;
  game_.Level = s.Level;
  game_.FieldWidth = s.FieldWidth;
  game_.FieldHeight = s.FieldHeight;
  game_.MineCount = s.MineCount;
  game_.WindowLeft = s.WindowLeft;
  game_.WindowTop = s.WindowTop;
  for (size_t i = 0; i < 3; ++i) {
    game_.BestTime[i] = s.BestTime[i];
    game_.BestName[i] = s.BestName[i];
  }
  mnuGameMarks->setChecked(s.Marks);
  mnuGameDsplyAll->setChecked(s.DisplayAll);
  mnuGameBigBtns->setChecked(s.BigButtons);
  CheckLevelItem(game_.Level);

  LoadSprites();
  LayoutWindow();
  // Placed once the layout has given the window its size, so the on-screen check sees it.
  PlaceWindow();

  timer1_.stop();
  timer1_.setInterval(StartupInterval);
  timer1_.start();
  return std::nullopt;
}

void Vorlund2::PlaceWindow() {
  if (!PlatformPlacesWindows()) return;
  QPoint pos(PixelsFromTwips(game_.WindowLeft), PixelsFromTwips(game_.WindowTop));
  // A stored position off every screen (a monitor since unplugged, a hand-edited file) is moved
  // so that the whole window lies on the nearest screen; one that shows at least a corner of the
  // window is kept. The check takes the window's real outer size: the layout has set it by now,
  // and the frame is added where the platform knows it, which is once the window is shown (the
  // start-up tick places a moved window again then).
  QSize size = this->size();
  if (const QWindow* native = windowHandle()) {
    const QMargins frame = native->frameMargins();
    size += QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  }
  const QRect wanted(pos, size);
  bool visible = false;
  QScreen* nearest = nullptr;
  qint64 best = std::numeric_limits<qint64>::max();
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    const QRect seen = area & wanted;
    if (seen.width() >= 32 && seen.height() >= 32) visible = true;
    const QPoint d = area.center() - wanted.center();
    const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    if (distance < best) {
      best = distance;
      nearest = screen;
    }
  }
  if (!visible && nearest) {
    const QRect area = nearest->availableGeometry();
    // A window larger than the screen keeps its top-left corner, with the title bar, in sight.
    const int right = area.left() + area.width() - size.width();
    const int bottom = area.top() + area.height() - size.height();
    pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), right)));
    pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), bottom)));
    movedOnScreen_ = true;
  }
  move(pos);
}

SettingsFile::SaveResult Vorlund2::SaveSettings() {
  // A record holder may still be typing: what is in the box is the name.
  for (frmBestTimes* dialog : findChildren<frmBestTimes*>()) dialog->StoreOpenName();
  // Where the platform can tell the window's position, take it; otherwise keep what was read.
  if (isMinimized()) {
    game_.WindowTop = 0;
    game_.WindowLeft = 0;
  } else if (PlatformPlacesWindows()) {
    auto twips = [](int pixels, int16_t& into) {
      const long value = TwipsFromPixels(pixels);
      if (value >= std::numeric_limits<int16_t>::min() &&
          value <= std::numeric_limits<int16_t>::max())
        into = static_cast<int16_t>(value);
    };
    twips(pos().y(), game_.WindowTop);
    twips(pos().x(), game_.WindowLeft);
  }
  Settings s;
  s.Level = game_.Level;
  s.FieldWidth = game_.FieldWidth;
  s.FieldHeight = game_.FieldHeight;
  s.MineCount = game_.MineCount;
  s.Marks = mnuGameMarks->isChecked();
  s.WindowLeft = game_.WindowLeft;
  s.WindowTop = game_.WindowTop;
  for (size_t i = 0; i < 3; ++i) {
    s.BestTime[i] = game_.BestTime[i];
    s.BestName[i] = game_.BestName[i];
  }
  s.DisplayAll = mnuGameDsplyAll->isChecked();
  s.BigButtons = mnuGameBigBtns->isChecked();
  return settings_.Save(s);
}

void Vorlund2::closeEvent(QCloseEvent* event) {
  // The player is there to be told: a save that fails names the file and the reason, and the
  // player tries again or lets the records go.
  for (;;) {
    const SettingsFile::SaveResult saved = SaveSettings();
    if (saved) break;
    if (feedback_.AskAfterFailedSave(this, settings_.path(), saved.error) ==
        Feedback::SaveFailedChoice::QuitWithoutSaving)
      break;
  }
  closed_ = true;
  event->accept();
}

bool Vorlund2::SaveReportingToStandardError() {
  const SettingsFile::SaveResult saved = SaveSettings();
  if (!saved) {
    std::fprintf(stderr, "vorlund: the settings and best times could not be saved to %s: %s\n",
                 qUtf8Printable(QDir::toNativeSeparators(settings_.path())),
                 qUtf8Printable(saved.error));
    std::fflush(stderr);
  }
  return bool(saved);
}

void Vorlund2::Terminate() {
  if (closed_) return;
  closed_ = true;
  // Innermost first: an open menu, then the question over the best times, then the dialogs.
  for (int guard = 0; guard < 32; ++guard) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
      else
        modal->hide();
    } else {
      break;
    }
  }
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->close();
  SaveReportingToStandardError();
  // Every loop ends, the dialogs' included, and none started from here on waits.
  QCoreApplication::exit(0);
}

void Vorlund2::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool minimised = isMinimized();
  if (minimised == wasMinimised_) return;
  wasMinimised_ = minimised;
  // Only a game under way with its clock counting is paused; nothing else is touched.
  if (minimised) {
    if (game_.Started && !game_.GameOver && timer1_.isActive() && firstTickDone_) {
      timer1_.stop();
      pausedByMinimise_ = true;
    }
  } else if (pausedByMinimise_) {
    pausedByMinimise_ = false;
    timer1_.start();
  }
}

// ---- pictures, layout and frame -------------------------------------------------------------

void Vorlund2::LoadSprites() {
  sprites_ = vorlund::LoadSprites(mnuGameBigBtns->isChecked());
  surface_->setRatio(surface_->devicePixelRatioF());
}

void Vorlund2::FollowScreenRatio() {
  // The layout is in the game's pixels and stays; what is shown is drawn again at the new ratio,
  // its pictures drawn anew for it.
  surface_->setRatio(surface_->devicePixelRatioF());
}

void Vorlund2::LayoutWindow() {
  layout_ = vorlund::LayoutWindow(sprites_, game_.FieldWidth, game_.FieldHeight);
  surface_->setSurfaceSize(layout_.SurfaceWidth, layout_.SurfaceHeight);
  // Inside the frame's inner rectangle, which SetupBoard draws 12 pixels in from every side.
  surface_->setPictureArea(QRect(13, 13, layout_.SurfaceWidth - 25, layout_.SurfaceHeight - 25));
  layout()->activate();
  PreparePictures();
}

// Every place a picture of the set can be drawn at: the cells, the six digit places and the face.
// The surface draws each picture once for every device size these give it.
void Vorlund2::PreparePictures() {
  const Layout& l = layout_;
  std::vector<QPoint> cells, digits;
  for (int row = 0; row < game_.FieldHeight; ++row)
    for (int column = 0; column < game_.FieldWidth; ++column)
      cells.emplace_back(l.BoardLeft + column * sprites_.CellWidth,
                         l.BoardTop + row * sprites_.CellHeight);
  for (int place = 0; place < 3; ++place) {
    digits.emplace_back(l.MineCounterLeft + place * sprites_.DigitWidth, l.MineCounterTop);
    digits.emplace_back(l.TimerLeft + place * sprites_.DigitWidth, l.TimerTop);
  }
  auto list = [](const auto& keys) { return std::vector<Sprite>(keys.begin(), keys.end()); };
  surface_->preparePictures({{list(sprites_.cells()), std::move(cells)},
                             {list(sprites_.digits()), std::move(digits)},
                             {list(sprites_.faces()), {QPoint(l.FaceLeft, l.FaceTop)}}});
}

void Vorlund2::SetupBoard() {
  game_.CreateBoard();
  surface_->clear();
  const int sw = surface_->width(), sh = surface_->height();
  DrawBevel(12, 12, sw - 24, sh - 24, 8, 2);
  setVisible(true);
  shown_->NewBoard(game_.FieldWidth, game_.FieldHeight, layout_, sprites_);
  game_.NewGame();
  surface_->refresh();
}

void Vorlund2::DrawBevel(double x0, double y0, double w0, double h0, double g0, int16_t n) {
  if (n < 0) return;
  const int x = static_cast<int>(std::lround(x0)), y = static_cast<int>(std::lround(y0));
  const int g = static_cast<int>(std::lround(g0));
  const int r = static_cast<int>(std::lround(x0 + w0)), b = static_cast<int>(std::lround(y0 + h0));
  const int xo = x - g - n, yo = y - g - n, ro = r + g + n, bo = b + g + n;
  const int m = sprites_.MineCounterHeight;
  const int panel = y + 12 + m + 8;     // the board panel's top, as the inner band counts it
  const int counter = yo + 12 + m + 8;  // the counter panel's bottom
  Surface& s = *surface_;
  for (int i = 0; i <= n; ++i) {
    s.drawLine(x - i, y - i, r + i, y - i, ButtonShadow);
    s.drawLine(x - i, y - i, x - i, b + i, ButtonShadow);
    s.drawLine(x - i, b + i, r + i, b + i, Highlight3D);
    s.drawLine(r + i, b + i, r + i, y - i, Highlight3D);
    s.drawLine(xo - i, yo - i, ro + i, yo - i, Highlight3D);
    s.drawLine(xo - i, yo - i, xo - i, bo + i, Highlight3D);
    s.drawLine(xo - i, bo + i, ro + i, bo + i, ButtonShadow);
    s.drawLine(ro + i, bo + i, ro + i, yo - i, ButtonShadow);
    s.drawLine(x - i, panel - i, r + i, panel - i, ButtonShadow);
    s.drawLine(x + i, counter - i, r + i, counter - i, Highlight3D);
    s.drawLine(x - i, panel - (n + 1), x - i, counter, ButtonFace);
    s.drawLine(r + i, panel - (n + 1), r + i, counter, ButtonFace);
  }
}

// ---- what the model asks of the window ------------------------------------------------------

void Vorlund2::DrawCell(int16_t index, Picture picture) {
  shown_->Cell(index, picture);
  const int w = game_.FieldWidth;
  surface_->drawPicture((index % w) * sprites_.CellWidth + layout_.BoardLeft,
                        (index / w) * sprites_.CellHeight + layout_.BoardTop,
                        sprites_.cell(picture));
}

void Vorlund2::DrawFace(Face face) {
  shown_->Face(face);
  surface_->drawPicture(layout_.FaceLeft, layout_.FaceTop, sprites_.face(face));
}

void Vorlund2::DrawMineCounter() {
  shown_->MineCounter(game_.MinesLeft);
  const int v = game_.MinesLeft;
  const int a = std::abs(v);
  const int left = layout_.MineCounterLeft, top = layout_.MineCounterTop, dw = sprites_.DigitWidth;
  // The hundreds place gives way to the minus sign; the counters' limits keep a below 1000.
  surface_->drawPicture(left, top, v < 0 ? sprites_.PicMinus : sprites_.PicDigit[(a / 100) % 10]);
  surface_->drawPicture(left + dw, top, sprites_.PicDigit[(a / 10) % 10]);
  surface_->drawPicture(left + 2 * dw, top, sprites_.PicDigit[a % 10]);
}

void Vorlund2::DrawTimer() {
  shown_->Timer(game_.Seconds);
  const int s = game_.Seconds;
  const int left = layout_.TimerLeft, top = layout_.TimerTop, dw = sprites_.DigitWidth;
  surface_->drawPicture(left, top, sprites_.PicDigit[(s / 100) % 10]);
  surface_->drawPicture(left + dw, top, sprites_.PicDigit[(s / 10) % 10]);
  surface_->drawPicture(left + 2 * dw, top, sprites_.PicDigit[s % 10]);
}

void Vorlund2::StopClock() {
  timer1_.stop();
  pausedByMinimise_ = false;
}

void Vorlund2::StartClock() {
  pausedByMinimise_ = false;
  // A clock already counting runs on: starting it afresh would throw away the part of the
  // second gone by, and Undo chosen often enough would stop the time altogether.
  if (firstTickDone_ && timer1_.isActive()) return;
  timer1_.setInterval(ClockInterval);
  timer1_.start();
}

bool Vorlund2::DisplayAll() const {
  return mnuGameDsplyAll->isChecked();
}
bool Vorlund2::Marks() const {
  return mnuGameMarks->isChecked();
}
void Vorlund2::ShowRecordDialog() {
  showBestTimes();
}

// ---- the clock ------------------------------------------------------------------------------

void Vorlund2::Timer1Tick() {
  if (!firstTickDone_) {
    firstTickDone_ = true;
    timer1_.stop();
    SetupBoard();
    if (movedOnScreen_) PlaceWindow();  // now with the frame
    return;
  }
  if (game_.Seconds < 999) {
    ++game_.Seconds;
    DrawTimer();
  }
  if (game_.Seconds >= 999) timer1_.stop();
}

// ---- pointer input --------------------------------------------------------------------------

void Vorlund2::MouseDown(Qt::MouseButton button, int x, int y) {
  if (!game_.HasBoard()) return;  // before the start-up tick there is no board to press
  const Layout& l = layout_;
  if (x < l.BoardLeft || x >= l.BoardLeft + l.BoardWidth || y < l.BoardTop ||
      y >= l.BoardTop + l.BoardHeight)
    return;
  if (game_.GameOver) return;
  if (!game_.Started) {
    game_.Started = True;
    StartClock();
  }
  const int column = (x - l.BoardLeft) / sprites_.CellWidth;
  const int row = (y - l.BoardTop) / sprites_.CellHeight;
  const auto pressedCell = static_cast<int16_t>(row * game_.FieldWidth + column);
  if (button == Qt::LeftButton) {
    DrawFace(Face::Surprised);
    game_.OpenCell(pressedCell);
  } else if (button == Qt::RightButton) {
    game_.CycleMark(pressedCell);
  }
}

void Vorlund2::MouseUp(Qt::MouseButton, int, int) {
  if (game_.HasBoard() && !game_.GameOver) DrawFace(Face::Happy);
}

// ---- menu commands --------------------------------------------------------------------------

void Vorlund2::ChooseLevel(int32_t level) {
  CheckLevelItem(level);
  const LevelPreset& preset = LevelPresets[static_cast<size_t>(level)];
  game_.Level = level;
  game_.FieldWidth = preset.FieldWidth;
  game_.FieldHeight = preset.FieldHeight;
  game_.MineCount = preset.MineCount;
  LayoutWindow();
  SetupBoard();
}

void Vorlund2::ChooseCustom() {
  CheckLevelItem(Custom);
  game_.Level = Custom;
  showCustom();
  LayoutWindow();
  SetupBoard();
}

void Vorlund2::ToggleBigButtons() {
  // The action has already turned its check mark over.
  LoadSprites();
  LayoutWindow();
  SetupBoard();
}

}  // namespace vorlund
