// The real box shown when the records could not be saved: it names the file and the reason, and
// its answer comes back as the player's choice.
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "dialogs/Feedback.h"
#include "support/Modal.h"

using vorlund::DesktopFeedback;
using vorlund::Feedback;
using vorlund::test::WhenModal;

// QTest keeps the cells of a data table as metatype values, and this makes the enum known to that
// system so that it can be a column and be read back by QFETCH.
Q_DECLARE_METATYPE(Feedback::SaveFailedChoice)

class TestFeedback : public QObject {
  Q_OBJECT

 private slots:
  void saveFailedBox_data() {
    QTest::addColumn<QString>("press");  // a button's name, or Escape
    QTest::addColumn<Feedback::SaveFailedChoice>("choice");
    QTest::newRow("Try Again") << "tryAgain" << Feedback::SaveFailedChoice::TryAgain;
    QTest::newRow("Quit Without Saving")
        << "quitWithoutSaving" << Feedback::SaveFailedChoice::QuitWithoutSaving;
    // No button has to be named "Return": the test sends that word as a key press to the box
    // itself, so this row passes only if Try Again is the default button.
    QTest::newRow("Enter on the default") << "Return" << Feedback::SaveFailedChoice::TryAgain;
    QTest::newRow("Escape") << "Escape" << Feedback::SaveFailedChoice::QuitWithoutSaving;
  }
  void saveFailedBox() {
    QFETCH(QString, press);
    QFETCH(Feedback::SaveFailedChoice, choice);
    QString title, text;
    QStringList buttons;
    // The call below returns only once the box is answered, so the handler is set up first and
    // copies what it sees into locals that outlive the box.
    auto outcome = WhenModal([&](QDialog* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      if (press == "Return" || press == "Escape") {
        QTest::keyClick(box, press == "Return" ? Qt::Key_Return : Qt::Key_Escape);
      } else {
        // The lookup goes by object name, not by label, so renaming a button object breaks its
        // row.
        QTest::mouseClick(box->findChild<QPushButton*>(press), Qt::LeftButton);
      }
    });
    const Feedback::SaveFailedChoice got = DesktopFeedback().AskAfterFailedSave(
        nullptr, QStringLiteral("/home/ann/.config/vorlund/Vorlund.vld"),
        QStringLiteral("No space left on device"));
    QVERIFY(outcome->reached);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(got, choice);
    QCOMPARE(title, QStringLiteral("Vorlund"));
    QVERIFY2(text.contains(QStringLiteral("/home/ann/.config/vorlund/Vorlund.vld")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("No space left on device")), qPrintable(text));
    // Button order may differ between platform styles, so sorting leaves only the labels to
    // compare.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Quit Without Saving", "&Try Again"}));
  }
};

QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"
