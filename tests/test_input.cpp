// Start-up, pointer input, the clock's pause while minimised, and the settings written at closing.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <QStandardPaths>
#include "support/WindowFixture.h"
#include "window/Startup.h"

using namespace vorlund;
using vorlund::test::WindowFixture;

namespace {

// A Beginner field with mines at the given cells, laid in place of the random one.
void Lay(WindowFixture& f, std::vector<int16_t> mines) {
  // The count is taken from the list, so the game's mine count and the mines laid agree. The
  // field's size is left alone: the cell numbers in the tests count along rows of eight, so cell 9
  // is the second cell of the second row.
  f.game().MineCount = static_cast<int16_t>(mines.size());
  f.game().NewGameWithMines(mines);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows its namesake
// fetches. Each test makes a WindowFixture of its own, so no game, window or settings file is
// carried from one to the next.
class InputTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test and every data row. Test mode sends the standard paths to
  // test folders, so a window that asks for the user's folder doesn't reach the player's real
  // settings.
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void pressesBeforeTheBoardExistAreIgnored();
  void boardEdgesArePixelExact_data();
  void boardEdgesArePixelExact();
  void pressOnTheFaceDoesNothing();
  void firstPressStartsTheClockWithAnyButton_data();
  void firstPressStartsTheClockWithAnyButton();
  void leftButtonShowsSurprisedFaceUntilRelease();
  void pressesAfterTheGameIsOverChangeNothing_data();
  void pressesAfterTheGameIsOverChangeNothing();
  void playToAWinAndALoss();
  void minimisingPausesARunningClock();
  void minimisingLeavesAnEndedOrUnstartedGameAlone_data();
  void minimisingLeavesAnEndedOrUnstartedGameAlone();

  void firstStartWithoutAFile();
  void closingWritesTheFile();
  void startRestoresLevelOptionsAndRecords();
  void minimisedWindowSavesZeroPosition();
  void readOnlyPortableCopyStartsOnItsOwnRecords();
  void negativePositionIsKept();
  void positionOffEveryScreenIsMovedOnto_data();
  void positionOffEveryScreenIsMovedOnto();
  void unreadableFileEndsStartUpAndIsLeftAlone_data();
  void unreadableFileEndsStartUpAndIsLeftAlone();
  void outOfRangeFieldStartsAsBeginner();
  void levelOutsideTheRangeKeepsTheCheckMarks();
};

void InputTest::pressesBeforeTheBoardExistAreIgnored() {
  WindowFixture f;
  f.make();
  // Load hands back an error if there is one, so a false value means the settings step went
  // through. The window is at this point loaded but not shown, the state in which no board exists.
  QVERIFY(!f.window->Load());
  QVERIFY(!f.game().HasBoard());
  f.window->MouseDown(Qt::LeftButton, 20, 70);
  f.window->MouseUp(Qt::LeftButton, 20, 70);
  QCOMPARE(f.game().Started, False);
  QVERIFY(!f.game().HasBoard());
  f.window->show();
  // The board comes with the first tick after showing, which needs the event loop. QTRY_VERIFY
  // runs the loop until the tick is done; a plain check here would come too early.
  QTRY_VERIFY(f.window->firstTickDone());
  QVERIFY(f.game().HasBoard());
}

void InputTest::boardEdgesArePixelExact_data() {
  // Both distances are counted back from the far edges of a board 120 pixels square, eight cells
  // of 15. So -120 is pixel 0 and -1 is pixel 119, while 0 is already outside.
  QTest::addColumn<int>("dx");    // from the board's right edge (its first column outside)
  QTest::addColumn<int>("dy");    // from the board's bottom edge
  QTest::addColumn<int>("cell");  // -1: nothing happens
  QTest::newRow("last pixel column, first row") << -1 << -120 << 7;
  QTest::newRow("last pixel column and row") << -1 << -1 << 63;
  QTest::newRow("first column past the board") << 0 << -120 << -1;
  QTest::newRow("first row below the board") << -120 << 0 << -1;
  QTest::newRow("top-left pixel") << -120 << -120 << 0;
  // 120 - 106 = 14 is the last pixel of a 15 pixel cell, and the next row's 120 - 105 = 15 is the
  // first of its neighbour. Together they pin the border between cells 0 and 1 to the pixel.
  QTest::newRow("last pixel of the first cell") << -106 << -106 << 0;
  QTest::newRow("first pixel of the second cell") << -105 << -106 << 1;
}

void InputTest::boardEdgesArePixelExact() {
  QFETCH(int, dx);
  QFETCH(int, dy);
  QFETCH(int, cell);
  WindowFixture f;
  QVERIFY(f.start());
  Lay(f, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  const Layout& l = f.layout();
  // Left plus width is the first column outside the board, not the last one inside, which is why
  // an offset of 0 must miss.
  const QPoint at(l.BoardLeft + l.BoardWidth + dx, l.BoardTop + l.BoardHeight + dy);
  f.press(Qt::RightButton, at);
  f.release(Qt::RightButton, at);
  // With cell -1 the right side is false for all 64 cells, so a miss must leave no flag anywhere.
  // With a hit, exactly the named cell is flagged and none beside it.
  for (int i = 0; i < 64; ++i) QCOMPARE(bool(f.game().Cells[i].Flagged), i == cell);
  QCOMPARE(bool(f.game().Started), cell != -1);
  // A press off the board must not start the clock either, so the timer follows the same condition
  // as the flag.
  QCOMPARE(f.window->timer().isActive(), cell != -1);
  if (cell != -1) QVERIFY(f.cellShows(cell, f.sprites().PicFlag));
}

void InputTest::pressOnTheFaceDoesNothing() {
  WindowFixture f;
  QVERIFY(f.start());
  // The whole window is compared as a picture, so a face drawn pressed, even if only until the
  // release, would show up as a difference.
  const QImage before = f.shot();
  const QPoint face(f.layout().FaceLeft + 12, f.layout().FaceTop + 12);
  f.press(Qt::LeftButton, face);
  QCOMPARE(f.shot(), before);
  f.release(Qt::LeftButton, face);
  QCOMPARE(f.shot(), before);
  QCOMPARE(f.game().Started, False);
  QVERIFY(!f.window->timer().isActive());
}

void InputTest::firstPressStartsTheClockWithAnyButton_data() {
  QTest::addColumn<int>("button");
  QTest::newRow("left") << int(Qt::LeftButton);
  QTest::newRow("right") << int(Qt::RightButton);
  QTest::newRow("middle") << int(Qt::MiddleButton);
}

void InputTest::firstPressStartsTheClockWithAnyButton() {
  QFETCH(int, button);
  WindowFixture f;
  QVERIFY(f.start());
  // Cell 0 touches the mine at 9, so opening it neither floods nor wins.
  Lay(f, {9, 62, 61, 60, 59, 58, 57, 56, 55, 54});
  // Taken after the mines are laid and before the click, for the middle button's case below: that
  // button starts the clock but must not change a single pixel.
  const QImage before = f.shot();
  f.click(Qt::MouseButton(button), f.cellPoint(0, 3, 3));
  QCOMPARE(f.game().Started, True);
  QVERIFY(f.window->timer().isActive());
  QCOMPARE(f.window->timer().interval(), 1000);
  // Each button has its own proof that the press reached cell 0: the left one opens it, the right
  // one flags it and the middle one leaves the picture as it was.
  if (button == Qt::LeftButton) QVERIFY(f.game().Cells[0].Opened);
  if (button == Qt::RightButton) QVERIFY(f.cellShows(0, f.sprites().PicFlag));
  if (button == Qt::MiddleButton) QCOMPARE(f.shot(), before);
  // One tick later the counter shows one second.
  f.window->Timer1Tick();
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(1)));
  // A later press does not start the count again.
  f.click(Qt::RightButton, f.cellPoint(20));
  // The count stands at the one second ticked by hand. Had the second press started the clock
  // afresh, it would be back at 0.
  QCOMPARE(f.game().Seconds, 1);
}

void InputTest::leftButtonShowsSurprisedFaceUntilRelease() {
  WindowFixture f;
  QVERIFY(f.start());
  // The mine at 54 (row 6, column 6) touches cell 63 (row 7, column 7) diagonally, so opening 63
  // shows a number and floods nothing. The mines at 0 to 8 give cell 1 for the losing press.
  Lay(f, {54, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  f.press(Qt::LeftButton, f.cellPoint(63));  // a numbered cell: the game goes on
  QVERIFY(f.faceShows(f.sprites().PicSurprised));
  f.release(Qt::LeftButton, f.cellPoint(63));
  QVERIFY(f.faceShows(f.sprites().PicHappy));
  // A right press leaves the face as it is.
  f.press(Qt::RightButton, f.cellPoint(0));
  QVERIFY(f.faceShows(f.sprites().PicHappy));
  f.release(Qt::RightButton, f.cellPoint(0));
  // A losing press shows the sad face before the release, and the release keeps it.
  f.press(Qt::LeftButton, f.cellPoint(1));
  QVERIFY(f.faceShows(f.sprites().PicSad));
  f.release(Qt::LeftButton, f.cellPoint(1));
  QVERIFY(f.faceShows(f.sprites().PicSad));
  QVERIFY(f.cellShows(1, f.sprites().PicExplosion));
}

void InputTest::pressesAfterTheGameIsOverChangeNothing_data() {
  QTest::addColumn<bool>("won");
  QTest::newRow("after a loss") << false;
  QTest::newRow("after a win") << true;
}

void InputTest::pressesAfterTheGameIsOverChangeNothing() {
  QFETCH(bool, won);
  WindowFixture f;
  QVERIFY(f.start());
  f.game().Level = Custom;  // no record dialog in the way
  Lay(f, {63});
  // With the only mine at 63, opening cell 0 floods the other 63 cells and wins in one press,
  // while pressing 63 itself loses. One field thus serves both rows.
  f.click(Qt::LeftButton, f.cellPoint(won ? 0 : 63));
  QCOMPARE(f.game().GameOver, True);
  const QImage before = f.shot();
  const int16_t seconds = f.game().Seconds;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    // After a loss cell 62 is still closed and 63 is the mine, so each button is tried on a cell
    // that would change if the press still counted.
    f.click(b, f.cellPoint(62));
    f.click(b, f.cellPoint(63));
  }
  QCOMPARE(f.shot(), before);
  QVERIFY(!f.window->timer().isActive());
  QCOMPARE(f.game().Seconds, seconds);
}

void InputTest::playToAWinAndALoss() {
  WindowFixture f;
  QVERIFY(f.start());
  int dialogs = 0;
  // The window calls this hook when a win makes a record. Counting the calls takes the place of
  // the real dialog, which would wait for an answer and hold up the test.
  f.window->showBestTimes = [&] { ++dialogs; };
  // Two mines in the top corners; the rest opens with presses.
  Lay(f, {0, 7});
  f.click(Qt::RightButton, f.cellPoint(0));
  // Of the neighbours of cell 1, which are 0, 2, 8, 9 and 10, only 0 holds a mine, so the cell
  // must show a 1.
  f.click(Qt::LeftButton, f.cellPoint(1));
  QVERIFY(f.cellShows(1, f.sprites().PicCell[1]));
  f.click(Qt::LeftButton, f.cellPoint(36));  // floods the rest of the field
  QCOMPARE(f.game().GameOver, True);
  QVERIFY(f.faceShows(f.sprites().PicCool));
  // The test never flagged the mine at 7. The win itself puts the flag there, and with both mines
  // flagged the counter reads 000.
  QVERIFY(f.cellShows(7, f.sprites().PicFlag));
  QVERIFY(f.mineCounterShows(f.digit(0), f.digit(0), f.digit(0)));
  QCOMPARE(dialogs, 1);
  // No tick was run by hand, so the win is recorded at 0 seconds, which beats the 999 a Beginner
  // record starts from.
  QCOMPARE(f.game().BestTime[0], 0);
  // A new game, then a loss on a mine.
  f.window->mnuGameNew->trigger();
  Lay(f, {0, 7});
  f.click(Qt::LeftButton, f.cellPoint(7));
  QVERIFY(f.faceShows(f.sprites().PicSad));
  // The two mines tell a lost field's pictures apart: the one pressed shows the explosion, the one
  // left unflagged and unpressed shows a plain bomb.
  QVERIFY(f.cellShows(7, f.sprites().PicExplosion));
  QVERIFY(f.cellShows(0, f.sprites().PicBomb));
}

void InputTest::minimisingPausesARunningClock() {
  WindowFixture f;
  QVERIFY(f.start());
  Lay(f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // A flag on cell 40 starts the clock without opening anything, so the game can be neither won
  // nor lost while the window is minimised.
  f.click(Qt::RightButton, f.cellPoint(40));
  QVERIFY(f.window->timer().isActive());
  // The ticks are called directly, which puts the counter at 2 without waiting for two real
  // seconds.
  f.window->Timer1Tick();
  f.window->Timer1Tick();
  f.window->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(f.window->isMinimized());
  QVERIFY(!f.window->timer().isActive());
  // A resize that is not a change of minimised state does nothing to the clock.
  f.window->setWindowState(Qt::WindowMinimized);
  QVERIFY(!f.window->timer().isActive());
  f.window->setWindowState(Qt::WindowNoState);
  QTRY_VERIFY(!f.window->isMinimized());
  QVERIFY(f.window->timer().isActive());
  // The clock goes on from where it stood. A restart on restoring would give 0, and a clock still
  // running while minimised could give more than 2.
  QCOMPARE(f.game().Seconds, 2);
  QVERIFY(f.timerShows(f.digit(0), f.digit(0), f.digit(2)));
}

void InputTest::minimisingLeavesAnEndedOrUnstartedGameAlone_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("not started") << "not started";
  QTest::newRow("lost") << "lost";
  QTest::newRow("stopped at 999") << "999";
}

void InputTest::minimisingLeavesAnEndedOrUnstartedGameAlone() {
  QFETCH(QString, state);
  WindowFixture f;
  QVERIFY(f.start());
  Lay(f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  if (state == "lost") f.click(Qt::LeftButton, f.cellPoint(0));
  if (state == "999") {
    f.click(Qt::RightButton, f.cellPoint(40));
    // The next tick takes the count from 998 to 999, where the clock stops although the game is
    // not over. This is the state that a check of the game's end alone would miss.
    f.game().Seconds = 998;
    f.window->Timer1Tick();
  }
  // In all three states the clock is already still before the window is minimised. The check at
  // the end is the one that matters: restoring must not set going a clock that minimising did not
  // stop.
  QVERIFY(!f.window->timer().isActive());
  f.window->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(f.window->isMinimized());
  QVERIFY(!f.window->timer().isActive());
  f.window->setWindowState(Qt::WindowNoState);
  QTRY_VERIFY(!f.window->isMinimized());
  QVERIFY(!f.window->timer().isActive());
}

void InputTest::firstStartWithoutAFile() {
  WindowFixture f;
  QVERIFY(f.start());
  QCOMPARE(f.game().Level, Beginner);
  QCOMPARE(f.game().FieldWidth, 8);
  QCOMPARE(f.game().FieldHeight, 8);
  QCOMPARE(f.game().MineCount, 10);
  QVERIFY(f.window->mnuGameMarks->isChecked());
  QVERIFY(!f.window->mnuGameDsplyAll->isChecked());
  QVERIFY(!f.window->mnuGameBigBtns->isChecked());
  QVERIFY(f.window->mnuGameBeginner->isChecked());
  QVERIFY(!f.window->mnuGameIntermed->isChecked());
  QVERIFY(!f.window->mnuGameExpert->isChecked());
  QVERIFY(!f.window->mnuGameCustom->isChecked());
  // The Color entry is checked but disabled, so the player sees the mark and cannot change it.
  QVERIFY(!f.window->mnuGameColor->isEnabled());
  QVERIFY(f.window->mnuGameColor->isChecked());
  // The first three entries are the records the settings file carries, each starting at 999. The
  // fourth has no place in the file and starts at 0.
  QCOMPARE(f.game().BestTime, (std::array<int16_t, 4>{999, 999, 999, 0}));
  // Starting alone creates no file; it is closing that writes one, as the next test shows.
  QVERIFY(!QFile::exists(f.settingsPath()));
}

void InputTest::closingWritesTheFile() {
  WindowFixture f;
  QVERIFY(f.start());
  f.window->move(80, 60);
  // A move may reach the window only after the event loop has run, so the position is awaited
  // before closing. Otherwise the old position could be saved.
  QTRY_COMPARE(f.window->pos(), QPoint(80, 60));
  f.window->close();
  // The position is stored in twips, 15 to the pixel: 80 x 15 = 1200 and 60 x 15 = 900. The text
  // has to match byte for byte, line ending included.
  QCOMPARE(f.readSettings(),
           QByteArray("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n"));
}

void InputTest::startRestoresLevelOptionsAndRecords() {
  WindowFixture f;
  // The items run: level, width, height, mines, the Marks option, left, top, three times, three
  // names and two more options. The first name holds a comma, which must not split it, since it
  // stands inside quotes.
  f.writeSettings(
      "3,20,12,50,#FALSE#,1500,750,35,120,999,\"Ann, the first\",\"Bo\",\"\",#TRUE#,#TRUE#");
  QVERIFY(f.start());
  QCOMPARE(f.game().Level, Custom);
  QCOMPARE(f.game().FieldWidth, 20);
  QCOMPARE(f.game().FieldHeight, 12);
  QCOMPARE(f.game().MineCount, 50);
  QVERIFY(f.window->mnuGameCustom->isChecked());
  for (QAction* a : {f.window->mnuGameBeginner, f.window->mnuGameIntermed, f.window->mnuGameExpert})
    QVERIFY(!a->isChecked());
  QVERIFY(!f.window->mnuGameMarks->isChecked());
  QVERIFY(f.window->mnuGameDsplyAll->isChecked());
  QVERIFY(f.window->mnuGameBigBtns->isChecked());
  // With the big buttons option on, a cell is 19 pixels wide instead of 15.
  QCOMPARE(f.sprites().CellWidth, 19);
  // Back from twips to pixels: 1500 / 15 = 100 and 750 / 15 = 50.
  QCOMPARE(f.window->pos(), QPoint(100, 50));
  QCOMPARE(f.game().BestTime[0], 35);
  QCOMPARE(f.game().BestName[0], std::string("Ann, the first"));
  QCOMPARE(f.game().BestName[1], std::string("Bo"));
  QCOMPARE(f.game().Cells.size(), size_t(240));
  // Nothing was changed since the start, so closing must write back the line that was read. An
  // item lost or rounded on the way in or out shows up here.
  f.window->close();
  QCOMPARE(f.readSettings(), QByteArray("3,20,12,50,#FALSE#,1500,750,35,120,999,\"Ann, the first\","
                                        "\"Bo\",\"\",#TRUE#,#TRUE#\r\n"));
}

void InputTest::minimisedWindowSavesZeroPosition() {
  WindowFixture f;
  f.writeSettings("0,8,8,10,#TRUE#,1200,900,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#");
  QVERIFY(f.start());
  f.window->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(f.window->isMinimized());
  // Saved while still minimised. The position goes out as 0,0 and not as the 1200,900 that was
  // read, while the items before it stay as they were.
  f.window->SaveSettings();
  QVERIFY(f.readSettings().startsWith("0,8,8,10,#TRUE#,0,0,"));
}

// A copy whose folder cannot be written reads the records it carries and writes the user's file,
// leaving its own as it was.
void InputTest::readOnlyPortableCopyStartsOnItsOwnRecords() {
  WindowFixture f;
  f.writeSettings("2,30,16,99,#FALSE#,0,0,999,77,999,\"\",\"Kim\",\"\",#FALSE#,#FALSE#");
  const QString perUser = f.dir.filePath("user/Vorlund.vld");
  // This window takes the place of the fixture's own and knows two paths: the records are read
  // from the first and written to the second. As it is made here, the test has to load it, show it
  // and wait for its first tick itself.
  f.window = std::make_unique<Vorlund2>(SettingsFile({f.settingsPath(), perUser}), &f.feedback);
  QVERIFY(!f.window->Load());
  QCOMPARE(f.game().Level, Expert);
  QCOMPARE(f.game().BestName[1], std::string("Kim"));
  QVERIFY(!f.window->mnuGameMarks->isChecked());
  f.window->show();
  QVERIFY(QTest::qWaitFor([&] { return f.window->firstTickDone(); }, 2000));
  // Switching Marks makes the saved line differ from the one read, #TRUE# against #FALSE#, so the
  // two files cannot be mistaken for one another below.
  f.window->mnuGameMarks->trigger();
  f.window->close();
  QFile written(perUser);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY(written.readAll().startsWith("2,30,16,99,#TRUE#,"));
  QCOMPARE(f.readSettings(),
           QByteArray("2,30,16,99,#FALSE#,0,0,999,77,999,\"\",\"Kim\",\"\",#FALSE#,#FALSE#\r\n"));
}

void InputTest::negativePositionIsKept() {
  WindowFixture f;
  f.writeSettings("0,8,8,10,#TRUE#,-300,-150,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#");
  QVERIFY(f.start());
  // -300 / 15 = -20 and -150 / 15 = -10. The window hangs a little over the screen's corner, and
  // such a position counts as meant.
  QCOMPARE(f.window->pos(), QPoint(-20, -10));
  f.window->close();
  QVERIFY(f.readSettings().startsWith("0,8,8,10,#TRUE#,-300,-150,"));
}

// A position that leaves the window out of sight (a monitor since unplugged, a hand-edited file)
// brings the whole window onto the nearest screen; one that shows a good part of it is kept.
void InputTest::positionOffEveryScreenIsMovedOnto_data() {
  QTest::addColumn<QByteArray>("level");
  QTest::addColumn<int>("left");  // twips
  QTest::addColumn<int>("top");
  QTest::addColumn<QPoint>("kept");  // the pixel position when it is kept, else none
  const QByteArray beginner = "0,8,8,10", expert = "2,30,16,99";
  // At 15 twips to the pixel, -4500 is 300 pixels left of the screen, further than a Beginner
  // window is wide, so none of it would show. The rows with a kept position stand only 100 pixels
  // off, which leaves a part in sight.
  QTest::newRow("left of the screen") << beginner << -4500 << 0 << QPoint();
  QTest::newRow("above the screen") << beginner << 0 << -6000 << QPoint();
  QTest::newRow("Expert left of the screen") << expert << -9000 << 300 << QPoint();
  QTest::newRow("right of and below the screen") << beginner << 30000 << 30000 << QPoint();
  QTest::newRow("far to the top left") << expert << -32768 << -32768 << QPoint();
  QTest::newRow("partly off the left edge") << beginner << -1500 << 0 << QPoint(-100, 0);
  QTest::newRow("partly off the top edge") << beginner << 300 << -1500 << QPoint(20, -100);
}

void InputTest::positionOffEveryScreenIsMovedOnto() {
  QFETCH(QByteArray, level);
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(QPoint, kept);
  WindowFixture f;
  f.writeSettings(level + QStringLiteral(",#TRUE#,%1,%2,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#")
                              .arg(left)
                              .arg(top)
                              .toLatin1());
  QVERIFY(f.start());
  const QRect frame = f.window->frameGeometry();
  // Built in advance as a named value because the checks take a bare pointer to it, which must
  // stay valid while they run. It tells where the window ended up if one fails.
  const QByteArray where = QStringLiteral("window at %1,%2 size %3x%4")
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height())
                               .toLatin1();
  // An empty QPoint is the same as 0,0, so the table cannot ask for a position kept at exactly
  // 0,0; such a row would be taken for one that has to move.
  if (!kept.isNull()) {
    QVERIFY2(f.window->pos() == kept, where.constData());
    return;
  }
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The frame with its title bar is tested, not just the inside, since a title bar off the screen
  // could not be dragged back.
  QVERIFY2(screen.contains(frame), where.constData());
  // The window's size is its own, not a default it had before its layout.
  QCOMPARE(f.window->size(), f.window->sizeHint());
}

void InputTest::unreadableFileEndsStartUpAndIsLeftAlone_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("fourteen items") << QByteArray(
      "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#\r\n");
  QTest::newRow("wrong type") << QByteArray(
      "x,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n");
}

void InputTest::unreadableFileEndsStartUpAndIsLeftAlone() {
  QFETCH(QByteArray, bytes);
  WindowFixture f;
  {
    // The inner block closes the file, and so flushes it, before the window reads it. The bytes
    // are written as they are, with no line ending added, so the empty row really is an empty
    // file.
    QFile file(f.settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  Vorlund2 window(f.settingsPath());
  const std::optional<SettingsError> error = window.Load();
  QVERIFY(error.has_value());
  QVERIFY(!window.isVisible());
  // Load only returns the error and shows nothing. The message is built apart from it and has to
  // name the error's number, its description and the file's path in the platform's own notation.
  const QString text = SettingsErrorText(*error, f.settingsPath());
  QVERIFY(text.contains(QString::number(error->Number)));
  QVERIFY(text.contains(QString::fromStdString(error->Description)));
  QVERIFY(text.contains(QDir::toNativeSeparators(f.settingsPath())));
  QCOMPARE(f.readSettings(), bytes);
}

void InputTest::outOfRangeFieldStartsAsBeginner() {
  WindowFixture f;
  // A 16 by 16 field has 256 cells and cannot hold 900 mines. The whole field goes back to
  // Beginner, level included, rather than just the mine count being cut down.
  f.writeSettings("1,16,16,900,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#");
  QVERIFY(f.start());
  QCOMPARE(f.game().FieldWidth, 8);
  QCOMPARE(f.game().FieldHeight, 8);
  QCOMPARE(f.game().MineCount, 10);
  QCOMPARE(f.game().Level, Beginner);
  QVERIFY(f.window->mnuGameBeginner->isChecked());
}

void InputTest::levelOutsideTheRangeKeepsTheCheckMarks() {
  WindowFixture f;
  f.writeSettings("7,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#");
  QVERIFY(f.start());
  // The window's own definition carries Expert's check mark; the file changes none.
  QVERIFY(f.window->mnuGameExpert->isChecked());
  QVERIFY(!f.window->mnuGameBeginner->isChecked());
  // The level itself is kept as read, unlike a field that is out of range. Code that uses the
  // level as an index must therefore cope with 7, where the table of times has only four entries.
  QCOMPARE(f.game().Level, 7);
  // A win on such a level makes no record and stays in range.
  int dialogs = 0;
  f.window->showBestTimes = [&] { ++dialogs; };
  Lay(f, {63});
  f.click(Qt::LeftButton, f.cellPoint(0));
  QCOMPARE(f.game().GameOver, True);
  QCOMPARE(dialogs, 0);
}

// Supplies the main function that creates the application and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(InputTest)
#include "test_input.moc"
