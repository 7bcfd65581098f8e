// The menu of the main window, driven as the player drives it: every item with its caption,
// check mark, state and key; the level commands with the new field and window size; Custom
// through its real dialog; the three options; and New, Start over, Undo, Exit and Help by
// menu and by function key.
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>

#include "support/Modal.h"
#include "support/WindowFixture.h"
#include "window/HelpViewer.h"

using namespace vorlund;
using vorlund::test::WhenModal;
using vorlund::test::WindowFixture;

// A helper that fails the test returns only from itself; this ends the test there too.
#define STEP(call)                          \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace {

const QByteArray BeginnerFile = "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";
const QByteArray IntermediateFile =
    "1,16,16,40,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";
const QByteArray ExpertFile = "2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#";

void Lay(WindowFixture& f, std::vector<int16_t> mines) {
  f.game().MineCount = static_cast<int16_t>(mines.size());
  f.game().NewGameWithMines(mines);
}

std::vector<int> MinesOf(const Game& game) {
  std::vector<int> mines;
  for (size_t i = 0; i < game.Cells.size(); ++i)
    if (game.Cells[i].Mine) mines.push_back(static_cast<int>(i));
  return mines;
}

// The first cell that does not show the picture, or -1.
int FirstCellNotShowing(WindowFixture& f, Sprite picture) {
  const QImage s = f.shot();
  for (int i = 0; i < f.game().CellCount(); ++i) {
    const QPoint o = f.cellOrigin(i);
    if (!vorlund::test::Shows(s, o.x(), o.y(), picture)) return i;
  }
  return -1;
}

// The part of a picture inside its grid cell: the "2" is one pixel larger than the grid, and its
// last column and row lie under the next cells once they are drawn.
bool GridShows(WindowFixture& f, int index, Sprite picture) {
  const QPoint o = f.cellOrigin(index);
  return vorlund::test::Shows(
      f.shot(), o.x(), o.y(),
      vorlund::test::DrawnAt(1, picture).copy(0, 0, f.sprites().CellWidth, f.sprites().CellHeight));
}

// The counter panel and the board, without the spare column and row beyond the board, where
// pictures larger than the grid leave their last line until the next new board.
QImage UpToTheBoardsEdges(WindowFixture& f, const QImage& shot) {
  const Layout& l = f.layout();
  return shot.copy(0, 0, l.BoardLeft + l.BoardWidth, l.BoardTop + l.BoardHeight);
}

QStringList CheckedLevelItems(Vorlund2& w) {
  QStringList names;
  for (QAction* a : {w.mnuGameBeginner, w.mnuGameIntermed, w.mnuGameExpert, w.mnuGameCustom})
    if (a->isChecked()) names << a->objectName();
  return names;
}

// Real ticks would race the test's own: the clock keeps running, but its next tick is far off.
void HoldClock(WindowFixture& f) {
  QVERIFY(f.window->timer().isActive());
  QCOMPARE(f.window->timer().interval(), 1000);
  f.window->timer().setInterval(24 * 3600 * 1000);
}

// A game under way: a press on cell 0 (a flag unless it is open) and two seconds on the clock.
void PlayABit(WindowFixture& f) {
  f.click(Qt::RightButton, f.cellPoint(0));
  if (f.window->timer().interval() == 1000) STEP(HoldClock(f));
  f.window->Timer1Tick();
  f.window->Timer1Tick();
  QVERIFY(f.game().Started);
  QVERIFY(f.window->timer().isActive());
}

// Keys go to the window as the keyboard would send them; shortcuts need it active.
bool Activate(WindowFixture& f) {
  f.window->activateWindow();
  return QTest::qWaitForWindowActive(f.window.get());
}

// Runs a command by its menu item or by its function key.
void Run(WindowFixture& f, QAction* item, bool byKey) {
  if (byKey) {
    QVERIFY(Activate(f));
    QCOMPARE(item->shortcut().count(), 1);
    QTest::keyClick(f.window.get(), item->shortcut()[0].key());
  } else {
    item->trigger();
  }
}

struct CustomEntry {
  QStringList shown;  // the three boxes when the dialog opened
  QString focusAtOpen;
  bool customCheckedMeanwhile = false;
  int32_t levelMeanwhile = -1;
};

// Keys to whichever control holds the focus at each key, as typed.
void Type(const QString& text) {
  for (QChar c : text)
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClicks(w, QString(c));
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void menuBarHoldsGameAndHelp();
  void items_data();
  void items();
  void itemsStayEnabledThroughCommands();
  void levelCommands_data();
  void levelCommands();
  void customWithOK();
  void customWithCancelIsStillACustomGame();
  void customMineLimitFollowsTheNewField();
  void bigButtonsInTheMiddleOfAGame();
  void displayAllMattersOnlyAtALoss_data();
  void displayAllMattersOnlyAtALoss();
  void marksMatterOnlyWhenAFlagIsTakenAway_data();
  void marksMatterOnlyWhenAFlagIsTakenAway();
  void newGame_data();
  void newGame();
  void startOver_data();
  void startOver();
  void undoAfterALoss_data();
  void undoAfterALoss();
  void undoLeavesARunningClockRunning();
  void exitClosesAndWritesTheFile_data();
  void exitClosesAndWritesTheFile();
  void failedSaveAtExitIsShownWithAnotherTry_data();
  void failedSaveAtExitIsShownWithAnotherTry();
  void exitEndsTheProgram_data();
  void exitEndsTheProgram();
  void underlinedLetterChoosesTheItem_data();
  void underlinedLetterChoosesTheItem();
  void helpTopics_data();
  void helpTopics();
  void helpTopicsOpensTheViewer();
  void bestTimesOnlyShowsTheDialog();
  void aboutDoesNothing();
  void colorCannotBeChosen();

 private:
};

void MenuTest::menuBarHoldsGameAndHelp() {
  WindowFixture f;
  QVERIFY(f.start());
  const QList<QAction*> bar = f.window->menuBar()->actions();
  QCOMPARE(bar.size(), 2);
  QCOMPARE(bar[0]->text(), QStringLiteral("&Game"));
  QCOMPARE(bar[0]->menu(), f.window->findChild<QMenu*>("mnuGame"));
  QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
  QCOMPARE(bar[1]->menu(), f.window->findChild<QMenu*>("mnuHelp"));
}

void MenuTest::items_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");  // "-" is a separator
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<bool>("checkable");
  QTest::addColumn<bool>("definedChecked");  // as the window is built
  QTest::addColumn<bool>("startedChecked");  // after the start-up without a settings file
  QTest::addColumn<bool>("startedEnabled");
  const QKeySequence none;
  auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
  row("mnuGameNew") << "mnuGame" << 0 << "mnuGameNew"
                    << "&New" << QKeySequence(Qt::Key_F2) << false << false << false << true;
  row("mnuGameStartover") << "mnuGame" << 1 << "mnuGameStartover"
                          << "&Start over" << QKeySequence(Qt::Key_F3) << false << false << false
                          << true;
  row("mnuGameUndo") << "mnuGame" << 2 << "mnuGameUndo"
                     << "&Undo" << QKeySequence(Qt::Key_F4) << false << false << false << true;
  row("mnublnk0") << "mnuGame" << 3 << "mnublnk0"
                  << "-" << none << false << false << false << true;
  row("mnuGameBeginner") << "mnuGame" << 4 << "mnuGameBeginner"
                         << "&Beginner" << none << true << false << true << true;
  row("mnuGameIntermed") << "mnuGame" << 5 << "mnuGameIntermed"
                         << "&Intermediate" << none << true << false << false << true;
  row("mnuGameExpert") << "mnuGame" << 6 << "mnuGameExpert"
                       << "&Expert" << none << true << true << false << true;
  row("mnuGameCustom") << "mnuGame" << 7 << "mnuGameCustom"
                       << "&Custom" << none << true << false << false << true;
  row("mnublnk1") << "mnuGame" << 8 << "mnublnk1"
                  << "-" << none << false << false << false << true;
  row("mnuGameBigBtns") << "mnuGame" << 9 << "mnuGameBigBtns"
                        << "Big Buttons" << none << true << false << false << true;
  row("mnuGameDsplyAll") << "mnuGame" << 10 << "mnuGameDsplyAll"
                         << "Display all" << none << true << false << false << true;
  // The file's default turns question marks on.
  row("mnuGameMarks") << "mnuGame" << 11 << "mnuGameMarks"
                      << "&Marks(?)" << none << true << false << true << true;
  row("mnuGameColor") << "mnuGame" << 12 << "mnuGameColor"
                      << "&Color" << none << true << true << true << false;
  row("mnublnk2") << "mnuGame" << 13 << "mnublnk2"
                  << "-" << none << false << false << false << true;
  row("mnuGameBestTimes") << "mnuGame" << 14 << "mnuGameBestTimes"
                          << "Best Times" << none << false << false << false << true;
  row("mnublnk3") << "mnuGame" << 15 << "mnublnk3"
                  << "-" << none << false << false << false << true;
  row("mnuGameExit") << "mnuGame" << 16 << "mnuGameExit"
                     << "E&xit" << QKeySequence(Qt::Key_F12) << false << false << false << true;
  row("mnuHelpTopics") << "mnuHelp" << 0 << "mnuHelpTopics"
                       << "&Help Topics" << QKeySequence(Qt::Key_F1) << false << false << false
                       << true;
  row("mnuHelpAbout") << "mnuHelp" << 1 << "mnuHelpAbout"
                      << "&About Vorlund" << none << false << false << false << true;
}

void MenuTest::items() {
  QFETCH(QString, menu);
  QFETCH(int, position);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, key);
  QFETCH(bool, checkable);
  QFETCH(bool, definedChecked);
  QFETCH(bool, startedChecked);
  QFETCH(bool, startedEnabled);
  WindowFixture f;
  f.make();
  QMenu* m = f.window->findChild<QMenu*>(menu);
  QVERIFY(m);
  QAction* item = f.window->findChild<QAction*>(name);
  QVERIFY2(item, qPrintable(name));
  QCOMPARE(m->actions().size(), menu == "mnuGame" ? 17 : 2);
  QCOMPARE(m->actions().indexOf(item), position);
  if (caption == "-") {
    QVERIFY(item->isSeparator());
  } else {
    QVERIFY(!item->isSeparator());
    QCOMPARE(item->text(), caption);
  }
  QCOMPARE(item->shortcut(), key);
  QCOMPARE(item->isCheckable(), checkable);
  // As the window is built, before its start-up: every item enabled.
  QCOMPARE(item->isChecked(), definedChecked);
  QVERIFY(item->isEnabled());
  QVERIFY(!f.window->Load());
  f.window->show();
  QTRY_VERIFY(f.window->firstTickDone());
  QCOMPARE(item->isChecked(), startedChecked);
  QCOMPARE(item->isEnabled(), startedEnabled);
}

void MenuTest::itemsStayEnabledThroughCommands() {
  WindowFixture f;
  QVERIFY(f.start());
  STEP(PlayABit(f));
  f.window->mnuGameExpert->trigger();
  f.window->mnuGameBigBtns->trigger();
  f.window->mnuGameMarks->trigger();
  f.window->mnuGameDsplyAll->trigger();
  f.window->mnuGameUndo->trigger();
  f.window->mnuGameStartover->trigger();
  f.window->mnuGameNew->trigger();
  f.window->mnuGameBestTimes->trigger();
  QCOMPARE(f.bestTimesShown, 1);
  for (QMenu* m : {f.window->mnuGame, f.window->mnuHelp})
    for (QAction* a : m->actions()) QCOMPARE(a->isEnabled(), a != f.window->mnuGameColor);
}

void MenuTest::levelCommands_data() {
  QTest::addColumn<QByteArray>("from");
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("mines");
  QTest::addColumn<QSize>("surface");
  QTest::newRow("Beginner from Expert")
      << ExpertFile << "mnuGameBeginner" << 0 << 8 << 8 << 10 << QSize(146, 191);
  QTest::newRow("Intermediate from Beginner")
      << BeginnerFile << "mnuGameIntermed" << 1 << 16 << 16 << 40 << QSize(266, 311);
  // 30 columns by 16 rows, not the other way round.
  QTest::newRow("Expert from Intermediate")
      << IntermediateFile << "mnuGameExpert" << 2 << 30 << 16 << 99 << QSize(476, 311);
  QTest::newRow("Beginner again") << BeginnerFile << "mnuGameBeginner" << 0 << 8 << 8 << 10
                                  << QSize(146, 191);
  QTest::newRow("Expert again") << ExpertFile << "mnuGameExpert" << 2 << 30 << 16 << 99
                                << QSize(476, 311);
  QTest::newRow("Intermediate from Custom")
      << QByteArray("3,20,12,50,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#")
      << "mnuGameIntermed" << 1 << 16 << 16 << 40 << QSize(266, 311);
}

void MenuTest::levelCommands() {
  QFETCH(QByteArray, from);
  QFETCH(QString, item);
  QFETCH(int, level);
  QFETCH(int, columns);
  QFETCH(int, rows);
  QFETCH(int, mines);
  QFETCH(QSize, surface);
  WindowFixture f;
  f.writeSettings(from);
  QVERIFY(f.start());
  QCOMPARE(CheckedLevelItems(*f.window).size(), 1);
  f.window->move(70, 40);
  QTRY_COMPARE(f.window->pos(), QPoint(70, 40));
  // A game under way on a field laid by hand, so the new field can be told from it.
  std::vector<int16_t> laid;
  for (int16_t i = 0; i < f.game().MineCount; ++i) laid.push_back(i);
  Lay(f, laid);
  STEP(PlayABit(f));
  const std::vector<int> before = MinesOf(f.game());

  f.window->findChild<QAction*>(item)->trigger();

  QCOMPARE(CheckedLevelItems(*f.window), QStringList{item});
  QCOMPARE(f.game().Level, level);
  QCOMPARE(int(f.game().FieldWidth), columns);
  QCOMPARE(int(f.game().FieldHeight), rows);
  QCOMPARE(int(f.game().MineCount), mines);
  QCOMPARE(int(f.game().Cells.size()), columns * rows);
  QCOMPARE(int(MinesOf(f.game()).size()), mines);
  QVERIFY(MinesOf(f.game()) != before);  // a new field, also on the level already in force
  // A new game: nothing open or marked, the clock stopped at 0.
  QCOMPARE(f.game().Started, False);
  QCOMPARE(f.game().GameOver, False);
  QCOMPARE(f.game().OpenedCount, 0);
  QCOMPARE(f.game().MinesLeft, mines);
  QVERIFY(!f.window->timer().isActive());
  QVERIFY(std::none_of(f.game().Cells.begin(), f.game().Cells.end(),
                       [](const Cell& c) { return c.Flagged || c.Questioned || c.Opened; }));
  // The window takes the new field's size and keeps its place.
  QCOMPARE(f.window->surface()->size(), surface);
  QCOMPARE(f.shot().size(), surface);
  const int menuHeight = f.window->menuBar()->height();
  QTRY_COMPARE(f.window->size(), QSize(surface.width(), surface.height() + menuHeight));
  QCOMPARE(f.window->surface()->geometry().topLeft(), QPoint(0, menuHeight));
  QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
  QCOMPARE(f.window->pos(), QPoint(70, 40));
  // Drawn afresh: every cell closed, the counters and the face reset.
  QCOMPARE(FirstCellNotShowing(f, f.sprites().PicButton), -1);
  QVERIFY(f.mineCounterShows(f.digit(mines / 100), f.digit(mines / 10 % 10), f.digit(mines % 10)));
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(0)));
  QVERIFY(f.faceShows(f.sprites().PicHappy));
}

void MenuTest::customWithOK() {
  WindowFixture f;
  QVERIFY(f.start());
  STEP(PlayABit(f));
  CustomEntry seen;
  auto outcome = WhenModal([&](QDialog* dialog) {
    for (const char* box : {"txtHeight", "txtWidth", "txtMines"})
      seen.shown << dialog->findChild<QLineEdit*>(box)->text();
    seen.focusAtOpen = QApplication::focusWidget()->objectName();
    seen.customCheckedMeanwhile = f.window->mnuGameCustom->isChecked();
    seen.levelMeanwhile = f.game().Level;
    // The letters move the focus; each box's entry is checked as the focus leaves it.
    Type("h12w20m50");
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  f.window->mnuGameCustom->trigger();
  QVERIFY(outcome->reached);
  QVERIFY(!outcome->leftOpen);
  QCOMPARE(seen.shown, (QStringList{"8", "8", "10"}));
  QCOMPARE(seen.focusAtOpen, QStringLiteral("cmdOK"));
  // The check mark and the level move before the dialog opens.
  QVERIFY(seen.customCheckedMeanwhile);
  QCOMPARE(seen.levelMeanwhile, Custom);
  QCOMPARE(f.feedback.beeps, 0);

  QCOMPARE(CheckedLevelItems(*f.window), QStringList{"mnuGameCustom"});
  QCOMPARE(f.game().Level, Custom);
  QCOMPARE(f.game().FieldHeight, 12);
  QCOMPARE(f.game().FieldWidth, 20);
  QCOMPARE(f.game().MineCount, 50);
  QCOMPARE(int(f.game().Cells.size()), 240);
  QCOMPARE(int(MinesOf(f.game()).size()), 50);
  QCOMPARE(f.game().Started, False);
  QVERIFY(!f.window->timer().isActive());
  QCOMPARE(f.window->surface()->size(), QSize(20 * 15 + 26, 12 * 15 + 25 + 46));
  QTRY_COMPARE(f.window->size().width(), 20 * 15 + 26);
  QCOMPARE(FirstCellNotShowing(f, f.sprites().PicButton), -1);
  QVERIFY(f.mineCounterShows(f.digit(0), f.digit(5), f.digit(0)));
}

void MenuTest::customWithCancelIsStillACustomGame() {
  WindowFixture f;
  f.writeSettings(IntermediateFile);
  QVERIFY(f.start());
  STEP(PlayABit(f));
  const QSize size = f.window->size();
  auto outcome = WhenModal([&](QDialog* dialog) {
    Type("h20");  // an entry that Cancel does not store
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  });
  f.window->mnuGameCustom->trigger();
  QVERIFY(outcome->reached);
  QVERIFY(!outcome->leftOpen);
  QCOMPARE(CheckedLevelItems(*f.window), QStringList{"mnuGameCustom"});
  QCOMPARE(f.game().Level, Custom);
  QCOMPARE(f.game().FieldHeight, 16);
  QCOMPARE(f.game().FieldWidth, 16);
  QCOMPARE(f.game().MineCount, 40);
  // A new game all the same, in a window of the same size.
  QCOMPARE(f.game().Started, False);
  QCOMPARE(f.game().MinesLeft, 40);
  QVERIFY(!f.game().Cells[0].Flagged);
  QVERIFY(!f.window->timer().isActive());
  QCOMPARE(FirstCellNotShowing(f, f.sprites().PicButton), -1);
  QCOMPARE(f.window->size(), size);
  // Counted as Custom: a win makes no record.
  Lay(f, {255});
  f.click(Qt::LeftButton, f.cellPoint(0));
  QCOMPARE(f.game().GameOver, True);
  QVERIFY(f.faceShows(f.sprites().PicCool));
  QCOMPARE(f.bestTimesShown, 0);
  QCOMPARE(f.game().BestTime, (std::array<int16_t, 4>{999, 999, 999, 0}));
}

void MenuTest::customMineLimitFollowsTheNewField() {
  WindowFixture f;
  QVERIFY(f.start());
  struct {
    int beepsAfterTooMany = -1;
    QString focusAfterTooMany;
    QString selectedAfterTooMany;
    int beepsAfterLimit = -1;
    QString focusAfterLimit;
    int beepsAfterShrink = -1;
    bool openAfterShrink = false;
    QString focusAfterShrink;
    QString selectedAfterShrink;
  } seen;
  int base = 0;
  auto outcome = WhenModal([&](QDialog* dialog) {
    base = f.feedback.beeps;
    // 24 x 30 allows 662 mines: one more is refused when the focus tries to leave.
    Type("h24w30m663h");
    seen.beepsAfterTooMany = f.feedback.beeps - base;
    seen.focusAfterTooMany = QApplication::focusWidget()->objectName();
    seen.selectedAfterTooMany = dialog->findChild<QLineEdit*>("txtMines")->selectedText();
    Type("662h");
    seen.beepsAfterLimit = f.feedback.beeps - base;
    seen.focusAfterLimit = QApplication::focusWidget()->objectName();
    // Shrinking the field afterwards leaves 662 mines for 8 x 30 cells: OK refuses them.
    Type("8w");
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    seen.beepsAfterShrink = f.feedback.beeps - base;
    seen.openAfterShrink = dialog->isVisible();
    seen.focusAfterShrink = QApplication::focusWidget()->objectName();
    seen.selectedAfterShrink = dialog->findChild<QLineEdit*>("txtMines")->selectedText();
    // 221 is 92% of 240 cells.
    Type("221");
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  f.window->mnuGameCustom->trigger();
  QVERIFY(outcome->reached);
  QVERIFY(!outcome->leftOpen);
  QCOMPARE(seen.beepsAfterTooMany, 1);
  QCOMPARE(seen.focusAfterTooMany, QStringLiteral("txtMines"));
  QCOMPARE(seen.selectedAfterTooMany, QStringLiteral("663"));
  QCOMPARE(seen.beepsAfterLimit, 1);
  QCOMPARE(seen.focusAfterLimit, QStringLiteral("txtHeight"));
  QCOMPARE(seen.beepsAfterShrink, 2);
  QVERIFY(seen.openAfterShrink);
  QCOMPARE(seen.focusAfterShrink, QStringLiteral("txtMines"));
  QCOMPARE(seen.selectedAfterShrink, QStringLiteral("662"));
  QCOMPARE(f.game().FieldHeight, 8);
  QCOMPARE(f.game().FieldWidth, 30);
  QCOMPARE(f.game().MineCount, 221);
  QCOMPARE(int(MinesOf(f.game()).size()), 221);
  QCOMPARE(f.window->surface()->size(), QSize(476, 191));
  QCOMPARE(FirstCellNotShowing(f, f.sprites().PicButton), -1);
}

void MenuTest::bigButtonsInTheMiddleOfAGame() {
  WindowFixture f;
  QVERIFY(f.start());
  const SpriteSet normal = f.sprites();
  const QSize normalSize = f.window->size();
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  f.click(Qt::LeftButton, f.cellPoint(0));
  STEP(PlayABit(f));
  f.click(Qt::RightButton, f.cellPoint(63));
  QVERIFY(f.game().Cells[0].Opened && f.game().Cells[63].Flagged);

  f.window->mnuGameBigBtns->trigger();
  QVERIFY(f.window->mnuGameBigBtns->isChecked());
  const SpriteSet big = LoadSprites(true);
  QCOMPARE(f.sprites().CellWidth, 19);
  QCOMPARE(f.sprites().PicButton, big.PicButton);
  QCOMPARE(f.layout().BoardTop, normal.MineCounterHeight + 33 + 10);
  QCOMPARE(f.window->surface()->size(), QSize(8 * 19 + 26, 8 * 19 + 35 + 46));
  QTRY_VERIFY(f.window->size().width() > normalSize.width() &&
              f.window->size().height() > normalSize.height());
  QCOMPARE(f.window->size().width(), 8 * 19 + 26);
  // The game in progress is dropped; the new board shows the big pictures.
  QCOMPARE(f.game().Started, False);
  QCOMPARE(f.game().OpenedCount, 0);
  QVERIFY(!f.game().Cells[63].Flagged && !f.game().Cells[0].Opened);
  QVERIFY(!f.window->timer().isActive());
  QCOMPARE(FirstCellNotShowing(f, big.PicButton), -1);
  QVERIFY(f.faceShows(big.PicHappy));
  QVERIFY(f.mineCounterShows(big.PicDigit[0], big.PicDigit[1], big.PicDigit[0]));
  QVERIFY(f.timerShows(big.PicDigit[0], big.PicDigit[0], big.PicDigit[0]));
  // Presses land on the big grid.
  f.click(Qt::RightButton, f.cellPoint(9, 18, 18));
  QVERIFY(f.game().Cells[9].Flagged);
  QVERIFY(f.cellShows(9, big.PicFlag));

  f.window->mnuGameBigBtns->trigger();
  QVERIFY(!f.window->mnuGameBigBtns->isChecked());
  QCOMPARE(f.sprites().CellWidth, 15);
  QCOMPARE(f.layout().BoardTop, 58);
  QCOMPARE(f.window->surface()->size(), QSize(146, 191));
  QTRY_COMPARE(f.window->size(), normalSize);
  QVERIFY(!f.game().Cells[9].Flagged);
  QCOMPARE(FirstCellNotShowing(f, normal.PicButton), -1);
  QVERIFY(f.faceShows(normal.PicHappy));
}

void MenuTest::displayAllMattersOnlyAtALoss_data() {
  QTest::addColumn<bool>("displayAll");
  QTest::newRow("turned on mid-game") << true;
  QTest::newRow("turned off mid-game") << false;
}

void MenuTest::displayAllMattersOnlyAtALoss() {
  QFETCH(bool, displayAll);
  WindowFixture f;
  f.writeSettings(displayAll ? BeginnerFile
                             : "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#TRUE#,#FALSE#");
  QVERIFY(f.start());
  QCOMPARE(f.window->mnuGameDsplyAll->isChecked(), !displayAll);
  // Mines fill the second row and two cells of the third; cell 0 shows a 2.
  Lay(f, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  f.click(Qt::LeftButton, f.cellPoint(0));
  STEP(HoldClock(f));
  f.click(Qt::RightButton, f.cellPoint(63));  // a flag on a safe cell
  f.click(Qt::RightButton, f.cellPoint(8));   // and one on a mine
  f.window->Timer1Tick();
  const QImage before = f.shot();
  f.window->mnuGameDsplyAll->trigger();
  QCOMPARE(f.window->mnuGameDsplyAll->isChecked(), displayAll);
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().Seconds, 1);
  QVERIFY(f.window->timer().isActive());
  QCOMPARE(f.game().GameOver, False);

  f.click(Qt::LeftButton, f.cellPoint(9));
  QCOMPARE(f.game().GameOver, True);
  const SpriteSet& s = f.sprites();
  QVERIFY(f.cellShows(9, s.PicExplosion));
  QVERIFY(f.cellShows(8, s.PicBomb));
  QVERIFY(f.cellShows(10, s.PicBomb));
  QVERIFY(f.cellShows(63, s.PicCellX));
  QVERIFY(GridShows(f, 0, s.PicCell[2]));
  // The closed safe cells: their numbers, Cell0 included, only with the option on.
  const int16_t around24 = f.game().Cells[24].MinesAround,
                around40 = f.game().Cells[40].MinesAround;
  QCOMPARE(around24, 2);
  QCOMPARE(around40, 0);
  QVERIFY(GridShows(f, 24, displayAll ? s.PicCell[2] : s.PicButton));
  QVERIFY(GridShows(f, 40, displayAll ? s.PicCell[0] : s.PicButton));
  QVERIFY(GridShows(f, 3, displayAll ? s.PicCell[3] : s.PicButton));
}

void MenuTest::marksMatterOnlyWhenAFlagIsTakenAway_data() {
  QTest::addColumn<bool>("marks");
  QTest::newRow("turned on mid-game") << true;
  QTest::newRow("turned off mid-game") << false;
}

void MenuTest::marksMatterOnlyWhenAFlagIsTakenAway() {
  QFETCH(bool, marks);
  WindowFixture f;
  f.writeSettings(marks ? "0,8,8,10,#FALSE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#"
                        : BeginnerFile);
  QVERIFY(f.start());
  QCOMPARE(f.window->mnuGameMarks->isChecked(), !marks);
  const SpriteSet& s = f.sprites();
  // Under the old setting: a flag taken away at cell 20 leaves a question mark or nothing.
  f.click(Qt::RightButton, f.cellPoint(20));
  STEP(HoldClock(f));
  f.click(Qt::RightButton, f.cellPoint(20));
  QVERIFY(f.cellShows(20, marks ? s.PicButton : s.PicQMark));
  const QImage before = f.shot();
  const int16_t minesLeft = f.game().MinesLeft;
  f.window->mnuGameMarks->trigger();
  QCOMPARE(f.window->mnuGameMarks->isChecked(), marks);
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().MinesLeft, minesLeft);
  QCOMPARE(bool(f.game().Cells[20].Questioned), !marks);

  // Three right presses on a closed cell under the new setting.
  const Sprite expected[3] = {s.PicFlag, marks ? s.PicQMark : s.PicButton,
                              marks ? s.PicButton : s.PicFlag};
  const int counter[3][3] = {{0, 0, 9}, {0, 1, 0}, {0, marks ? 1 : 0, marks ? 0 : 9}};
  for (int press = 0; press < 3; ++press) {
    f.click(Qt::RightButton, f.cellPoint(30));
    QVERIFY2(f.cellShows(30, expected[press]), qPrintable(QString::number(press)));
    QVERIFY(f.mineCounterShows(f.digit(counter[press][0]), f.digit(counter[press][1]),
                               f.digit(counter[press][2])));
    QCOMPARE(bool(f.game().Cells[30].Questioned), marks && press == 1);
  }
  // A question mark left from before the change goes straight to a closed cell.
  if (!marks) {
    f.click(Qt::RightButton, f.cellPoint(20));
    QVERIFY(f.cellShows(20, s.PicButton));
    QVERIFY(!f.game().Cells[20].Questioned && !f.game().Cells[20].Flagged);
  }
}

void MenuTest::newGame_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("menu") << false;
  QTest::newRow("F2") << true;
}

void MenuTest::newGame() {
  QFETCH(bool, byKey);
  WindowFixture f;
  QVERIFY(f.start());
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  f.click(Qt::LeftButton, f.cellPoint(0));
  STEP(PlayABit(f));
  const QSize size = f.window->size();
  const std::vector<int> before = MinesOf(f.game());
  STEP(Run(f, f.window->mnuGameNew, byKey));
  QVERIFY(MinesOf(f.game()) != before);
  QCOMPARE(int(MinesOf(f.game()).size()), 10);
  QCOMPARE(f.game().Started, False);
  QCOMPARE(f.game().OpenedCount, 0);
  QCOMPARE(f.game().Seconds, 0);
  QVERIFY(!f.window->timer().isActive());
  QCOMPARE(FirstCellNotShowing(f, f.sprites().PicButton), -1);
  QVERIFY(f.faceShows(f.sprites().PicHappy));
  QVERIFY(f.mineCounterShows(f.digit(0), f.digit(1), f.digit(0)));
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(0)));
  QCOMPARE(f.window->size(), size);
}

void MenuTest::startOver_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("menu") << false;
  QTest::newRow("F3") << true;
}

void MenuTest::startOver() {
  QFETCH(bool, byKey);
  WindowFixture f;
  QVERIFY(f.start());
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  const QImage fresh = f.shot();
  f.click(Qt::LeftButton, f.cellPoint(0));
  STEP(PlayABit(f));
  f.click(Qt::RightButton, f.cellPoint(40));
  f.click(Qt::RightButton, f.cellPoint(40));  // a question mark
  f.click(Qt::LeftButton, f.cellPoint(9));    // and a loss
  QCOMPARE(f.game().GameOver, True);
  const std::vector<int> before = MinesOf(f.game());
  STEP(Run(f, f.window->mnuGameStartover, byKey));
  QCOMPARE(MinesOf(f.game()), before);
  QCOMPARE(f.game().GameOver, False);
  QCOMPARE(f.game().Started, False);
  QCOMPARE(f.game().OpenedCount, 0);
  QCOMPARE(f.game().MinesLeft, 10);
  QVERIFY(!f.window->timer().isActive());
  QVERIFY(std::none_of(f.game().Cells.begin(), f.game().Cells.end(),
                       [](const Cell& c) { return c.Flagged || c.Questioned || c.Opened; }));
  // The same picture as when the field was new.
  QCOMPARE(f.shot(), fresh);
  // And the same mines: the cell that lost loses again.
  f.click(Qt::LeftButton, f.cellPoint(9));
  QCOMPARE(f.game().GameOver, True);
}

void MenuTest::undoAfterALoss_data() {
  QTest::addColumn<bool>("byKey");
  QTest::addColumn<bool>("displayAll");
  QTest::newRow("menu") << false << false;
  QTest::newRow("F4") << true << false;
  QTest::newRow("F4, display all") << true << true;
}

void MenuTest::undoAfterALoss() {
  QFETCH(bool, byKey);
  QFETCH(bool, displayAll);
  WindowFixture f;
  QVERIFY(f.start());
  if (displayAll) f.window->mnuGameDsplyAll->trigger();
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  f.click(Qt::LeftButton, f.cellPoint(0));
  STEP(PlayABit(f));                          // flags cell 0, which is open: nothing changes there
  f.click(Qt::RightButton, f.cellPoint(63));  // a wrong flag
  f.click(Qt::RightButton, f.cellPoint(9));   // a right one
  f.click(Qt::RightButton, f.cellPoint(40));
  f.click(Qt::RightButton, f.cellPoint(40));  // a question mark
  const QImage beforeLoss = f.shot();
  QVERIFY(!beforeLoss.isNull());
  const std::vector<Cell> cells = f.game().Cells;
  const int16_t minesLeft = f.game().MinesLeft, opened = f.game().OpenedCount;
  f.click(Qt::LeftButton, f.cellPoint(10));
  QCOMPARE(f.game().GameOver, True);
  QVERIFY(f.cellShows(10, f.sprites().PicExplosion));
  QVERIFY(!f.window->timer().isActive());
  const int16_t seconds = f.game().Seconds;

  STEP(Run(f, f.window->mnuGameUndo, byKey));
  QCOMPARE(f.game().GameOver, False);
  QCOMPARE(f.game().MinesLeft, minesLeft);
  QCOMPARE(f.game().OpenedCount, opened);
  for (size_t i = 0; i < cells.size(); ++i) {
    QCOMPARE(f.game().Cells[i].Flagged, cells[i].Flagged);
    QCOMPARE(f.game().Cells[i].Questioned, cells[i].Questioned);
    QCOMPARE(f.game().Cells[i].Opened, cells[i].Opened);
  }
  QCOMPARE(UpToTheBoardsEdges(f, f.shot()), UpToTheBoardsEdges(f, beforeLoss));
  QVERIFY(f.faceShows(f.sprites().PicHappy));
  STEP(HoldClock(f));
  QCOMPARE(f.game().Seconds, seconds);
  f.window->Timer1Tick();
  QCOMPARE(f.game().Seconds, seconds + 1);
  // The mine is still there.
  f.click(Qt::LeftButton, f.cellPoint(10));
  QCOMPARE(f.game().GameOver, True);
}

// Undo during a game whose clock is counting: the clock neither stops nor starts its second
// afresh, so Undo chosen often cannot hold the time back.
void MenuTest::undoLeavesARunningClockRunning() {
  WindowFixture f;
  QVERIFY(f.start());
  f.click(Qt::RightButton, f.cellPoint(0));
  QTimer& clock = f.window->timer();
  QVERIFY(clock.isActive());
  QCOMPARE(clock.interval(), 1000);
  // Part of the first second goes by.
  QVERIFY(QTest::qWaitFor([&] { return clock.remainingTime() < 700; }, 5000));
  for (bool byKey : {false, true}) {
    // Activating the window runs the event loop, where a tick may fall; measure after it.
    if (byKey) QVERIFY(Activate(f));
    const int before = clock.remainingTime();
    const int16_t seconds = f.game().Seconds;
    STEP(Run(f, f.window->mnuGameUndo, byKey));
    QVERIFY(clock.isActive());
    QCOMPARE(clock.interval(), 1000);
    QVERIFY2(clock.remainingTime() <= before,
             qPrintable(QStringLiteral("%1 ms left before Undo, %2 ms after")
                            .arg(before)
                            .arg(clock.remainingTime())));
    QCOMPARE(f.game().Seconds, seconds);
  }
}

void MenuTest::exitClosesAndWritesTheFile_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("menu") << false;
  QTest::newRow("F12") << true;
}

void MenuTest::exitClosesAndWritesTheFile() {
  QFETCH(bool, byKey);
  WindowFixture f;
  QVERIFY(f.start());
  f.window->move(80, 60);
  QTRY_COMPARE(f.window->pos(), QPoint(80, 60));
  f.window->mnuGameExpert->trigger();
  f.window->mnuGameMarks->trigger();
  f.window->mnuGameBigBtns->trigger();
  f.game().BestTime[1] = 77;
  f.game().BestName[1] = "Kim";
  QVERIFY(!QFile::exists(f.settingsPath()));
  STEP(Run(f, f.window->mnuGameExit, byKey));
  QVERIFY(!f.window->isVisible());
  QCOMPARE(
      f.readSettings(),
      QByteArray("2,30,16,99,#FALSE#,1200,900,999,77,999,\"\",\"Kim\",\"\",#FALSE#,#TRUE#\r\n"));
}

// A save that fails at Exit or at the close button: the player is shown the file and the reason
// and tries again, as often as wanted, or quits without saving.
void MenuTest::failedSaveAtExitIsShownWithAnotherTry_data() {
  QTest::addColumn<QString>("blocker");  // what stands where the file or its folder should be
  QTest::addColumn<bool>("cleared");     // the player clears it before the first try again
  QTest::addColumn<QString>("answers");
  QTest::addColumn<bool>("byExit");
  QTest::newRow("folder, quit") << "folder" << false << "" << true;
  QTest::newRow("folder, cleared, try again") << "folder" << true << "again" << false;
  QTest::newRow("file for the folder, try again twice, quit")
      << "file" << false << "again,again" << true;
  QTest::newRow("file for the folder, cleared, try again") << "file" << true << "again" << false;
}

void MenuTest::failedSaveAtExitIsShownWithAnotherTry() {
  QFETCH(QString, blocker);
  QFETCH(bool, cleared);
  QFETCH(QString, answers);
  QFETCH(bool, byExit);
  WindowFixture f;
  // The file in a folder of its own, so that a file can stand where the folder should be.
  const QString folder = f.dir.filePath("records");
  const QString path = folder + "/Vorlund.vld";
  f.window = std::make_unique<Vorlund2>(path, &f.feedback);
  QVERIFY(!f.window->Load());
  f.window->show();
  QVERIFY(QTest::qWaitFor([&] { return f.window->firstTickDone(); }, 2000));
  f.game().BestTime[0] = 42;
  const QString blocked = blocker == "folder" ? path : folder;
  if (blocker == "folder") {
    QVERIFY(QDir().mkpath(path));
  } else {
    QFile file(folder);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  for (const QString& answer : answers.split(',', Qt::SkipEmptyParts))
    if (answer == "again") f.feedback.saveAnswers << Feedback::SaveFailedChoice::TryAgain;
  f.feedback.onSaveFailed = [&] {
    if (!cleared || f.feedback.saveFailures.size() > 2) return;
    if (blocker == "folder")
      QDir(path).removeRecursively();
    else
      QFile::remove(folder);
  };
  if (byExit)
    f.window->mnuGameExit->trigger();
  else
    f.window->close();
  QVERIFY(!f.window->isVisible());

  const int asks = cleared ? 1 : int(answers.split(',', Qt::SkipEmptyParts).size()) + 1;
  QCOMPARE(f.feedback.saveFailures.size(), 2 * asks);
  const QString reason =
      blocker == "folder" ? QStringLiteral("a folder stands in the file's place")
                          : QDir::toNativeSeparators(folder) + QStringLiteral(" is not a folder");
  for (int i = 0; i < asks; ++i) {
    QCOMPARE(f.feedback.saveFailures[2 * i], path);
    QCOMPARE(f.feedback.saveFailures[2 * i + 1], reason);
  }
  QFile file(path);
  QCOMPARE(cleared, QFileInfo(path).isFile());
  if (cleared) {
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("0,8,8,10,#TRUE#,0,0,42,"));
  } else {
    QVERIFY(QFileInfo::exists(blocked));
  }
}

void MenuTest::exitEndsTheProgram_data() {
  QTest::addColumn<bool>("helpOpen");
  QTest::newRow("alone") << false;
  QTest::newRow("with the help viewer open") << true;
}

void MenuTest::exitEndsTheProgram() {
  QFETCH(bool, helpOpen);
  WindowFixture f;
  QVERIFY(f.start());
  if (helpOpen) {
    QVERIFY(Activate(f));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QTRY_VERIFY(f.window->findChild<HelpViewer*>() &&
                f.window->findChild<HelpViewer*>()->isVisible());
  }
  // The program's own event loop, which ends when the last window that keeps it going closes.
  bool pressed = false;
  QTimer::singleShot(0, this, [&] {
    if (!Activate(f)) return;
    QTest::keyClick(f.window.get(), Qt::Key_F12);
    pressed = true;
  });
  QTimer fallback;
  bool endedByFallback = false;
  fallback.setSingleShot(true);
  connect(&fallback, &QTimer::timeout, this, [&] {
    endedByFallback = true;
    QCoreApplication::quit();
  });
  fallback.start(5000);
  QCoreApplication::exec();
  fallback.stop();
  QVERIFY(pressed);
  QVERIFY(!f.window->isVisible());
  QVERIFY2(!endedByFallback, "the program went on after Exit");
  QVERIFY(f.readSettings().startsWith("0,8,8,10,"));
}

void MenuTest::underlinedLetterChoosesTheItem_data() {
  QTest::addColumn<int>("menuKey");
  QTest::addColumn<int>("letter");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<bool>("shared");  // the letter may only select; then Enter chooses
  QTest::newRow("G N") << int(Qt::Key_G) << int(Qt::Key_N) << "mnuGameNew" << false;
  QTest::newRow("G S") << int(Qt::Key_G) << int(Qt::Key_S) << "mnuGameStartover" << false;
  QTest::newRow("G U") << int(Qt::Key_G) << int(Qt::Key_U) << "mnuGameUndo" << false;
  QTest::newRow("G B") << int(Qt::Key_G) << int(Qt::Key_B) << "mnuGameBeginner" << false;
  QTest::newRow("G I") << int(Qt::Key_G) << int(Qt::Key_I) << "mnuGameIntermed" << false;
  QTest::newRow("G E") << int(Qt::Key_G) << int(Qt::Key_E) << "mnuGameExpert" << false;
  // "&Custom" shares its letter with the disabled "&Color". Qt 6.8 and before count that one
  // too, so the letter only moves the highlight to Custom; Qt 6.11 leaves it out and chooses.
  QTest::newRow("G C") << int(Qt::Key_G) << int(Qt::Key_C) << "mnuGameCustom" << true;
  QTest::newRow("G M") << int(Qt::Key_G) << int(Qt::Key_M) << "mnuGameMarks" << false;
  QTest::newRow("G X") << int(Qt::Key_G) << int(Qt::Key_X) << "mnuGameExit" << false;
  QTest::newRow("H H") << int(Qt::Key_H) << int(Qt::Key_H) << "mnuHelpTopics" << false;
  QTest::newRow("H A") << int(Qt::Key_H) << int(Qt::Key_A) << "mnuHelpAbout" << false;
}

void MenuTest::underlinedLetterChoosesTheItem() {
  QFETCH(int, menuKey);
  QFETCH(int, letter);
  QFETCH(QString, chosen);
  QFETCH(bool, shared);
  WindowFixture f;
  QVERIFY(f.start());
  f.window->showCustom = [] {};
  f.window->showHelp = [] {};
  QStringList triggered;
  for (QMenu* m : {f.window->mnuGame, f.window->mnuHelp})
    for (QAction* a : m->actions())
      connect(a, &QAction::triggered, this, [&triggered, a] { triggered << a->objectName(); });
  QVERIFY(Activate(f));
  QTest::keyClick(f.window.get(), Qt::Key(menuKey), Qt::AltModifier);
  QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(open);
  QCOMPARE(open, menuKey == Qt::Key_G ? f.window->mnuGame : f.window->mnuHelp);
  QTest::keyClick(open, Qt::Key(letter));
  if (shared && open->isVisible()) {
    QVERIFY(open->activeAction());
    QCOMPARE(open->activeAction()->objectName(), chosen);
    QVERIFY(triggered.isEmpty());
    QTest::keyClick(open, Qt::Key_Return);
  }
  QTRY_VERIFY(!open->isVisible());
  QCOMPARE(triggered, QStringList{chosen});
}

void MenuTest::helpTopics_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("menu") << false;
  QTest::newRow("F1") << true;
}

void MenuTest::helpTopics() {
  QFETCH(bool, byKey);
  WindowFixture f;
  QVERIFY(f.start());
  int helps = 0;
  f.window->showHelp = [&] { ++helps; };
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  STEP(PlayABit(f));
  const QImage before = f.shot();
  STEP(Run(f, f.window->mnuHelpTopics, byKey));
  QCOMPARE(helps, 1);
  // No new game.
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().Started, True);
  QVERIFY(f.window->timer().isActive());
}

void MenuTest::helpTopicsOpensTheViewer() {
  WindowFixture f;
  QVERIFY(f.start());
  QVERIFY(Activate(f));
  QVERIFY(!f.window->findChild<HelpViewer*>());
  QTest::keyClick(f.window.get(), Qt::Key_F1);
  auto* viewer = f.window->findChild<HelpViewer*>();
  QVERIFY(viewer);
  QVERIFY(viewer->isVisible());
  QVERIFY(!viewer->isModal());
  // A second F1 brings back the same viewer.
  viewer->hide();
  QVERIFY(Activate(f));
  QTest::keyClick(f.window.get(), Qt::Key_F1);
  QCOMPARE(f.window->findChildren<HelpViewer*>().size(), 1);
  QVERIFY(viewer->isVisible());
  viewer->close();
}

void MenuTest::bestTimesOnlyShowsTheDialog() {
  WindowFixture f;
  QVERIFY(f.start());
  bool pending = true;
  f.window->showBestTimes = [&] { pending = f.game().RecordPending; };
  STEP(PlayABit(f));
  const QImage before = f.shot();
  f.window->mnuGameBestTimes->trigger();
  QVERIFY(!pending);
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().Started, True);
  QCOMPARE(f.game().Seconds, 2);
}

void MenuTest::aboutDoesNothing() {
  WindowFixture f;
  QVERIFY(f.start());
  STEP(PlayABit(f));
  const QImage before = f.shot();
  const int windows = QApplication::topLevelWidgets().size();
  f.window->mnuHelpAbout->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(QApplication::topLevelWidgets().size(), windows);
  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().Started, True);
  QCOMPARE(f.game().Seconds, 2);
  QVERIFY(f.window->timer().isActive());
}

void MenuTest::colorCannotBeChosen() {
  WindowFixture f;
  QVERIFY(f.start());
  QAction* color = f.window->mnuGameColor;
  QVERIFY(!color->isEnabled());
  QVERIFY(color->isChecked());
  QSignalSpy triggered(color, &QAction::triggered);
  const QImage before = f.shot();
  color->trigger();
  QCOMPARE(triggered.count(), 0);
  QVERIFY(color->isChecked());
  QCOMPARE(f.shot(), before);
  // Nor from the open menu.
  f.window->mnuGame->popup(f.window->mapToGlobal(QPoint(0, 0)));
  QVERIFY(QTest::qWaitForWindowExposed(f.window->mnuGame));
  const QRect at = f.window->mnuGame->actionGeometry(color);
  QTest::mouseClick(f.window->mnuGame, Qt::LeftButton, Qt::NoModifier, at.center());
  QCOMPARE(triggered.count(), 0);
  QVERIFY(color->isChecked());
  f.window->mnuGame->hide();
}

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
