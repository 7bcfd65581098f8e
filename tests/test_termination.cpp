// Asked to end from outside (SIGTERM, SIGINT, SIGHUP, or the platform's quit at the end of a
// desktop session) with any kind of window open, the program ends at once and saves its
// records, a name being typed into an open record entry included. The program's own event loop
// runs here, as in main(), and the real dialogs are opened through the real menu.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>

#include "dialogs/BestTimesDialog.h"
#include "dialogs/CustomDialog.h"
#include "support/WindowFixture.h"
#include "window/HelpViewer.h"
#include "window/Startup.h"

using namespace vorlund;
using vorlund::test::WindowFixture;

namespace {

const QByteArray Records = "0,8,8,10,#TRUE#,0,0,40,200,300,\"Ann\",\"Bo\",\"Cy\",#FALSE#,#FALSE#";

enum class Request { Term, Int, Hup, Quit, TermTwice };

void Send(Request request) {
  switch (request) {
    case Request::Term:
      std::raise(SIGTERM);
      break;
    case Request::Int:
      std::raise(SIGINT);
      break;
    case Request::Hup:
      std::raise(SIGHUP);
      break;
    case Request::Quit:
      // What the platform does when the session ends or the desktop asks the program to quit.
      QCoreApplication::quit();
      break;
    case Request::TermTwice:
      std::raise(SIGTERM);
      std::raise(SIGTERM);
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Request)

class TerminationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Run under nohup, the watch would keep the ignored SIGHUP ignored, as the game does.
    std::signal(SIGHUP, SIG_DFL);
  }
  void init() { QStandardPaths::setTestModeEnabled(true); }

  void endsAndSavesWithAnyWindowOpen_data();
  void endsAndSavesWithAnyWindowOpen();
};

void TerminationTest::endsAndSavesWithAnyWindowOpen_data() {
  QTest::addColumn<QString>("open");
  QTest::addColumn<Request>("request");
  const QStringList kinds{"nothing",      "Custom dialog",  "Best Times dialog",
                          "record entry", "Reset question", "help viewer",
                          "menu"};
  const QList<QPair<const char*, Request>> requests{{"SIGTERM", Request::Term},
                                                    {"SIGINT", Request::Int},
                                                    {"SIGHUP", Request::Hup},
                                                    {"session quit", Request::Quit}};
  for (const QString& kind : kinds)
    for (const auto& [name, request] : requests)
      QTest::newRow(qPrintable(kind + ", " + name)) << kind << request;
  QTest::newRow("record entry, SIGTERM twice") << "record entry" << Request::TermTwice;
  QTest::newRow("Custom dialog, SIGTERM twice") << "Custom dialog" << Request::TermTwice;
}

void TerminationTest::endsAndSavesWithAnyWindowOpen() {
  QFETCH(QString, open);
  QFETCH(Request, request);
  WindowFixture f;
  f.writeSettings(Records);
  // The desktop's own beep and boxes, so the question is a real modal box.
  f.window = std::make_unique<Vorlund2>(f.settingsPath());
  QVERIFY(!f.window->Load());
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  QVERIFY(QTest::qWaitFor([&] { return f.window->firstTickDone(); }, 2000));
  Vorlund2& w = *f.window;
  // A change made in this run, which only a save puts into the file.
  w.mnuGameDsplyAll->trigger();
  const TerminationWatch watch(w);
  f.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

  // Opening: some of these wait in a dialog's own loop until it closes.
  QTimer::singleShot(0, &w, [&] {
    if (open == "Custom dialog") {
      w.mnuGameCustom->trigger();
    } else if (open == "Best Times dialog" || open == "Reset question") {
      w.mnuGameBestTimes->trigger();
    } else if (open == "record entry") {
      std::vector<int16_t> mines;
      for (int16_t i = 0; i < w.game().MineCount; ++i) mines.push_back(i);
      w.game().NewGameWithMines(mines);
      f.click(Qt::RightButton, f.cellPoint(0));
      w.timer().setInterval(24 * 3600 * 1000);
      f.click(Qt::LeftButton, f.cellPoint(w.game().CellCount() - 1));
    } else if (open == "help viewer") {
      w.mnuHelpTopics->trigger();
    } else if (open == "menu") {
      w.menuBar()->setActiveAction(w.mnuGame->menuAction());
    }
  });

  // Once it is open, the request; the time to the end of the loop is taken.
  QElapsedTimer sinceRequest;
  bool sent = false, reached = false;
  QString seen;
  QTimer poll;
  poll.setInterval(10);
  connect(&poll, &QTimer::timeout, &w, [&] {
    if (sent) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (open == "Reset question" && qobject_cast<frmBestTimes*>(modal)) {
      if (auto* reset = modal->findChild<QPushButton*>("cmdReset"); reset && modal->isVisible())
        QTimer::singleShot(0, reset, [reset] { reset->click(); });
      return;
    }
    if (open == "record entry" && qobject_cast<frmBestTimes*>(modal)) {
      auto* box = modal->findChild<QLineEdit*>("txtHolder0");
      if (!box || box->isReadOnly() || QApplication::focusWidget() != box) return;
      QTest::keyClicks(box, "Zed");
    }
    const bool isOpen = open == "nothing" ||
                        (open == "Custom dialog" && qobject_cast<frmCustom*>(modal)) ||
                        ((open == "Best Times dialog" || open == "record entry") &&
                         qobject_cast<frmBestTimes*>(modal)) ||
                        (open == "Reset question" && qobject_cast<QMessageBox*>(modal)) ||
                        (open == "help viewer" && w.findChild<HelpViewer*>() &&
                         w.findChild<HelpViewer*>()->isVisible()) ||
                        (open == "menu" && qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    if (!isOpen) return;
    reached = true;
    seen = modal ? modal->metaObject()->className() : QString();
    sent = true;
    sinceRequest.start();
    Send(request);
  });
  poll.start();

  bool endedByFallback = false;
  QTimer fallback;
  fallback.setSingleShot(true);
  connect(&fallback, &QTimer::timeout, &w, [&] {
    endedByFallback = true;
    // Whatever is still open is closed so that the test can go on and fail.
    while (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    QCoreApplication::exit(1);
  });
  // Sooner than the last resort the watch arms at a signal, so a fault fails here.
  fallback.start(3000);
  const int status = QCoreApplication::exec();
  const qint64 took = sent ? sinceRequest.elapsed() : -1;
  fallback.stop();
  poll.stop();

  QVERIFY2(reached, "the window to close never opened");
  QVERIFY2(!endedByFallback, "the program went on after the request");
  QCOMPARE(status, 0);
  qInfo("ended %lld ms after the request", took);
  QVERIFY(!QApplication::activeModalWidget());
  QVERIFY(!QApplication::activePopupWidget());
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &w) QVERIFY2(!window->isVisible(), window->metaObject()->className());

  const QList<QByteArray> items = f.readSettings().trimmed().split(',');
  QCOMPARE(items.size(), 15);
  QCOMPARE(items[13], QByteArray("#TRUE#"));
  if (open == "record entry") {
    // The record and the name typed so far; the other levels as they were.
    QCOMPARE(items.mid(7, 6),
             (QList<QByteArray>{"0", "200", "300", "\"Zed\"", "\"Bo\"", "\"Cy\""}));
  } else {
    // A question left unanswered resets nothing.
    QCOMPARE(items.mid(7, 6),
             (QList<QByteArray>{"40", "200", "300", "\"Ann\"", "\"Bo\"", "\"Cy\""}));
  }
}

QTEST_MAIN(TerminationTest)
#include "test_termination.moc"
