// The custom field dialog: its controls, the H/W/M keys, digits only in the boxes, the check
// when the focus is about to leave a box (and the click it cancels), OK and Cancel, and the
// mine limit measured on the rows and columns the dialog holds.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/CustomDialog.h"
#include "model/Game.h"
#include "support/Modal.h"
#include "support/Recorder.h"
#include "support/RecordingFeedback.h"

using vorlund::frmCustom;
using vorlund::Game;

// Drives the dialog with simulated keys and clicks, then checks the focus, the box texts, the beep
// count and the values in the Game. A test first puts a field into a fresh Game and opens the
// dialog on it through Open(), except the one that runs exec() itself. Type(), Key() and Enter()
// then act on whichever widget has the focus, so the order of calls in a test matters. An entry is
// judged when its box is left, and the accepted values reach the Game only through OK, which is
// what Stored() looks at. The game, the dialog and the beep counter are shared members, renewed or
// cleared around each test and each data row.
class TestCustom : public QObject {
  Q_OBJECT

 private:
  // Declared before game_, which is built on it, so that it is destroyed after the game.
  vorlund::test::Recorder window_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<frmCustom> dialog_;
  // The dialog is handed this object but is declared before it, so member destruction alone would
  // end the feedback first. cleanup() drops the dialog after each test, before that order can
  // matter.
  vorlund::test::RecordingFeedback feedback_;
  // An alias for the counter inside feedback_, so it has to stay declared after feedback_: members
  // are initialised in the order of declaration.
  int& beeps_ = feedback_.beeps;

  // Opens the dialog on the given field, shown and active, as exec() would.
  void Open(int16_t rows, int16_t columns, int16_t mines) {
    game_ = std::make_unique<Game>(window_);
    window_.game = game_.get();
    game_->Level = vorlund::Custom;
    // The field must be set before the dialog is built, as the boxes take their texts from it at
    // opening. A later change to the Game does not show in them.
    game_->FieldHeight = rows;
    game_->FieldWidth = columns;
    game_->MineCount = mines;
    dialog_ = std::make_unique<frmCustom>(*game_, feedback_);
    dialog_->show();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // helpers depend on it. A failure here leaves only Open(), not the test that called it.
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }
  template <typename T>
  T* Get(const char* name) {
    // The search matches both type and object name, so a control of another class counts as
    // absent. qFatal() ends the whole run, which is why callers use the result without a null
    // check.
    T* w = dialog_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }
  QLineEdit* Box(const char* name) { return Get<QLineEdit>(name); }
  QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
  }
  // Keys go where the focus is, as they would from the keyboard.
  void Type(const QString& text) {
    // The widget is looked up once and gets the whole text, even if the first character moves the
    // focus. A letter that changes boxes therefore needs a Type() call of its own.
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClicks(w, text);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Looked up afresh on each call, so successive Key(Qt::Key_Tab) calls walk along the tab
    // order.
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key, modifiers);
  }
  // Into a box by its letter (which selects the whole text), then the new entry.
  void Enter(char letter, const QString& text) {
    // Two calls, because the second must find the box that the letter moved to. The letter also
    // leaves the current box, so it triggers the check there: if that entry is refused, the new
    // text lands in the old box. The text typed last stays unchecked until its own box is left.
    Type(QString(QLatin1Char(letter)));
    Type(text);
  }
  void Click(const char* name) { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }
  // Compares the Game, not the boxes, and takes rows before columns.
  bool Stored(int rows, int columns, int mines) {
    return game_->FieldHeight == rows && game_->FieldWidth == columns && game_->MineCount == mines;
  }

 private slots:
  // Runs before each data row too, so the beep counts in the tests start from zero.
  void init() { beeps_ = 0; }
  // The dialog goes first, because it was built on the game.
  void cleanup() {
    dialog_.reset();
    game_.reset();
  }

  // The captions of the three text boxes are left empty and are not compared, as controls() checks
  // text only for labels and buttons. The ampersands in the label captions mark the Alt shortcuts.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("lblHeight") << "lblHeight"
                               << "&Height" << QRect(16, 16, 57, 17);
    QTest::newRow("lblWidth") << "lblWidth"
                              << "&Width" << QRect(16, 48, 65, 17);
    QTest::newRow("lblMines") << "lblMines"
                              << "&Mines" << QRect(16, 80, 65, 17);
    QTest::newRow("txtHeight") << "txtHeight"
                               << "" << QRect(72, 16, 65, 21);
    QTest::newRow("txtWidth") << "txtWidth"
                              << "" << QRect(72, 48, 65, 21);
    QTest::newRow("txtMines") << "txtMines"
                              << "" << QRect(72, 80, 65, 21);
    QTest::newRow("cmdOK") << "cmdOK"
                           << "OK" << QRect(152, 16, 65, 25);
    QTest::newRow("cmdCancel") << "cmdCancel"
                               << "Cancel" << QRect(152, 48, 65, 25);
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    Open(8, 8, 10);
    QWidget* w = dialog_->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), dialog_.get());
    QCOMPARE(w->geometry(), rect);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->text(), caption);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(button->text(), caption);
      // In a QDialog a default or auto-default button would be pressed by Enter from inside a text
      // box. Both properties must stay off for Enter to act only on the focused button.
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    }
  }

  void window() {
    Open(8, 8, 10);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Custom Fields Entry"));
    QCOMPARE(dialog_->size(), QSize(237, 118));
    QVERIFY(vorlund::test::HasFixedModalFrame(*dialog_));
  }

  void tabCycle() {
    // Five Tabs from OK visit the four other controls and come back to OK, giving six names. The
    // boxes hold 8, 8 and 10, which are acceptable, so leaving them is silent.
    Open(8, 8, 10);
    QStringList order{FocusName()};
    for (int i = 0; i < 5; ++i) {
      Key(Qt::Key_Tab);
      order << FocusName();
    }
    QCOMPARE(order,
             (QStringList{"cmdOK", "cmdCancel", "txtHeight", "txtWidth", "txtMines", "cmdOK"}));
    Key(Qt::Key_Backtab);
    QCOMPARE(FocusName(), QStringLiteral("txtMines"));
    QCOMPARE(beeps_, 0);
  }

  // Opening at Beginner and pressing OK at once keeps the field, now as a Custom game's.
  void beginnerOK() {
    Open(8, 8, 10);
    QCOMPARE(Box("txtHeight")->text(), QStringLiteral("8"));
    QCOMPARE(Box("txtWidth")->text(), QStringLiteral("8"));
    QCOMPARE(Box("txtMines")->text(), QStringLiteral("10"));
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    game_->MineCount = 11;  // proves OK writes the accepted value back
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QVERIFY(Stored(8, 8, 10));
    QCOMPARE(beeps_, 0);
  }

  // The caller's way: exec() returns once OK has been clicked.
  void execReturnsOnOK() {
    // Open() is not used here, since it would show the dialog before exec() does.
    game_ = std::make_unique<Game>(window_);
    game_->FieldHeight = 16;
    game_->FieldWidth = 30;
    game_->MineCount = 99;
    frmCustom dialog(*game_, feedback_);
    QString focusAtOpening;
    // This has to be set up before exec(), which does not return until the dialog closes. The
    // focus name is only recorded inside and compared afterwards, because a failed QCOMPARE in the
    // lambda would leave just the lambda, with the dialog still open.
    const auto outcome = vorlund::test::WhenModal([&](QDialog* modal) {
      focusAtOpening = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
      // The key goes to the OK button and moves the focus to the mine box with its text selected,
      // so the 120 that follows replaces 99 instead of being added to it.
      QTest::keyClicks(modal->findChild<QWidget*>("cmdOK"), "m");
      QTest::keyClicks(modal->findChild<QWidget*>("txtMines"), "120");
      QTest::mouseClick(modal->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(outcome->reached);
    QCOMPARE(focusAtOpening, QStringLiteral("cmdOK"));
    QVERIFY(Stored(16, 30, 120));
  }

  // The rows cover both cases of the letters, and starts from buttons as well as from boxes.
  void letterMovesFocus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("to");
    QTest::newRow("w from OK") << "cmdOK"
                               << "w"
                               << "txtWidth";
    QTest::newRow("W from Height") << "txtHeight"
                                   << "W"
                                   << "txtWidth";
    QTest::newRow("m from Cancel") << "cmdCancel"
                                   << "m"
                                   << "txtMines";
    QTest::newRow("h from Mines") << "txtMines"
                                  << "h"
                                  << "txtHeight";
    QTest::newRow("H from Width") << "txtWidth"
                                  << "H"
                                  << "txtHeight";
  }
  void letterMovesFocus() {
    QFETCH(QString, from);
    QFETCH(QString, letter);
    QFETCH(QString, to);
    // These values are all acceptable, so no box holds the focus back when the letter leaves it.
    Open(16, 30, 99);
    Get<QWidget>(from.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), from);
    Type(letter);
    QCOMPARE(FocusName(), to);
    QLineEdit* target = Box(to.toLatin1().constData());
    // The whole text must be selected on arrival, as Enter() relies on the next digits replacing
    // it. The three comparisons below show that the letter itself was not inserted anywhere.
    QCOMPARE(target->selectedText(), target->text());
    QCOMPARE(Box("txtHeight")->text(), QStringLiteral("16"));
    QCOMPARE(Box("txtWidth")->text(), QStringLiteral("30"));
    QCOMPARE(Box("txtMines")->text(), QStringLiteral("99"));
    QCOMPARE(beeps_, 0);
  }

  // Alt with the underlined letter goes through the same check as the bare letter.
  void mnemonicChecksTheBoxLeft() {
    Open(8, 8, 10);
    // 7 is below the smallest height, 8, so Alt+W is refused with one beep. The refused entry is
    // left selected, so the 9 typed next replaces it and the second Alt+W goes through without
    // another beep.
    Enter('h', "7");
    Key(Qt::Key_W, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("txtHeight"));
    QCOMPARE(beeps_, 1);
    Type("9");
    Key(Qt::Key_W, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("txtWidth"));
    QCOMPARE(beeps_, 1);
  }

  // The letters avoid h, w and m, which move the focus instead of beeping.
  void nonDigitKeysBeep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter a") << int(Qt::Key_A) << "a";
    QTest::newRow("letter X") << int(Qt::Key_X) << "X";
    QTest::newRow("space") << int(Qt::Key_Space) << " ";
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-";
    QTest::newRow("period") << int(Qt::Key_Period) << ".";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b";
  }
  void nonDigitKeysBeep() {
    QFETCH(int, key);
    QFETCH(QString, text);
    Open(16, 16, 40);
    Type("w");
    QLineEdit* box = Box("txtWidth");
    box->setCursorPosition(1);  // Backspace would have something to delete
    // The event carries its key code and its text separately, so control keys arrive with the
    // character a keyboard would send. One press and release must give exactly one beep.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(beeps_, 1);
    QCOMPARE(box->text(), QStringLiteral("16"));
    QCOMPARE(FocusName(), QStringLiteral("txtWidth"));
    QVERIFY(dialog_->isVisible());
  }

  void editingKeysPass() {
    Open(16, 16, 40);
    Type("h");
    // End drops the selection and puts the cursor after 16. Left moves it between the digits,
    // Delete removes the 6, and typing 2 gives 12.
    Key(Qt::Key_End);
    Key(Qt::Key_Left);
    Key(Qt::Key_Delete);
    QCOMPARE(Box("txtHeight")->text(), QStringLiteral("1"));
    Type("2");
    QCOMPARE(Box("txtHeight")->text(), QStringLiteral("12"));
    QCOMPARE(beeps_, 0);
  }

  // Enter presses the button that has the focus; in a box it beeps and presses nothing, as
  // there is no default button. Escape closes nothing: there is no cancel button.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");  // -1: the dialog stays open
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << "cmdOK" << int(QDialog::Accepted);
    QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << "cmdOK" << int(QDialog::Accepted);
    QTest::newRow("Return on Cancel")
        << int(Qt::Key_Return) << "cmdCancel" << int(QDialog::Rejected);
    QTest::newRow("Return in a box") << int(Qt::Key_Return) << "txtWidth" << -1;
    QTest::newRow("keypad Enter in a box") << int(Qt::Key_Enter) << "txtMines" << -1;
    QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << "cmdOK" << -1;
    QTest::newRow("Escape on Cancel") << int(Qt::Key_Escape) << "cmdCancel" << -1;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, result);
    Open(8, 8, 10);
    // Leaves an unchecked 12 in the Height box. Moving on to the wanted control makes the dialog
    // accept it, yet the Game must still hold 8 until OK is pressed.
    Enter('h', "12");
    // Backwards from the Height box: Cancel, then OK; forwards: Width, Mines.
    const QStringList order{"cmdOK", "cmdCancel", "txtHeight", "txtWidth", "txtMines"};
    while (FocusName() != focus) {
      const int from = order.indexOf(FocusName());
      Key(order.indexOf(focus) < from ? Qt::Key_Backtab : Qt::Key_Tab);
      // Without this stop, a focus that is held back would keep the loop running for ever.
      if (order.indexOf(FocusName()) == from) QFAIL("the focus does not move");
    }
    const int beepsBefore = beeps_;
    Key(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (result < 0) {
      QVERIFY(dialog_->isVisible());
      QCOMPARE(FocusName(), focus);
      QCOMPARE(beeps_, beepsBefore + (focus.startsWith("txt") ? 1 : 0));
      QVERIFY(Stored(8, 8, 10));
    } else {
      QVERIFY(!dialog_->isVisible());
      QCOMPARE(dialog_->result(), result);
      // Works in both directions: after OK the Game must hold the height 12, and after Cancel it
      // must not.
      QCOMPARE(Stored(12, 8, 10), result == QDialog::Accepted);
      QCOMPARE(beeps_, beepsBefore);
    }
  }

  // Heights run from 8 to 24, widths from 8 to 30, and mines from 10 to 59 on the 8 by 8 field
  // used here. The rows sit on both sides of each limit. 65536 does not fit 16 bits and the twenty
  // digits do not fit 64 bits, yet they must be refused like any other large number. 024 counts as
  // decimal 24.
  void ranges_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("next");
    QTest::newRow("height 7") << 'h' << "7" << false << "";
    QTest::newRow("height 8") << 'h' << "8" << true << "txtWidth";
    QTest::newRow("height 24") << 'h' << "24" << true << "txtWidth";
    QTest::newRow("height 25") << 'h' << "25" << false << "";
    QTest::newRow("height 0") << 'h' << "0" << false << "";
    QTest::newRow("height 65536") << 'h' << "65536" << false << "";
    QTest::newRow("height 20 digits") << 'h' << "99999999999999999999" << false << "";
    QTest::newRow("height 024") << 'h' << "024" << true << "txtWidth";
    QTest::newRow("width 7") << 'w' << "7" << false << "";
    QTest::newRow("width 8") << 'w' << "8" << true << "txtMines";
    QTest::newRow("width 30") << 'w' << "30" << true << "txtMines";
    QTest::newRow("width 31") << 'w' << "31" << false << "";
    QTest::newRow("mines 9") << 'm' << "9" << false << "";
    QTest::newRow("mines 10") << 'm' << "10" << true << "cmdOK";
    QTest::newRow("mines 59 at 8x8") << 'm' << "59" << true << "cmdOK";
    QTest::newRow("mines 60 at 8x8") << 'm' << "60" << false << "";
  }
  void ranges() {
    QFETCH(char, letter);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(QString, next);
    Open(8, 8, 10);
    Enter(letter, entry);
    QLineEdit* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    // Typing is not limited by range or length: even the twenty digits stand in the box until Tab
    // asks for the check.
    QCOMPARE(box->text(), entry);
    Key(Qt::Key_Tab);
    if (!accepted) {
      QCOMPARE(FocusName(), box->objectName());
      QCOMPARE(box->selectedText(), entry);
      QCOMPARE(beeps_, 1);
      // Pressing Tab again only beeps again.
      Key(Qt::Key_Tab);
      QCOMPARE(FocusName(), box->objectName());
      QCOMPARE(beeps_, 2);
      return;
    }
    QCOMPARE(FocusName(), next);
    QCOMPARE(beeps_, 0);
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    const int n = entry.toInt();
    // Only the box that was edited changes. Height 24, for example, must store 24 rows, 8 columns
    // and 10 mines.
    QVERIFY(Stored(letter == 'h' ? n : 8, letter == 'w' ? n : 8, letter == 'm' ? n : 10));
  }

  // A refused entry cancels every way out of its box: keys, clicks on a box or a button.
  void refusedEntryHoldsTheFocus_data() {
    QTest::addColumn<QString>("move");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Backtab") << "Backtab";
    QTest::newRow("letter") << "letter";
    QTest::newRow("click box") << "click txtMines";
    QTest::newRow("double-click box") << "dblclick txtMines";
    QTest::newRow("click Cancel") << "click cmdCancel";
    QTest::newRow("click OK") << "click cmdOK";
  }
  void refusedEntryHoldsTheFocus() {
    QFETCH(QString, move);
    Open(8, 8, 10);
    // 31 is one above the largest width, and it stays unchecked until the move below tries to
    // leave the box.
    Enter('w', "31");
    QLineEdit* width = Box("txtWidth");
    if (move == "Tab") {
      Key(Qt::Key_Tab);
    } else if (move == "Backtab") {
      Key(Qt::Key_Backtab);
    } else if (move == "letter") {
      Type("m");
    } else {
      // The remaining rows hold an action and a control name separated by a space, such as "click
      // cmdOK".
      const QStringList parts = move.split(' ');
      QWidget* target = Get<QWidget>(parts[1].toLatin1().constData());
      if (parts[0] == "click")
        QTest::mouseClick(target, Qt::LeftButton);
      else
        QTest::mouseDClick(target, Qt::LeftButton);
    }
    QCOMPARE(FocusName(), QStringLiteral("txtWidth"));
    QCOMPARE(width->selectedText(), QStringLiteral("31"));
    // No exact count, since a double click sends more than one mouse press and each may try to
    // leave the box.
    QVERIFY(beeps_ >= 1);
    // The visibility check is needed beside the result: QDialog::Rejected is 0 as well, so a
    // result of 0 alone would not tell an open dialog from a cancelled one.
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), 0);
    QVERIFY(Stored(8, 8, 10));
    QCOMPARE(Box("txtMines")->text(), QStringLiteral("10"));
  }

  // Cancel is refused while the entry is wrong and closes once it is put right.
  void cancelAfterCorrection() {
    Open(8, 8, 10);
    // 25 is one above the largest height, so the first click on Cancel only beeps. With 20 in its
    // place the same click closes the dialog, and the Game keeps its 8 rows.
    Enter('h', "25");
    Click("cmdCancel");
    QVERIFY(dialog_->isVisible());
    QCOMPARE(beeps_, 1);
    Type("20");  // replaces the selected entry
    Click("cmdCancel");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    QVERIFY(Stored(8, 8, 10));
  }

  void cancelStoresNothing() {
    Open(16, 30, 99);
    // Each letter leaves the box before it, so 20 and 20 are accepted on the way, and the click on
    // Cancel has the 50 accepted too. None of the three may reach the Game.
    Enter('h', "20");
    Enter('w', "20");
    Enter('m', "50");
    Click("cmdCancel");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    QVERIFY(Stored(16, 30, 99));
    QCOMPARE(beeps_, 0);
  }

  // An emptied box takes its last accepted value back, not the value at opening.
  void emptyBoxRestoresAccepted() {
    Open(8, 8, 10);
    Enter('w', "20");
    // Leaving the box is what makes 20 the accepted width. The w then returns to it with the text
    // selected, so a single Delete empties it. Leaving it empty brings back 20, not the 8 from
    // opening, and does not beep.
    Key(Qt::Key_Tab);
    Type("w");
    Key(Qt::Key_Delete);
    QCOMPARE(Box("txtWidth")->text(), QString());
    QTest::mouseClick(Box("txtHeight"), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("txtHeight"));
    QCOMPARE(Box("txtWidth")->text(), QStringLiteral("20"));
    QCOMPARE(beeps_, 0);
    Click("cmdOK");
    QVERIFY(Stored(8, 20, 10));
  }

  // A click on another control after an accepted entry does happen.
  void acceptedEntryLetsTheClickThrough() {
    Open(8, 8, 10);
    // 30 is within the 59 mines allowed on 8 by 8, so one click both leaves the box and presses
    // OK.
    Enter('m', "30");
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    QVERIFY(Stored(8, 8, 30));
  }

  // Pasted text counts as a number only if it is all ASCII digits; anything else is refused at
  // once, with a beep.
  void paste_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("taken");
    QTest::newRow("digits") << "24" << true;
    QTest::newRow("leading zeros") << "0012" << true;
    QTest::newRow("letters") << "12a" << false;
    QTest::newRow("space") << " 12" << false;
    QTest::newRow("newline") << "12\n" << false;
    QTest::newRow("sign") << "-9" << false;
    QTest::newRow("plus") << "+9" << false;
    QTest::newRow("fraction") << "12.5" << false;
    QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa3") << false;
    QTest::newRow("fullwidth") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << false;
  }
  void paste() {
    QFETCH(QString, clip);
    QFETCH(bool, taken);
    Open(16, 16, 40);
    QGuiApplication::clipboard()->setText(clip);
    // The letter selects the 16 already there, so an accepted paste replaces it. After a refused
    // paste the box still holds 16, which is why Tab can leave it without a second beep in either
    // case.
    Type("h");
    Key(Qt::Key_V, Qt::ControlModifier);
    QLineEdit* height = Box("txtHeight");
    QCOMPARE(height->text(), taken ? clip : QStringLiteral("16"));
    QCOMPARE(beeps_, taken ? 0 : 1);
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("txtWidth"));
    Click("cmdOK");
    // An accepted text is kept as pasted but stored as a number: 0012 stays 0012 in the box and
    // becomes 12 in the Game.
    QCOMPARE(game_->FieldHeight, taken ? clip.toInt() : 16);
  }

  // The mine limit follows the rows and columns entered here, not the field at opening.
  void mineLimitFollowsEnteredField() {
    Open(8, 8, 10);
    Enter('h', "24");
    Enter('w', "30");
    // 24 by 30 makes 720 cells, for which 662 mines are accepted and 663 refused. The 8 by 8 field
    // from opening would have stopped at 59, so a limit taken from the Game would fail here.
    Enter('m', "662");
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
    QCOMPARE(beeps_, 0);
    Enter('m', "663");
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("txtMines"));
    QCOMPARE(beeps_, 1);
    Type("600");
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    QVERIFY(Stored(24, 30, 600));
  }

  // Mines accepted for a large field, then the field made smaller: OK refuses and points at
  // the mine count, which must then fit the smaller field.
  void okRefusesMinesBeyondNewField() {
    Open(16, 30, 99);
    // The 400 mines are accepted while the dialog holds 24 by 30. Shrinking the height and width
    // to 8 does not check the mine count again, so the mismatch first shows when OK looks at all
    // three values together.
    Enter('h', "24");
    Enter('m', "400");
    Enter('h', "8");
    Enter('w', "8");
    Click("cmdOK");
    QCOMPARE(beeps_, 1);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("txtMines"));
    QCOMPARE(Box("txtMines")->selectedText(), QStringLiteral("400"));
    // The refusal must store nothing at all, not even the new height and width, which are
    // acceptable by themselves.
    QVERIFY(Stored(16, 30, 99));
    // The mine box now has the focus, so leaving it runs its own check against 8 by 8. 400 is
    // above 59, which gives the second beep.
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("txtMines"));
    QCOMPARE(beeps_, 2);
    Type("59");
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    QVERIFY(Stored(8, 8, 59));
    // The width comes first here, unlike in Stored() and Open(), which take the rows first.
    QVERIFY(vorlund::FieldWithinLimits(game_->FieldWidth, game_->FieldHeight, game_->MineCount));
  }

  // A field in play with a 0 in it cannot be stored: OK beeps and goes to Height.
  void okRefusesZero() {
    // The focus opens on OK, so the 0 in the Width box is never checked by leaving that box. The
    // check made by OK itself has to catch it, and it selects Height although the 0 is in Width.
    Open(8, 0, 10);
    QCOMPARE(Box("txtWidth")->text(), QStringLiteral("0"));
    Click("cmdOK");
    QCOMPARE(beeps_, 1);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("txtHeight"));
    QCOMPARE(Box("txtHeight")->selectedText(), QStringLiteral("8"));
    Enter('w', "9");
    Enter('m', "12");
    Click("cmdOK");
    QVERIFY(!dialog_->isVisible());
    QVERIFY(Stored(8, 9, 12));
  }

  // A close request is not a way out either.
  void closeRequestIgnored() {
    Open(8, 8, 10);
    // close() returns false when the dialog ignores the close event. The result of 0 equals
    // QDialog::Rejected, so it is the visibility that shows the dialog is still open.
    QVERIFY(!dialog_->close());
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), 0);
  }
};

// Supplies main() with the application object and runs the private slots as tests. The slots are
// found through the meta-object code in the .moc file, which is included here because the class is
// declared in a .cpp file.
QTEST_MAIN(TestCustom)
#include "test_custom.moc"
