// A record from the winning press to the settings file and back: the real best times dialog
// opens with the new time and the winner's name box, the typed name is kept, and a new window
// on the same file shows both.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "dialogs/BestTimesDialog.h"
#include "records/format/SettingsFormat.h"
#include "support/Modal.h"
#include "support/RecordingFeedback.h"
#include "support/WindowFixture.h"

using namespace vorlund;
using vorlund::test::WhenModal;
using vorlund::test::WindowFixture;

namespace {

// A window with its own best times dialog, not the fixture's counter.
bool StartWithTheRealDialog(WindowFixture& f) {
  f.window = std::make_unique<Vorlund2>(f.settingsPath(), &f.feedback);
  if (f.window->Load()) return false;
  f.window->show();
  if (!QTest::qWaitForWindowExposed(f.window.get())) return false;
  return QTest::qWaitFor([&] { return f.window->firstTickDone(); }, 2000);
}

// The first cells of the field hold the mines; one press on the last cell opens all the rest.
void LayTopMines(WindowFixture& f) {
  std::vector<int16_t> mines;
  for (int16_t i = 0; i < f.game().MineCount; ++i) mines.push_back(i);
  f.game().NewGameWithMines(mines);
}

// Starts the clock with a flag on a mine, lets it count, then wins with one press.
void WinAfter(WindowFixture& f, int seconds) {
  f.click(Qt::RightButton, f.cellPoint(0));
  QVERIFY(f.window->timer().isActive());
  // The real clock would race the test's own ticks.
  f.window->timer().setInterval(24 * 3600 * 1000);
  for (int i = 0; i < seconds; ++i) f.window->Timer1Tick();
  QCOMPARE(int(f.game().Seconds), seconds);
  f.click(Qt::LeftButton, f.cellPoint(f.game().CellCount() - 1));
  QCOMPARE(f.game().GameOver, True);
  QVERIFY(f.faceShows(f.sprites().PicCool));
}

struct DialogSeen {
  QStringList times;
  QStringList names;
  QList<bool> readOnly;
  QList<bool> framed;
  QString focus;
  QString selected;
  bool pending = false;
};

DialogSeen Look(QDialog* dialog, Game& game) {
  DialogSeen seen;
  for (int i = 0; i < 3; ++i) {
    seen.times << dialog->findChild<QLabel*>(QStringLiteral("lblScore%1").arg(i))->text();
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtHolder%1").arg(i));
    seen.names << box->text();
    seen.readOnly << box->isReadOnly();
    seen.framed << box->hasFrame();
  }
  QWidget* focus = QApplication::focusWidget();
  seen.focus = focus ? focus->objectName() : QString();
  if (auto* box = qobject_cast<QLineEdit*>(focus)) seen.selected = box->selectedText();
  seen.pending = game.RecordPending;
  return seen;
}

}  // namespace

class RecordFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void recordIsTypedKeptAndSurvivesARestart_data();
  void recordIsTypedKeptAndSurvivesARestart();
  void onlyAFasterTimeIsARecord_data();
  void onlyAFasterTimeIsARecord();
  void aHugeNameStillLetsTheNextStartRead();
};

void RecordFlowTest::recordIsTypedKeptAndSurvivesARestart_data() {
  QTest::addColumn<QString>("level");
  QTest::addColumn<int>("row");
  QTest::newRow("Beginner") << "mnuGameBeginner" << 0;
  QTest::newRow("Expert") << "mnuGameExpert" << 2;
}

void RecordFlowTest::recordIsTypedKeptAndSurvivesARestart() {
  QFETCH(QString, level);
  QFETCH(int, row);
  WindowFixture f;
  f.writeSettings("0,8,8,10,#TRUE#,0,0,40,200,300,\"Old Bea\",\"Ivo\",\"Old Exa\",#FALSE#,#FALSE#");
  QVERIFY(StartWithTheRealDialog(f));
  f.window->findChild<QAction*>(level)->trigger();
  QCOMPARE(f.game().Level, row);
  LayTopMines(f);

  DialogSeen open;
  QString title;
  auto outcome = WhenModal([&](QDialog* dialog) {
    title = dialog->windowTitle();
    open = Look(dialog, f.game());
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtHolder%1").arg(row));
    // The winner's typing replaces the previous holder's name.
    QTest::keyClicks(box, QStringLiteral("Ada L."));
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  WinAfter(f, 7);
  QVERIFY(outcome->reached);
  QVERIFY(!outcome->leftOpen);
  QCOMPARE(title, QStringLiteral("Best Times"));

  // The dialog showed the new time already, with the winner's box open and holding the focus.
  QStringList times{"40 seconds", "200 seconds", "300 seconds"};
  times[row] = QStringLiteral("7 seconds");
  QCOMPARE(open.times, times);
  QCOMPARE(open.names, (QStringList{"Old Bea", "Ivo", "Old Exa"}));
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(open.readOnly[i], i != row);
    QCOMPARE(open.framed[i], i == row);
  }
  QCOMPARE(open.focus, QStringLiteral("txtHolder%1").arg(row));
  QCOMPARE(open.selected, open.names[row]);
  QVERIFY(open.pending);

  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(f.game().RecordPending, False);
  QCOMPARE(int(f.game().BestTime[row]), 7);
  QCOMPARE(f.game().BestName[row], std::string("Ada L."));
  for (int i = 0; i < 3; ++i)
    if (i != row) QCOMPARE(QString::fromStdString(f.game().BestName[i]), open.names[i]);
  // Nothing is left blocking the main window: once active again (a window manager would see
  // to that; offscreen has none), it takes its keys.
  f.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
  QTest::keyClick(f.window.get(), Qt::Key_F2);
  QCOMPARE(f.game().GameOver, False);
  QCOMPARE(f.game().OpenedCount, 0);
  // The record reaches the file only when the window closes.
  QVERIFY(f.readSettings().contains("\"Old Bea\",\"Ivo\",\"Old Exa\""));
  f.window->close();
  const QByteArray line = f.readSettings();
  QList<QByteArray> items = line.trimmed().split(',');
  QCOMPARE(items.size(), 15);
  QCOMPARE(items[7 + row], QByteArray("7"));
  QCOMPARE(items[10 + row], QByteArray("\"Ada L.\""));

  // A new window on the same file has the record, and Best Times shows it without a name box
  // open.
  f.window.reset();
  QVERIFY(StartWithTheRealDialog(f));
  QCOMPARE(int(f.game().BestTime[row]), 7);
  QCOMPARE(f.game().BestName[row], std::string("Ada L."));
  DialogSeen later;
  auto shown = WhenModal([&](QDialog* dialog) {
    later = Look(dialog, f.game());
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  f.window->mnuGameBestTimes->trigger();
  QVERIFY(shown->reached);
  QVERIFY(!shown->leftOpen);
  QCOMPARE(later.times, times);
  QCOMPARE(later.names[row], QStringLiteral("Ada L."));
  QCOMPARE(later.readOnly, (QList<bool>{true, true, true}));
  QCOMPARE(later.focus, QStringLiteral("cmdOK"));
  QVERIFY(!later.pending);
}

void RecordFlowTest::onlyAFasterTimeIsARecord_data() {
  QTest::addColumn<int>("seconds");
  QTest::addColumn<bool>("record");
  QTest::newRow("one second faster") << 11 << true;
  QTest::newRow("equal to the best time") << 12 << false;
  QTest::newRow("slower") << 13 << false;
}

void RecordFlowTest::onlyAFasterTimeIsARecord() {
  QFETCH(int, seconds);
  QFETCH(bool, record);
  WindowFixture f;
  f.writeSettings("0,8,8,10,#TRUE#,0,0,12,999,999,\"Cy\",\"\",\"\",#FALSE#,#FALSE#");
  QVERIFY(StartWithTheRealDialog(f));
  LayTopMines(f);
  // Any dialog that comes up is seen and left with OK, untouched.
  DialogSeen seen;
  auto outcome = WhenModal(
      [&](QDialog* dialog) {
        seen = Look(dialog, f.game());
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
      },
      30);
  WinAfter(f, seconds);
  // Give a dialog that should not be there the time to show itself.
  QTRY_VERIFY(outcome->finished);
  QCOMPARE(outcome->reached, record);
  QCOMPARE(int(f.game().BestTime[0]), record ? seconds : 12);
  QCOMPARE(f.game().BestName[0], std::string("Cy"));
  if (record) {
    QCOMPARE(seen.times[0], QStringLiteral("%1 seconds").arg(seconds));
    QCOMPARE(seen.focus, QStringLiteral("txtHolder0"));
  }
  QVERIFY(!QApplication::activeModalWidget());
}

// A winner who pastes a mebibyte of text as the name: the file written at the end still reads
// at the next start, with as much of the name as a name may hold.
void RecordFlowTest::aHugeNameStillLetsTheNextStartRead() {
  WindowFixture f;
  f.writeSettings("0,8,8,10,#TRUE#,0,0,40,200,300,\"Bea\",\"Ivo\",\"Exa\",#FALSE#,#FALSE#");
  QVERIFY(StartWithTheRealDialog(f));
  LayTopMines(f);
  const QString huge(1 << 20, QLatin1Char('z'));
  auto outcome = WhenModal([&](QDialog* dialog) {
    QApplication::clipboard()->setText(huge);
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("txtHolder0")), Qt::Key_V,
                    Qt::ControlModifier);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  WinAfter(f, 5);
  QVERIFY(outcome->reached);
  QVERIFY(!outcome->leftOpen);
  f.window->close();
  f.window.reset();
  QVERIFY(StartWithTheRealDialog(f));
  QCOMPARE(int(f.game().BestTime[0]), 5);
  QCOMPARE(QString::fromStdString(f.game().BestName[0]), huge.left(int(MaxNameLength)));
  QCOMPARE(f.game().BestName[1], std::string("Ivo"));
}

QTEST_MAIN(RecordFlowTest)
#include "test_record_flow.moc"
