// Twenty copies of the game on one records file, ending together. Each copy is this program
// started again, running what main() runs: the real window on its settings file, with the
// termination watch, the real record dialog and the program's own event loop. Some copies win a
// record on a field laid by hand (the press is real, the time is set before it, the name is
// typed into the record entry), some change a setting, some merely hold the old times. Then all
// are sent SIGTERM at once: the file must hold the best record of each level that any copy set,
// every setting a copy changed, and be one whole line.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "dialogs/BestTimesDialog.h"
#include "support/WindowFixture.h"
#include "window/Startup.h"

using namespace vorlund;
using vorlund::test::WindowFixture;

namespace {

constexpr int Copies = 20;
const QByteArray Start =
    "0,8,8,10,#TRUE#,0,0,500,600,700,\"Old\",\"Old\",\"Old\",#FALSE#,#FALSE#\r\n";

// What copy k does: 0 to 11 win a record on level k % 3 in a time of their own; 12 turns
// "Display all" on, 13 "Big Buttons", 14 "Marks(?)" off; the rest change nothing.
bool SetsARecord(int k) {
  return k < 12;
}
int16_t RecordTime(int k) {
  return int16_t(100 + (k * 37) % 61);
}
std::string RecordName(int k) {
  return "Copy " + std::to_string(k);
}

// The copy's part, in the process of its own; says "ready" on standard output once done, and
// runs until it is asked to end.
int RunCopy(int k, const QString& path) {
  QStandardPaths::setTestModeEnabled(true);
  WindowFixture f;
  f.window = std::make_unique<Vorlund2>(path);
  Vorlund2& w = *f.window;
  if (w.Load()) return 3;
  const TerminationWatch watch(w);
  w.show();
  const auto ready = [] {
    std::printf("ready\n");
    std::fflush(stdout);
  };
  QTimer::singleShot(0, &w, [&] {
    if (!QTest::qWaitFor([&] { return w.firstTickDone(); }, 5000)) QCoreApplication::exit(4);
    if (k == 12) w.mnuGameDsplyAll->trigger();
    if (k == 13) w.mnuGameBigBtns->trigger();
    if (k == 14) w.mnuGameMarks->trigger();
    if (!SetsARecord(k)) return ready();
    const int level = k % 3;
    if (level == Intermediate) w.mnuGameIntermed->trigger();
    if (level == Expert) w.mnuGameExpert->trigger();
    // The mines fill the first cells, so a press on the last opens the whole field.
    std::vector<int16_t> mines;
    for (int16_t i = 0; i < w.game().MineCount; ++i) mines.push_back(i);
    w.game().NewGameWithMines(mines);
    f.click(Qt::RightButton, f.cellPoint(0));
    w.timer().setInterval(24 * 3600 * 1000);
    w.game().Seconds = RecordTime(k);
    // The record dialog waits in its own loop: the name is typed from there.
    auto* typing = new QTimer(&w);
    QObject::connect(typing, &QTimer::timeout, &w, [&, typing, level] {
      auto* dialog = qobject_cast<frmBestTimes*>(QApplication::activeModalWidget());
      auto* box = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("txtHolder%1").arg(level))
                         : nullptr;
      if (!box || box->isReadOnly() || QApplication::focusWidget() != box) return;
      typing->stop();
      box->selectAll();
      QTest::keyClicks(box, QString::fromStdString(RecordName(k)));
      // Half leave the dialog open: the end saves the name typed so far.
      if (k % 2 == 0) dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      ready();
    });
    typing->start(10);
    f.click(Qt::LeftButton, f.cellPoint(w.game().CellCount() - 1));
  });
  return QCoreApplication::exec();
}

}  // namespace

class CopiesTest : public QObject {
  Q_OBJECT

 private slots:
  void twentyCopiesEndingTogether() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("Vorlund.vld");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(Start), Start.size());
    }
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int k = 0; k < Copies; ++k) {
      auto copy = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("VORLUND_COPY"), QString::number(k));
      env.insert(QStringLiteral("VORLUND_COPY_FILE"), path);
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      copy->setProcessEnvironment(env);
      copy->start(QCoreApplication::applicationFilePath(), {});
      copies.push_back(std::move(copy));
    }
    for (int k = 0; k < Copies; ++k) {
      QProcess& copy = *copies[size_t(k)];
      QVERIFY2(
          QTest::qWaitFor(
              [&] { return copy.canReadLine() || copy.state() == QProcess::NotRunning; }, 120000),
          qPrintable(QStringLiteral("copy %1 never got ready").arg(k)));
      QCOMPARE(copy.readLine().trimmed(), QByteArray("ready"));
    }
    // All at once.
    for (const auto& copy : copies) ::kill(pid_t(copy->processId()), SIGTERM);
    for (int k = 0; k < Copies; ++k) {
      QProcess& copy = *copies[size_t(k)];
      QVERIFY2(copy.waitForFinished(30000), qPrintable(QStringLiteral("copy %1 went on").arg(k)));
      const QByteArray said = copy.readAllStandardError();
      QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
      QVERIFY2(copy.exitCode() == 0, said.constData());
      QVERIFY2(!said.contains("could not be saved"), said.constData());
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    qInfo("%s", bytes.trimmed().constData());
    // One whole line.
    QVERIFY2(bytes.endsWith("\r\n") && bytes.count('\n') == 1 && bytes.count('\r') == 1,
             bytes.constData());
    const auto parsed = ParseSettings(std::string_view(bytes.constData(), size_t(bytes.size())));
    QVERIFY2(std::holds_alternative<Settings>(parsed), bytes.constData());
    const Settings& s = std::get<Settings>(parsed);
    QCOMPARE(QString::fromLatin1(FormatSettings(s)), QString::fromLatin1(bytes));
    for (int level = 0; level < 3; ++level) {
      int best = -1;
      for (int k = 0; k < Copies; ++k)
        if (SetsARecord(k) && k % 3 == level && (best < 0 || RecordTime(k) < RecordTime(best)))
          best = k;
      QCOMPARE(s.BestTime[size_t(level)], RecordTime(best));
      QCOMPARE(s.BestName[size_t(level)], RecordName(best));
    }
    QVERIFY(s.DisplayAll);
    QVERIFY(s.BigButtons);
    QVERIFY(!s.Marks);
    // The level of a copy that chose one, with its field.
    QVERIFY(s.Level == Intermediate || s.Level == Expert);
    const LevelPreset& preset = LevelPresets[size_t(s.Level)];
    QCOMPARE(s.FieldWidth, preset.FieldWidth);
    QCOMPARE(s.FieldHeight, preset.FieldHeight);
    QCOMPARE(s.MineCount, preset.MineCount);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"Vorlund.vld"});
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet("VORLUND_COPY")) {
    QApplication app(argc, argv);
    return RunCopy(qEnvironmentVariableIntValue("VORLUND_COPY"),
                   qEnvironmentVariable("VORLUND_COPY_FILE"));
  }
  QApplication app(argc, argv);
  CopiesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_copies.moc"
