// The best times dialog: its controls, the rows it loads, the record holder's name box and the
// name stored whichever way the focus leaves it, the characters a name may not hold, and the
// reset with its question.
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "dialogs/BestTimesDialog.h"
#include "dialogs/Feedback.h"
#include "model/Game.h"
#include "records/format/SettingsFormat.h"
#include "support/Modal.h"
#include "support/Recorder.h"
#include "support/RecordingFeedback.h"

using vorlund::frmBestTimes;
using vorlund::Game;

namespace {
// A button face unlike the window background, so the shown look is told apart by its pixels.
const QColor ButtonFace(0xc0, 0xb0, 0xa0);

// The application's font at another size while it lives.
struct AppFont {
  explicit AppFont(qreal points) : was(QApplication::font()) {
    QFont font = was;
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~AppFont() { QApplication::setFont(was); }
  QFont was;
};
}  // namespace

class TestBestTimes : public QObject {
  Q_OBJECT

 private:
  vorlund::test::Recorder window_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<frmBestTimes> dialog_;
  vorlund::test::RecordingFeedback feedback_;
  int& beeps_ = feedback_.beeps;
  QStringList& asked_ = feedback_.asked;
  bool& answer_ = feedback_.answer;

  void MakeGame() {
    game_ = std::make_unique<Game>(window_);
    window_.game = game_.get();
  }
  // Loads and shows the dialog, active, as exec() would.
  void Open() {
    dialog_ = std::make_unique<frmBestTimes>(*game_, feedback_);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }
  void OpenRecord(int level, int16_t seconds, const char* previousHolder) {
    MakeGame();
    game_->Level = level;
    game_->BestTime[level] = seconds;
    game_->BestName[level] = previousHolder;
    game_->RecordPending = vorlund::True;
    Open();
  }
  template <typename T>
  T* Get(const QString& name) {
    T* w = dialog_->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  QLineEdit* Name(int row) { return Get<QLineEdit>(QStringLiteral("txtHolder%1").arg(row)); }
  QLabel* Score(int row) { return Get<QLabel>(QStringLiteral("lblScore%1").arg(row)); }
  QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key, modifiers);
  }
  // A character as the keyboard delivers it, whatever its code.
  void TypeChar(QWidget* w, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
  }
  // The colour the dialog shows in the empty right part of a name box.
  QColor Background(int row) {
    const QImage image = dialog_->grab().toImage();
    const QRect r = Name(row)->geometry();
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int((r.right() - 4) * dpr), int(r.center().y() * dpr));
  }
  bool ShownLook(int row) {
    QLineEdit* box = Name(row);
    return box->isReadOnly() && !box->hasFrame() && Background(row) == ButtonFace;
  }
  bool OpenLook(int row) {
    QLineEdit* box = Name(row);
    return !box->isReadOnly() && box->hasFrame() &&
           Background(row) == dialog_->palette().color(QPalette::Base);
  }

 private slots:
  void initTestCase() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, ButtonFace);
    QApplication::setPalette(palette);
  }
  void init() {
    beeps_ = 0;
    asked_.clear();
  }
  void cleanup() {
    dialog_.reset();
    game_.reset();
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Frame1") << "Frame1"
                            << ""
                            << "Best Vorlunds" << QRect(16, 8, 313, 113);
    QTest::newRow("Label1") << "Label1"
                            << "Frame1"
                            << "Beginner :" << QRect(16, 24, 65, 17);
    QTest::newRow("Label2") << "Label2"
                            << "Frame1"
                            << "Intermediate :" << QRect(16, 48, 65, 17);
    QTest::newRow("Label3") << "Label3"
                            << "Frame1"
                            << "Expert :" << QRect(16, 80, 65, 17);
    QTest::newRow("lblScore0") << "lblScore0"
                               << "Frame1"
                               << "" << QRect(112, 24, 65, 17);
    QTest::newRow("lblScore1") << "lblScore1"
                               << "Frame1"
                               << "" << QRect(112, 48, 65, 17);
    QTest::newRow("lblScore2") << "lblScore2"
                               << "Frame1"
                               << "" << QRect(112, 80, 65, 17);
    QTest::newRow("txtHolder0") << "txtHolder0"
                                << ""
                                << "" << QRect(224, 32, 81, 19);
    QTest::newRow("txtHolder1") << "txtHolder1"
                                << ""
                                << "" << QRect(224, 56, 81, 19);
    QTest::newRow("txtHolder2") << "txtHolder2"
                                << ""
                                << "" << QRect(224, 88, 81, 19);
    QTest::newRow("cmdReset") << "cmdReset"
                              << ""
                              << "&Reset Scores" << QRect(128, 136, 89, 25);
    QTest::newRow("cmdOK") << "cmdOK"
                           << ""
                           << "OK" << QRect(232, 136, 89, 25);
  }
  // At a font as narrow as the one the layout was drawn for, every control is where it says.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    AppFont narrow(7);
    MakeGame();
    Open();
    QWidget* w = Get<QWidget>(name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (parent.isEmpty()) QCOMPARE(w->parentWidget(), dialog_.get());
    QCOMPARE(w->geometry(), rect);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->text(), caption);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      // The fixed layout must not clip a caption, whatever the desktop font.
      QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->width());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(button->text(), caption);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      QCOMPARE(frame->title(), caption);
      QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    } else {
      QVERIFY(qobject_cast<QLineEdit*>(w));
      QCOMPARE(w->focusPolicy(), Qt::StrongFocus);
    }
    if (name.startsWith("lblScore") || name.startsWith("txtHolder"))
      QCOMPARE(w->property("index").toInt(), name.right(1).toInt());
  }

  // At a wider font a caption that does not fit widens its control, as far as it needs and no
  // further than the next control on its line, and the font stays the dialog's own; the rest
  // keep the layout.
  void widenedForCaptions_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("7 pt: nothing") << 7.0;
    QTest::newRow("9 pt: fits") << 9.0;
    QTest::newRow("13 pt: up to the neighbour") << 13.0;
  }
  void widenedForCaptions() {
    QFETCH(qreal, points);
    AppFont font(points);
    MakeGame();
    game_->BestTime = {998, 998, 998, 0};
    Open();
    QCOMPARE(dialog_->font(), QApplication::font());
    QCOMPARE(dialog_->size(), QSize(332, 170));
    const auto needs = [](QWidget* w, const QString& text) {
      return w->fontMetrics().horizontalAdvance(text);
    };
    for (int row = 0; row < 3; ++row) {
      QLabel* caption = Get<QLabel>(QStringLiteral("Label%1").arg(row + 1));
      QLabel* score = Score(row);
      QCOMPARE(caption->x(), 16);
      QCOMPARE(caption->width(), std::clamp(needs(caption, caption->text()), 65, 112 - 16));
      QCOMPARE(score->x(), 112);
      QCOMPARE(score->text(), QStringLiteral("998 seconds"));
      QCOMPARE(score->width(), std::clamp(needs(score, score->text()), 65, 224 - 16 - 112));
    }
    // The reset button grows to the left, up to the frame's edge.
    QPushButton* reset = Get<QPushButton>("cmdReset");
    const int margin = reset->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, reset);
    QCOMPARE(reset->geometry().right(), 128 + 89 - 1);
    const int shown = reset->fontMetrics().size(Qt::TextShowMnemonic, reset->text()).width();
    QCOMPARE(reset->width(), std::clamp(shown + 2 * margin, 89, 217 - 16));
    QCOMPARE(Get<QPushButton>("cmdOK")->geometry(), QRect(232, 136, 89, 25));
  }

  void window() {
    MakeGame();
    Open();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Best Times"));
    QCOMPARE(dialog_->size(), QSize(332, 170));
    QVERIFY(vorlund::test::HasFixedModalFrame(*dialog_));
    QVERIFY(!dialog_->close());
    QVERIFY(dialog_->isVisible());
  }

  // The focus chain is OK, Reset, then the boxes; the Tab key never gets past the first box,
  // since leaving a box sends the focus to OK.
  void focusOrder() {
    MakeGame();
    Open();
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    QStringList chain;
    QWidget* w = Get<QWidget>("cmdOK");
    do {
      if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
      w = w->nextInFocusChain();
    } while (w != Get<QWidget>("cmdOK"));
    QCOMPARE(chain, (QStringList{"cmdOK", "cmdReset", "txtHolder0", "txtHolder1", "txtHolder2"}));
    QStringList tabs{FocusName()};
    for (int i = 0; i < 3; ++i) {
      Key(Qt::Key_Tab);
      tabs << FocusName();
    }
    QCOMPARE(tabs, (QStringList{"cmdOK", "cmdReset", "txtHolder0", "cmdOK"}));
  }

  void noRecords() {
    MakeGame();
    Open();
    for (int row = 0; row < 3; ++row) {
      QCOMPARE(Score(row)->text(), QString());
      QCOMPARE(Name(row)->text(), QString());
      QVERIFY2(ShownLook(row), qPrintable(QString::number(row)));
    }
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    // A read-only box takes no typing.
    QTest::mouseClick(Name(1), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("txtHolder1"));
    QTest::keyClicks(Name(1), "abc");
    QCOMPARE(Name(1)->text(), QString());
  }

  void times_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("35 on Beginner") << 0 << 35 << "35 seconds";
    QTest::newRow("1 on Intermediate") << 1 << 1 << "1 seconds";
    QTest::newRow("0 on Expert") << 2 << 0 << "0 seconds";
    QTest::newRow("998 on Expert") << 2 << 998 << "998 seconds";
    QTest::newRow("none on Beginner") << 0 << 999 << "";
  }
  void times() {
    QFETCH(int, row);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    MakeGame();
    game_->BestTime[row] = int16_t(seconds);
    game_->BestName[row] = "Kari \xc3\x85s";  // UTF-8 of a Latin-1 name
    Open();
    QCOMPARE(Score(row)->text(), shown);
    QVERIFY(Score(row)->fontMetrics().horizontalAdvance(shown) <= Score(row)->width());
    QCOMPARE(Name(row)->text(), QString::fromUtf8("Kari \xc3\x85s"));
    for (int other = 0; other < 3; ++other) {
      if (other == row) continue;
      QCOMPARE(Score(other)->text(), QString());
      QCOMPARE(Name(other)->text(), QString());
    }
    QVERIFY(ShownLook(row));
  }

  // After a record on Expert only the Expert box opens, holding the previous name.
  void recordOnExpert() {
    OpenRecord(vorlund::Expert, 120, "Old Hand");
    QCOMPARE(Score(2)->text(), QStringLiteral("120 seconds"));
    QCOMPARE(Name(2)->text(), QStringLiteral("Old Hand"));
    QVERIFY(OpenLook(2));
    QCOMPARE(FocusName(), QStringLiteral("txtHolder2"));
    QVERIFY(ShownLook(0));
    QVERIFY(ShownLook(1));
  }

  // Only the three standard levels have a row to open.
  void recordOnOtherLevelOpensNothing_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("Custom") << int(vorlund::Custom);
    QTest::newRow("out of range") << 7;
    QTest::newRow("negative") << -1;
  }
  void recordOnOtherLevelOpensNothing() {
    QFETCH(int, level);
    MakeGame();
    game_->Level = level;
    game_->RecordPending = vorlund::True;
    Open();
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    for (int row = 0; row < 3; ++row) QVERIFY(ShownLook(row));
  }

  void noRecordPendingOpensNothing() {
    MakeGame();
    game_->Level = vorlund::Expert;
    Open();
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    QVERIFY(ShownLook(2));
  }

  // The press on OK takes the focus from the box, which stores the name; the release closes.
  void typedNameStoredByClickOnOK() {
    OpenRecord(vorlund::Beginner, 12, "Previous");
    QTest::keyClicks(Name(0), "Ann");
    QCOMPARE(Name(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(game_->BestName[0], std::string("Previous"));
    QWidget* ok = Get<QWidget>("cmdOK");
    QTest::mousePress(ok, Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    QCOMPARE(game_->BestName[0], std::string("Ann"));
    QVERIFY(ShownLook(0));
    QVERIFY(dialog_->isVisible());
    QTest::mouseRelease(ok, Qt::LeftButton);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(game_->BestName[0], std::string("Ann"));
    QCOMPARE(game_->BestTime[0], int16_t(12));
  }

  // The caller's way: a won game shows it with exec().
  void recordThroughExec() {
    MakeGame();
    game_->Level = vorlund::Intermediate;
    game_->BestTime[1] = 77;
    game_->RecordPending = vorlund::True;
    frmBestTimes dialog(*game_, feedback_);
    QString focusAtOpening;
    const auto outcome = vorlund::test::WhenModal([&](QDialog* modal) {
      focusAtOpening = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
      for (QChar c : QString::fromUtf8("Zo\xc3\xab"))
        TypeChar(modal->findChild<QWidget*>("txtHolder1"), QString(c));
      QTest::mouseClick(modal->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(outcome->reached);
    QCOMPARE(focusAtOpening, QStringLiteral("txtHolder1"));
    QCOMPARE(game_->BestName[1], std::string("Zo\xc3\xab"));
  }

  // Leaving any box, open or not, by either Tab direction, lands on OK and stores its text.
  void leavingBoxLandsOnOK_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("backwards");
    for (int row = 0; row < 3; ++row)
      for (bool record : {true, false})
        for (bool backwards : {false, true})
          QTest::addRow("row %d %s %s", row, record ? "open" : "shown",
                        backwards ? "Backtab" : "Tab")
              << row << record << backwards;
  }
  void leavingBoxLandsOnOK() {
    QFETCH(int, row);
    QFETCH(bool, record);
    QFETCH(bool, backwards);
    MakeGame();
    for (int i = 0; i < 3; ++i) game_->BestName[i] = "Holder " + std::to_string(i);
    game_->Level = row;
    game_->RecordPending = record ? vorlund::True : vorlund::False;
    Open();
    if (!record) QTest::mouseClick(Name(row), Qt::LeftButton);
    QCOMPARE(FocusName(), Name(row)->objectName());
    QTest::keyClicks(Name(row), "Eve");
    const std::string expected = record ? "Eve" : "Holder " + std::to_string(row);
    Key(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    QCOMPARE(game_->BestName[row], expected);
    QVERIFY(ShownLook(row));
    QVERIFY(dialog_->isVisible());
    for (int i = 0; i < 3; ++i)
      if (i != row) QCOMPARE(game_->BestName[i], "Holder " + std::to_string(i));
  }

  // A context menu over the box keeps it open; that is how a mouse user pastes.
  void contextMenuKeepsBoxOpen() {
    OpenRecord(vorlund::Beginner, 5, "");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(Name(0), &popup);
    QVERIFY(OpenLook(0));
  }

  // Characters the settings file cannot give back are refused with a beep, typed or pasted.
  // Control characters a key may carry are never typed into a line (they are shortcuts such
  // as Ctrl+A), so only their paste beeps.
  void refusedCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("double quote") << "\"";
    QTest::newRow("euro sign") << QString(QChar(0x20AC));
    QTest::newRow("a macron") << QString(QChar(0x0101));
    QTest::newRow("CJK") << QString(QChar(0x4E2D));
    QTest::newRow("emoji") << QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("control A") << QString(QChar(0x01));
    QTest::newRow("line feed") << "\n";
    QTest::newRow("DEL") << QString(QChar(0x7F));
    QTest::newRow("C1 next line") << QString(QChar(0x85));
  }
  void refusedCharacters() {
    QFETCH(QString, text);
    OpenRecord(vorlund::Expert, 50, "Bo");
    QLineEdit* box = Name(2);
    box->end(false);
    TypeChar(box, text);
    QCOMPARE(box->text(), QStringLiteral("Bo"));
    const int typedBeeps = text.at(0).category() == QChar::Other_Control ? 0 : 1;
    QCOMPARE(beeps_, typedBeeps);
    QGuiApplication::clipboard()->setText("x" + text + "y");
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Bo"));
    QCOMPARE(beeps_, typedBeeps + 1);
    QTest::mouseClick(Get<QWidget>("cmdOK"), Qt::LeftButton);
    QCOMPARE(game_->BestName[2], std::string("Bo"));
  }

  void acceptedCharacters() {
    OpenRecord(vorlund::Expert, 50, "");
    QLineEdit* box = Name(2);
    const QString name = QString::fromUtf8("J\xc3\xb8rg 'O, \xc3\xbf\xc2\xa9!");
    for (QChar c : name) TypeChar(box, QString(c));
    QCOMPARE(box->text(), name);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" & \xc3\x9f"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(beeps_, 0);
    Key(Qt::Key_Tab);
    QCOMPARE(game_->BestName[2], (name + QString::fromUtf8(" & \xc3\x9f")).toStdString());
  }

  // A name is kept up to the length the settings file reads back, and cut there, with a beep,
  // however it comes in.
  void longNameKeptUpToTheFilesLimit_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("cut");
    QTest::newRow("at the limit") << int(vorlund::MaxNameLength) - 2 << false;
    QTest::newRow("over the limit") << int(vorlund::MaxNameLength) + 1000 << true;
    QTest::newRow("a mebibyte") << (1 << 20) << true;
  }
  void longNameKeptUpToTheFilesLimit() {
    QFETCH(int, length);
    QFETCH(bool, cut);
    OpenRecord(vorlund::Intermediate, 50, "");
    const QString name(length, QLatin1Char('n'));
    QGuiApplication::clipboard()->setText(name);
    Key(Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(Name(1), "ed");
    const int kept = std::min(length + 2, int(vorlund::MaxNameLength));
    QCOMPARE(Name(1)->text().size(), kept);
    QCOMPARE(beeps_ > 0, cut);
    Key(Qt::Key_Tab);
    QCOMPARE(game_->BestName[1].size(), size_t(kept));
    QCOMPARE(QString::fromStdString(game_->BestName[1]), (name + "ed").left(kept));
  }

  // Enter presses the button that has the focus, never while the name box has it: there is no
  // default button. Escape closes nothing: there is no cancel button.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << "cmdOK" << true << false;
    QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << "cmdOK" << true << false;
    QTest::newRow("Return on Reset Scores") << int(Qt::Key_Return) << "cmdReset" << true << true;
    QTest::newRow("Return in the name box")
        << int(Qt::Key_Return) << "txtHolder0" << false << false;
    QTest::newRow("keypad Enter in the name box")
        << int(Qt::Key_Enter) << "txtHolder0" << false << false;
    QTest::newRow("Escape in the name box")
        << int(Qt::Key_Escape) << "txtHolder0" << false << false;
    QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << "cmdOK" << false << false;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    QFETCH(bool, asks);
    OpenRecord(vorlund::Beginner, 9, "");
    QTest::keyClicks(Name(0), "Ivy");
    // From the open name box: Tab lands on OK, a second Tab on Reset Scores.
    if (focus != "txtHolder0") Key(Qt::Key_Tab);
    if (focus == "cmdReset") Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), focus);
    Key(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(!dialog_->isVisible(), closes);
    QCOMPARE(asked_.size(), asks ? 2 : 0);
    if (closes) QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    if (focus == "txtHolder0") {
      QVERIFY(OpenLook(0));
      QCOMPARE(FocusName(), focus);
    }
    // The typed name was kept whichever way the box was left.
    if (focus != "txtHolder0" || closes) QCOMPARE(game_->BestName[0], std::string("Ivy"));
  }

  void resetAnsweredNo() {
    MakeGame();
    game_->BestTime = {10, 20, 30, 0};
    game_->BestName = {"A", "B", "C", ""};
    Open();
    answer_ = false;
    QTest::mouseClick(Get<QWidget>("cmdReset"), Qt::LeftButton);
    QCOMPARE(asked_,
             (QStringList{"Vorlund", "Are you sure you want to reset the Best Time Scores?"}));
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(game_->BestTime, (std::array<int16_t, 4>{10, 20, 30, 0}));
    QCOMPARE(game_->BestName, (std::array<std::string, 4>{"A", "B", "C", ""}));
  }

  // What a screen reader hears: each name box by whose name it holds, each time by its time, or
  // by having none (not by the frame's title, as an empty label would be), also after a reset.
  void accessibleNames() {
    MakeGame();
    game_->BestTime = {35, 999, 1, 0};
    game_->BestName = {"A", "B", "C", ""};
    Open();
    const auto said = [](QWidget* w) {
      return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    const QStringList holders{"Beginner record holder", "Intermediate record holder",
                              "Expert record holder"};
    const QStringList times{"35 seconds", "no time", "1 seconds"};
    for (int row = 0; row < 3; ++row) {
      QCOMPARE(said(Name(row)), holders[row]);
      QCOMPARE(said(Score(row)), times[row]);
    }
    answer_ = true;
    QTest::mouseClick(Get<QWidget>("cmdReset"), Qt::LeftButton);
    for (int row = 0; row < 3; ++row) QCOMPARE(said(Score(row)), QStringLiteral("no time"));
  }

  void resetAnsweredYes() {
    MakeGame();
    game_->BestTime = {10, 20, 30, 0};
    game_->BestName = {"A", "B", "C", ""};
    Open();
    answer_ = true;
    QTest::mouseClick(Get<QWidget>("cmdReset"), Qt::LeftButton);
    QCOMPARE(asked_.size(), 2);
    QVERIFY(!dialog_->isVisible());
    for (int row = 0; row < 3; ++row) {
      QCOMPARE(Score(row)->text(), QString());
      QCOMPARE(Name(row)->text(), QString());
    }
    QCOMPARE(game_->BestTime, (std::array<int16_t, 4>{999, 999, 999, 0}));
    QCOMPARE(game_->BestName, (std::array<std::string, 4>{"", "", "", ""}));
    Open();  // the next opening shows three empty rows
    for (int row = 0; row < 3; ++row) {
      QCOMPARE(Score(row)->text(), QString());
      QVERIFY(ShownLook(row));
    }
  }

  // A winner who resets instead of naming clears the new record with the others.
  void resetDuringRecord() {
    OpenRecord(vorlund::Expert, 44, "Old");
    QTest::keyClicks(Name(2), "New");
    answer_ = true;
    QTest::mouseClick(Get<QWidget>("cmdReset"), Qt::LeftButton);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(game_->BestTime[2], int16_t(999));
    QCOMPARE(game_->BestName[2], std::string());
  }

  // The real question box: title, text, no icon, Yes the default; its answer comes back.
  void askYesNoBox_data() {
    QTest::addColumn<bool>("clickYes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  void askYesNoBox() {
    QFETCH(bool, clickYes);
    QString title, text;
    bool noIcon = false, yesDefault = false;
    std::function<void(int)> answer = [&](int tries) {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        if (tries > 0) QTimer::singleShot(10, this, [&answer, tries] { answer(tries - 1); });
        return;
      }
      title = box->windowTitle();
      text = box->text();
      noIcon = box->icon() == QMessageBox::NoIcon;
      yesDefault = box->defaultButton() == box->button(QMessageBox::Yes);
      box->button(clickYes ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    QTimer::singleShot(0, this, [&answer] { answer(500); });
    const bool result = vorlund::DesktopFeedback().AskYesNo(nullptr, "Vorlund", "Sure?");
    QCOMPARE(result, clickYes);
    QCOMPARE(title, QStringLiteral("Vorlund"));
    QCOMPARE(text, QStringLiteral("Sure?"));
    QVERIFY(noIcon);
    QVERIFY(yesDefault);
  }
};

QTEST_MAIN(TestBestTimes)
#include "test_besttimes.moc"
