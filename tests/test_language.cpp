// The game in the player's language: the choice of translation from the environment, the menu,
// the dialogs' captions against their fixed controls, access letters, Qt's own buttons, the help
// page of each language and the settings error box.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <limits>

#include "dialogs/BestTimesDialog.h"
#include "dialogs/CustomDialog.h"
#include "records/format/SettingsFormat.h"
#include "support/Modal.h"
#include "support/RecordingFeedback.h"
#include "support/WindowFixture.h"
#include "window/HelpViewer.h"
#include "window/Language.h"
#include "window/Startup.h"

using vorlund::test::RecordingFeedback;
using vorlund::test::WindowFixture;

namespace {

// The order counts, since the list of built-in languages is compared with this one as a whole. The
// names also form part of file names: the help pages, the translation sources and Qt's own qtbase
// files.
const QStringList kLanguages = {"de", "es", "fr", "it", "nl", "pt_BR"};

// Leaves the application as it was: no translator installed.
void RemoveTranslations() {
  // Finds translators by their parent, so it relies on them being direct children of the
  // application. The list is a copy, so deleting its members while walking it does no harm.
  for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

// Puts a translation in force for the length of a test. Declare it ahead of the windows and
// dialogs that are to be translated: they take their captions as they are built, and they are then
// destroyed before the translation is removed.
struct Translated {
  explicit Translated(const QString& language) {
    installed = vorlund::InstallTranslations(*qApp, QLocale(language));
  }
  ~Translated() { RemoveTranslations(); }
  // The language InstallTranslations reports having chosen, which a test can compare with the one
  // it asked for.
  QString installed;
};

// The caption as shown: "&&" is a plain "&", a single "&" marks the next letter.
QString Plain(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The mark is skipped and the character after it copied whatever it is, so "A&fsluiten" gives
    // "Afsluiten" and "a && b" gives "a & b". A mark at the very end has nothing to announce and
    // is copied.
    if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption.at(i);
  }
  return out;
}

// The access letter of a caption in upper case, or a null character if there is none: "A&fsluiten"
// gives F. Upper case lets letters from different captions be compared directly.
QChar Letter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) != QLatin1Char('&')) return caption.at(i + 1).toUpper();
    // Steps over the second half of "&&". Without it, that half would be taken for a mark and the
    // x in "&&x" for an access letter.
    ++i;
  }
  return QChar();
}

// The letters marked in the captions that have one; a repeated letter appears twice.
QString Letters(const QStringList& captions) {
  QString letters;
  for (const QString& caption : captions)
    if (const QChar c = Letter(caption); !c.isNull()) letters += c;
  return letters;
}

bool Unique(const QString& letters) {
  // Each letter is looked for only in what follows it: in "NEN" the first N is found again at
  // index 2, so the result is false. An empty string has no repeats and passes.
  for (qsizetype i = 0; i < letters.size(); ++i)
    if (letters.indexOf(letters.at(i), i + 1) >= 0) return false;
  return true;
}

// Separators have no caption and are left out. With enabledOnly the entries a player cannot choose
// are left out too, as their letters cannot clash with anything.
QStringList Captions(const QMenu* menu, bool enabledOnly = false) {
  QStringList captions;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator() && (action->isEnabled() || !enabledOnly)) captions << action->text();
  return captions;
}

// Every control of a dialog that shows a caption, with the room its caption has.
struct Caption {
  QString name;
  QString text;
  int width;  // advance of the text in the control's font
  int room;   // what the control gives it
};

bool IsControl(const QWidget* w) {
  // Group boxes are left out on purpose. They enclose other controls, and counting them would make
  // a frame a neighbour of everything inside it.
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractButton*>(w);
}

// A caption may not run under the next control on its line either (a label's box may reach
// under the text box beside it).
int RoomBeforeNeighbour(QWidget* dialog, QWidget* w) {
  // Controls may sit inside a group box and then have positions relative to it. Mapping to the
  // dialog brings them all to one origin before they are compared.
  const QRect own(w->mapTo(dialog, QPoint(0, 0)), w->size());
  // Stays at the largest int when nothing stands to the right, so the caller's minimum falls back
  // on the control's own width.
  int room = std::numeric_limits<int>::max();
  for (QWidget* other : dialog->findChildren<QWidget*>()) {
    if (other == w || !IsControl(other) || !other->isVisibleTo(dialog)) continue;
    const QRect r(other->mapTo(dialog, QPoint(0, 0)), other->size());
    // Only a control that shares some height with this one and starts further right can be run
    // into. With this one starting at 10 and the nearest such control at 70, the room is 60.
    // QRect's bottom is the last row inside, so touching rows do not count as shared.
    if (r.bottom() < own.top() || r.top() > own.bottom() || r.left() <= own.left()) continue;
    room = std::min(room, r.left() - own.left());
  }
  return room;
}

QList<Caption> DialogCaptions(QWidget* dialog) {
  QList<Caption> captions;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // Asks whether the control would show once the dialog does, so the answer does not depend on
    // the dialog being open.
    if (!w->isVisibleTo(dialog)) continue;
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      // A label treats "&" as a mark only when it has a buddy; without one the character is drawn
      // as it stands and has to be measured too.
      const QString text = label->buddy() ? Plain(label->text()) : label->text();
      // The room is the smaller of two: the label's inside less its margins, and the way from
      // where the text begins to the next control. The inset on the left comes off the second, as
      // that distance is counted from the label's outer edge.
      captions << Caption{w->objectName(), text, metrics.horizontalAdvance(text),
                          std::min(label->contentsRect().width() - 2 * label->margin(),
                                   RoomBeforeNeighbour(dialog, w) - label->contentsRect().left() -
                                       label->margin())};
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      const QString text = Plain(button->text());
      // The margin depends on the style in use, so it is asked for and taken off on both sides.
      const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
      captions << Caption{w->objectName(), text, metrics.horizontalAdvance(text),
                          w->width() - 2 * margin};
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      const QString text = Plain(box->title());
      // A group box does not tell where its title starts. The style works it out from an option
      // filled in as the box would fill it for painting.
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.subControls = QStyle::SC_GroupBoxLabel;
      const QRect title =
          w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
      // The title starts where the style puts it and may run to the frame's right edge.
      captions << Caption{w->objectName(), text, metrics.horizontalAdvance(text),
                          box->width() - title.left()};
    }
  }
  return captions;
}

QStringList MarkedCaptions(QWidget* dialog) {
  QStringList captions;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // A label without a buddy has no access letter, so an "&" in it must not be counted. Buttons
    // and group boxes go in with or without a mark, since Letters drops those that have none.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) captions << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) captions << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) captions << box->title();
  }
  return captions;
}

QString HelpFolder() {
  // The folder is fixed when the tests are built and lies in the source tree, so the pages tested
  // are the sources and not an installed copy.
  return QStringLiteral(VORLUND_SOURCE_DIR "/help");
}

// Gathers the names of targets and of links to them into one set, so name="abc" and href="#abc"
// both give abc. A link to a file such as x.html is not matched, since only lower-case letters may
// stand before the closing quote.
QSet<QString> Anchors(const QString& path) {
  QFile file(path);
  // An unreadable page gives an empty set, not an error. The caller asks for a minimum number of
  // anchors, so two unreadable pages cannot pass as equal.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  QSet<QString> anchors;
  static const QRegularExpression name(QStringLiteral(R"re((?:name|href)="#?([a-z]+)")re"));
  for (auto it = name.globalMatch(html); it.hasNext();) anchors << it.next().captured(1);
  return anchors;
}

}  // namespace

// Each test runs once per language or row, and builds its windows and dialogs anew under the
// translation it needs. Besides the live windows it checks the help pages and the translation
// sources, which can go wrong without any window showing it.
class TestLanguage : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests that need just the language. It is an ordinary private function and not a
  // slot, since Qt Test would otherwise run it as a test of its own.
  void languageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }

 private slots:
  // Runs before every row, so each starts in English even if an earlier one left a translator
  // behind.
  void init() { RemoveTranslations(); }

  void everyLanguageIsBuiltIn() { QCOMPARE(vorlund::TranslatedLanguages(), kLanguages); }

  void chooseLanguage_data() {
    // The list runs from most to least wanted, as Qt reports it. The first entry that is English
    // or has a translation decides; an empty result means the game stays in English.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss German") << QStringList{"de-CH", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Brazilian") << QStringList{"pt-BR", "pt"} << "pt_BR";
    // There is only one Portuguese translation, so the language without a region, and the European
    // one further down, lead to it as well.
    QTest::newRow("Portuguese without region") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("locale name") << QStringList{"nl_NL.UTF-8"} << "nl";
    QTest::newRow("untranslated, then Italian") << QStringList{"sv-SE", "sv", "it"} << "it";
    // English has no translation file but is still an answer. It ends the search, and the German
    // after it must not be picked.
    QTest::newRow("English first") << QStringList{"en-GB", "en", "de"} << "";
    // Alone, "C" means English. In the later rows it follows a language Qt does not know, and
    // there the search has to go on past it.
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("untranslated only") << QStringList{"ja-JP", "ja"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
    // As Qt gives them: a "C" after a language it does not know, and a script part.
    QTest::newRow("unknown tag, then Italian")
        << QStringList{"zz", "C", "it", "it-Latn-IT", "it-IT"} << "it";
    QTest::newRow("Berber, then French")
        << QStringList{"ber", "C", "fr", "fr-Latn-FR", "fr-FR"} << "fr";
    QTest::newRow("Scots, then German")
        << QStringList{"sco", "C", "de", "de-Latn-DE", "de-DE"} << "de";
    QTest::newRow("unknown tag alone") << QStringList{"zz", "C"} << "";
    QTest::newRow("English after an untranslated one")
        << QStringList{"sv", "sv-Latn-SE", "sv-SE", "en", "en-Latn-US", "en-US", "de"} << "";
    QTest::newRow("European Portuguese") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de";
  }
  void chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(vorlund::ChooseLanguage(uiLanguages), expected);
  }

  // The program started with only the environment to go by, as a player starts it.
  void environmentChoosesLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("gameMenu");
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de"} << "&Spiel";
    QTest::newRow("LANGUAGE=pt_BR") << QStringList{"LANGUAGE=pt_BR"} << "&Jogo";
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "&Partie";
    // LC_ALL overrides LANG, so the two name different languages here and only the Italian caption
    // passes.
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=it_IT.UTF-8"} << "&Partita";
    // LANGUAGE can hold several languages split by colons. Swedish has no translation, so the
    // second one is used.
    QTest::newRow("LANGUAGE list") << QStringList{"LANGUAGE=sv:es"} << "&Juego";
    QTest::newRow("English asked for first") << QStringList{"LANGUAGE=en:nl"} << "&Game";
    QTest::newRow("untranslated") << QStringList{"LANGUAGE=sv"} << "&Game";
    QTest::newRow("nothing set") << QStringList{} << "&Game";
    QTest::newRow("LANGUAGE=zz:it") << QStringList{"LANGUAGE=zz:it"} << "&Partita";
    QTest::newRow("LANGUAGE=ber:fr") << QStringList{"LANGUAGE=ber:fr"} << "&Partie";
    QTest::newRow("LANGUAGE=sco:de") << QStringList{"LANGUAGE=sco:de"} << "&Spiel";
    QTest::newRow("LANGUAGE=pt_PT") << QStringList{"LANGUAGE=pt_PT"} << "&Jogo";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "&Game";
  }
  void environmentChoosesLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, gameMenu);
    // Starts from the present environment, since the program may need other variables to find its
    // libraries. Only the language is replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four variables can decide the language, so the ones set on the machine running the tests
    // are cleared first. Otherwise the row with nothing set would test that machine's language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      env.remove(QLatin1String(name));
    // Splits at the first equals sign only: the name is the part before it and the value is all
    // the rest.
    for (const QString& pair : environment)
      env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    // This variable makes the started program take the short branch of main, which prints one
    // caption and ends without running the tests again.
    env.insert(QStringLiteral("VORLUND_LANGUAGE_PROBE"), QStringLiteral("1"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    env.insert(QStringLiteral("VORLUND_PROBE_SETTINGS"), dir.filePath("Vorlund.vld"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    // The test starts its own executable. A fresh process is needed because Qt works out the
    // system language from the environment, and the present process has its own.
    probe.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // The other side prints UTF-8 with a line end; trimming removes the line end, which may be one
    // or two characters.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), gameMenu);
  }

  void gameMenuShowsTranslation_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("exit");
    QTest::newRow("de") << "de"
                        << "&Spiel"
                        << "&Neu"
                        << "&Beenden";
    QTest::newRow("es") << "es"
                        << "&Juego"
                        << "&Nuevo"
                        << "&Salir";
    QTest::newRow("fr") << "fr"
                        << "&Partie"
                        << "&Nouvelle partie"
                        << "&Quitter";
    QTest::newRow("it") << "it"
                        << "&Partita"
                        << "&Nuova"
                        << "&Esci";
    QTest::newRow("nl") << "nl"
                        << "&Spel"
                        << "&Nieuw"
                        << "A&fsluiten";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "&Jogo"
                           << "&Novo"
                           << "&Sair";
  }
  void gameMenuShowsTranslation() {
    QFETCH(QString, language);
    QFETCH(QString, game);
    QFETCH(QString, newGame);
    QFETCH(QString, exit);
    // Built before the translation is installed, so its captions are English. It is kept to the
    // end, where its size is the measure for the translated window.
    WindowFixture english;
    QVERIFY(english.start());
    const QStringList englishCaptions = Captions(english.window->mnuGame);

    Translated translated(language);
    QCOMPARE(translated.installed, language);
    WindowFixture f;
    QVERIFY(f.start());
    vorlund::Vorlund2& w = *f.window;
    // The title is the game's name and is the same in every language.
    QCOMPARE(w.windowTitle(), QStringLiteral("Vorlund2"));
    QCOMPARE(w.mnuGame->title(), game);
    QCOMPARE(w.mnuGameNew->text(), newGame);
    QCOMPARE(w.mnuGameExit->text(), exit);
    // The function keys stay.
    QCOMPARE(w.mnuGameNew->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.mnuGameStartover->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(w.mnuGameUndo->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(w.mnuGameExit->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(w.mnuHelpTopics->shortcut(), QKeySequence(Qt::Key_F1));

    // The menu opens on the window and shows the translated captions, most of them unlike the
    // English ones (a word such as "Expert" may be the same).
    w.mnuGame->popup(w.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(w.mnuGame));
    const QStringList captions = Captions(w.mnuGame);
    QCOMPARE(captions.size(), englishCaptions.size());
    int same = 0;
    for (qsizetype i = 0; i < captions.size(); ++i) {
      QVERIFY2(!captions[i].trimmed().isEmpty(), qPrintable(englishCaptions[i]));
      if (captions[i] == englishCaptions[i]) ++same;
      // A caption with an access letter in English has one in every language.
      QCOMPARE(Letter(captions[i]).isNull(), Letter(englishCaptions[i]).isNull());
    }
    // Up to two captions may match the English ones. More would mean that the menu was only partly
    // translated.
    QVERIFY2(same <= 2, qPrintable(captions.join(QLatin1Char('|'))));
    // Drawing the open menu into a picture makes sure that it can be painted with the translated
    // captions.
    QVERIFY(!w.mnuGame->grab().isNull());
    w.mnuGame->close();

    // Nothing of the rules or the file moved: the window keeps its English twin's size.
    QCOMPARE(w.size(), english.window->size());
  }

  void menuAccessLettersUnique_data() {
    QTest::addColumn<QString>("language");
    // The empty name stands for English, for which no translation is expected.
    QTest::newRow("en") << QString();
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void menuAccessLettersUnique() {
    QFETCH(QString, language);
    Translated translated(language);
    WindowFixture f;
    f.make();
    // The captions are there without the window being shown, so neither a board nor a first tick
    // is awaited.
    QVERIFY(!f.window->Load());
    vorlund::Vorlund2& w = *f.window;
    QStringList titles;
    for (const QAction* a : w.menuBar()->actions()) titles << a->text();
    QVERIFY2(Unique(Letters(titles)), qPrintable(titles.join(QLatin1Char('|'))));
    // There are two titles, Game and Help, so two letters mean that each has one. Without this
    // count a title that had lost its mark would pass the uniqueness check.
    QCOMPARE(Letters(titles).size(), 2);
    // English gives "&Custom" and "&Color" the same letter; "&Color" is never enabled, so its
    // letter chooses nothing. A translation keeps every letter apart, "&Color"'s too.
    for (const QMenu* menu : {w.mnuGame, w.mnuHelp}) {
      const QStringList captions = Captions(menu, language.isEmpty());
      QVERIFY2(Unique(Letters(captions)), qPrintable(captions.join(QLatin1Char('|'))));
    }
  }

  void dialogCaptionsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void dialogCaptionsFit() {
    QFETCH(QString, language);
    RecordingFeedback feedback;
    WindowFixture f;
    f.make();
    vorlund::Game& game = f.game();
    // The longest times a row can show.
    game.BestTime = {998, 998, 998, 0};
    // The names are kept to one letter so that any overflow found comes from the fixed captions
    // and not from a player's name.
    game.BestName = {"A", "B", "C", ""};

    Translated translated(language);
    // Both dialogs are built after the translation is installed and the times are set, since they
    // have to show both.
    vorlund::frmBestTimes best(game, feedback);
    vorlund::frmCustom custom(game, feedback);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&best, &custom}) {
      // The size is noted before showing and must be the same after it. The dialogs do not grow
      // for long translations; the captions have to fit.
      const QSize fixed = dialog->size();
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      QCOMPARE(dialog->size(), fixed);
      const QList<Caption> captions = DialogCaptions(dialog);
      // Guards the loop below, which would pass without checking anything if the search found no
      // captions.
      QVERIFY(captions.size() >= 5);
      for (const Caption& c : captions)
        QVERIFY2(
            c.width <= c.room,
            qPrintable(
                QStringLiteral("%1 \"%2\": %3 > %4").arg(c.name, c.text).arg(c.width).arg(c.room)));
      QVERIFY2(Unique(Letters(MarkedCaptions(dialog))),
               qPrintable(MarkedCaptions(dialog).join(QLatin1Char('|'))));
      // Every caption at the dialog's own font. A control of the best times dialog widened for
      // its caption stays inside the dialog and off the others (the custom field dialog's
      // labels reach under their boxes as drawn).
      QCOMPARE(dialog->font(), QApplication::font(dialog));
      // Holds the controls already looked at. Comparing each new one with these covers every pair
      // once, and a control never meets itself.
      QList<QPair<QString, QRect>> placed;
      for (QWidget* w : dialog->findChildren<QWidget*>()) {
        QCOMPARE(w->font(), dialog->font());
        if (dialog != &best || !IsControl(w) || !w->isVisibleTo(dialog)) continue;
        const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
        QVERIFY2(dialog->rect().contains(r), qPrintable(w->objectName()));
        for (const auto& [name, other] : placed)
          QVERIFY2(!r.intersects(other), qPrintable(w->objectName() + " over " + name));
        placed.append({w->objectName(), r});
      }
      dialog->hide();
    }
    if (!language.isEmpty()) {
      // A dialog whose title was never translated would still fit, so a title equal to the English
      // one has to be refused separately.
      QVERIFY(best.windowTitle() != QStringLiteral("Best Times"));
      QVERIFY(custom.windowTitle() != QStringLiteral("Custom Fields Entry"));
    }
  }

  // The labels' letters work without Alt in every language, as H, W and M do in English.
  void customLettersMoveFocus_data() { languageRows(); }
  void customLettersMoveFocus() {
    QFETCH(QString, language);
    Translated translated(language);
    RecordingFeedback feedback;
    WindowFixture f;
    f.make();
    vorlund::frmCustom custom(f.game(), feedback);
    custom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&custom));
    // The letters are typed one after another, each into whichever box the one before it reached.
    // So they must work from inside a text box and not only from where the dialog opens.
    for (const char* name : {"lblMines", "lblHeight", "lblWidth"}) {
      auto* label = custom.findChild<QLabel*>(QLatin1String(name));
      QVERIFY(label && label->buddy());
      const QChar letter = Letter(label->text());
      QVERIFY2(letter.isLetter(), qPrintable(label->text()));
      auto* box = qobject_cast<QLineEdit*>(label->buddy());
      const QString before = box->text();
      // Sent in lower case and without Alt, as a player would type it. The focus has to land on
      // the label's buddy.
      QTest::keyClicks(custom.focusWidget(), QString(letter.toLower()));
      QCOMPARE(custom.focusWidget(), box);
      // The letter must act as a command only; it may not end up as text in the box it leads to.
      QCOMPARE(box->text(), before);
    }
    QCOMPARE(feedback.beeps, 0);
  }

  // Qt's own Yes and No come from Qt's translations, not from the game's.
  void qtButtonsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("de") << "de"
                        << "&Ja"
                        << "&Nein";
    QTest::newRow("es") << "es"
                        << "&Sí"
                        << "&No";
    QTest::newRow("fr") << "fr"
                        << "&Oui"
                        << "&Non";
    QTest::newRow("it") << "it"
                        << "&Sì"
                        << "&No";
    QTest::newRow("nl") << "nl"
                        << "&Ja"
                        << "&Nee";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "&Sim"
                           << "&Não";
  }
  void qtButtonsTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    // Checked first, so that a machine without Qt's own translations fails here with a clear cause
    // and not further down with an English "Yes".
    QVERIFY(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" +
                          language + ".qm"));
    Translated translated(language);
    QString yesText, noText, text;
    // Must be set up before the question is asked, since that call returns only once the box is
    // answered. The function given here reads the box and then clicks No, which ends the wait.
    auto outcome = vorlund::test::WhenModal([&](QDialog* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) return;
      // The texts are copied while the box is open, as it may be gone once the question returns.
      yesText = box->button(QMessageBox::Yes)->text();
      noText = box->button(QMessageBox::No)->text();
      text = box->text();
      box->button(QMessageBox::No)->click();
    });
    // The context and the English text are the key to the translation and have to match it
    // exactly. If they do not, translate returns the English text and the last check fails.
    vorlund::DesktopFeedback().AskYesNo(
        nullptr, QStringLiteral("Vorlund"),
        QCoreApplication::translate("vorlund::frmBestTimes",
                                    "Are you sure you want to reset the Best Time Scores?"));
    // Without this, a box that never appeared would leave the texts empty and the failure would
    // look like a wrong translation.
    QVERIFY(outcome->reached);
    QCOMPARE(yesText, yes);
    QCOMPARE(noText, no);
    QVERIFY(!text.startsWith(QStringLiteral("Are you sure")));
  }

  void saveFailureBoxTranslated_data() { languageRows(); }
  void saveFailureBoxTranslated() {
    QFETCH(QString, language);
    Translated translated(language);
    QStringList buttons;
    QString text;
    auto outcome = vorlund::test::WhenModal([&](QDialog* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) return;
      text = box->text();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      // Found by its object name, since its caption differs from language to language.
      box->findChild<QPushButton*>(QStringLiteral("quitWithoutSaving"))->click();
    });
    vorlund::DesktopFeedback().AskAfterFailedSave(nullptr, QStringLiteral("/x/Vorlund.vld"),
                                                  QStringLiteral("disk full"));
    QVERIFY(outcome->reached);
    QVERIFY2(!text.startsWith(QStringLiteral("Vorlund could not")), qPrintable(text));
    // The path and the system's reason are put in as given; only the words around them are
    // translated.
    QVERIFY(text.contains(QStringLiteral("/x/Vorlund.vld")));
    QVERIFY(text.contains(QStringLiteral("disk full")));
    QCOMPARE(buttons.size(), 2);
    QVERIFY(!buttons.contains(QStringLiteral("&Try Again")));
    QVERIFY(!buttons.contains(QStringLiteral("&Quit Without Saving")));
    QVERIFY2(Unique(Letters(buttons)), qPrintable(buttons.join(QLatin1Char('|'))));
    // Both buttons need an access letter. The uniqueness check alone would accept a button without
    // one.
    QCOMPARE(Letters(buttons).size(), 2);
  }

  // Every error the reader can give is put into the language, with nothing English left of it.
  void settingsErrorTranslated_data() { languageRows(); }
  void settingsErrorTranslated() {
    QFETCH(QString, language);
    // Each line breaks the format in one way, so that together they bring out the reader's
    // different messages. The first of them is an empty string, a file that ends before its first
    // item.
    const std::string lines[] = {
        "",                                                                  // ends early
        "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#",            // one short
        "x,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#",    // not a number
        "0,8,8,10,yes,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#",       // not a Boolean
        "0,8,8,10,#TRUE#,0,0,999,999,999,A,\"\",\"\",#FALSE#,#FALSE#",       // not a text
        "0,8,8,10,#TRUE#,0,0,99999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#",  // too large
        "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"abc",                   // open quote
        "0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#,1",  // goes on
    };
    // These arise when the file is opened, not when its text is parsed, so no line can produce
    // them and they are written out here.
    const vorlund::SettingsError others[] = {
        {vorlund::SettingsCannotOpen, "The settings file cannot be opened: it is a folder."},
        {vorlund::SettingsCannotOpen,
         "The settings file cannot be opened: it is not a regular file."},
        {vorlund::SettingsCannotOpen, "The settings file is far too large to be a settings file."},
    };
    QList<vorlund::SettingsError> errors(std::begin(others), std::end(others));
    for (const std::string& line : lines) {
      auto parsed = vorlund::ParseSettings(line);
      // The parser returns either settings or an error. A line that was accepted after all would
      // have no error to take out, and the test names it.
      QVERIFY2(std::holds_alternative<vorlund::SettingsError>(parsed), line.c_str());
      errors << std::get<vorlund::SettingsError>(parsed);
    }
    // Installed only now, so all the errors were made without a translation. Their descriptions
    // stay English, and it is SettingsErrorText that must translate them.
    Translated translated(language);
    for (const vorlund::SettingsError& error : errors) {
      const QString english = QString::fromStdString(error.Description);
      const QString text = vorlund::SettingsErrorText(error, QStringLiteral("/x/Vorlund.vld"));
      QVERIFY2(!text.contains(english), qPrintable(text));
      QVERIFY2(!text.contains(QStringLiteral("settings file")), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("/x/Vorlund.vld")));
      QVERIFY(text.contains(QString::number(error.Number)));
      // The item's number stays as it was.
      static const QRegularExpression item(QStringLiteral(R"(item (\d+) )"));
      // An English description with "item 5 " in it requires "5 (" in the translation, so the
      // player is pointed at the same item. Descriptions that name no item are passed over.
      if (const auto m = item.match(english); m.hasMatch())
        QVERIFY2(text.contains(m.captured(1) + QStringLiteral(" (")), qPrintable(text));
    }
  }

  void helpShowsLanguagePage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de"
                        << "Vorlund-Hilfe";
    QTest::newRow("es") << "es"
                        << "Ayuda de Vorlund";
    QTest::newRow("fr") << "fr"
                        << "Aide de Vorlund";
    QTest::newRow("it") << "it"
                        << "Guida di Vorlund";
    QTest::newRow("nl") << "nl"
                        << "Vorlund-help";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Ajuda do Vorlund";
    // Swedish has no translation, so both the page and its title have to be the English ones.
    QTest::newRow("untranslated") << "sv"
                                  << "Vorlund Help";
    QTest::newRow("English") << ""
                             << "Vorlund Help";
  }
  void helpShowsLanguagePage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    // "fr" leads to fldguide_fr.html, while "sv" and the empty name both lead to fldguide.html.
    const QString expected =
        HelpFolder() + (kLanguages.contains(language) ? "/fldguide_" + language + ".html"
                                                      : QStringLiteral("/fldguide.html"));
    Translated translated(language);
    vorlund::HelpViewer* viewer = vorlund::ShowHelp(nullptr, HelpFolder(), language);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Compared as file information and not as text, so that two spellings of one path count as the
    // same file.
    QCOMPARE(QFileInfo(viewer->shownFile()), QFileInfo(expected));
    QCOMPARE(viewer->browser()->documentTitle(), title);
    // The viewer's own texts are in the language the page is in.
    if (kLanguages.contains(language)) QCOMPARE(viewer->windowTitle(), title);
    // The viewer was opened without a parent. Deleting it keeps one row's window from staying open
    // into the next.
    delete viewer;
  }

  void helpPagesComplete_data() { languageRows(); }
  void helpPagesComplete() {
    QFETCH(QString, language);
    const QString page = HelpFolder() + "/fldguide_" + language + ".html";
    const QSet<QString> english = Anchors(HelpFolder() + "/fldguide.html");
    // An English page that could not be read would give an empty set, and an equally empty
    // translation would then match it.
    QVERIFY(english.size() >= 10);
    // The sets must be equal both ways: a link or target missing from the translation fails, and
    // so does one that English does not have.
    QCOMPARE(Anchors(page), english);
    // The page tells the custom field dialog's letters as the dialog has them.
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    Translated translated(language);
    RecordingFeedback feedback;
    WindowFixture f;
    f.make();
    vorlund::frmCustom custom(f.game(), feedback);
    for (const char* name : {"lblHeight", "lblWidth", "lblMines"}) {
      const QLabel* label = custom.findChild<QLabel*>(QLatin1String(name));
      QVERIFY(label);
      // The letter is read from the dialog itself. Changing a label's mark in a translation
      // therefore also means changing the key shown on that language's help page.
      const QString key = QStringLiteral("<kbd>%1</kbd>").arg(Letter(label->text()));
      QVERIFY2(html.contains(key), qPrintable(key));
      QVERIFY2(html.contains(Plain(label->text())), qPrintable(label->text()));
    }
  }

  // Every translation keeps the placeholders of its English text, and an access letter where
  // the English text has one.
  void translationsKeepPlaceholders_data() { languageRows(); }
  void translationsKeepPlaceholders() {
    QFETCH(QString, language);
    // Reads the translators' source file and not the built-in translation, so the English text and
    // its translation can be compared side by side.
    QFile file(QStringLiteral(VORLUND_SOURCE_DIR "/translations/vorlund_%1.ts").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Matches the numbered places such as %1 and the count %n.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    auto placeholders = [](const QString& text) {
      QStringList found;
      for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
      // Sorted because a translation may change the order: "%2 of %1" matches "%1 has %2". Repeats
      // are kept, so a place used twice has to appear twice.
      found.sort();
      return found;
    };
    // In the file each source element comes before its translation, so the text read last belongs
    // to the translation that follows.
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
        ++messages;
      } else if (xml.name() == QLatin1String("translation")) {
        // The type attribute marks an entry as unfinished or no longer used. Any such entry fails
        // the test, and the message is its English text.
        if (xml.attributes().hasAttribute(QLatin1String("type"))) QFAIL(qPrintable(source));
        // Plain text, or one form per grammatical number.
        QStringList forms;
        // Collected piece by piece, because readElementText stops with an error at child elements
        // and a plural translation has them. The blanks between those forms also land here but are
        // not used when there are forms.
        QString text;
        // Also ends on a reading error, where atEnd becomes true, so a damaged file cannot keep
        // the loop going. The error itself is reported after the outer loop.
        while (!xml.atEnd()) {
          xml.readNext();
          if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
          else if (xml.isCharacters())
            text += xml.text();
          else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
        }
        if (forms.isEmpty()) forms << text;
        for (const QString& form : forms) {
          QVERIFY2(!form.trimmed().isEmpty(), qPrintable(source));
          // Applies to every plural form, so a form for "one" that spells out the number and drops
          // %n does not pass.
          QCOMPARE(placeholders(form), placeholders(source));
          QCOMPARE(Letter(form).isNull(), Letter(source).isNull());
        }
      }
    }
    QVERIFY(!xml.hasError());
    // A file that was cut down or held no messages would otherwise pass, having nothing to
    // compare.
    QVERIFY(messages > 70);
  }

  void helpFallsBackToEnglish() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the English page is put into the folder, so a viewer asked for German finds no page of
    // its own and must fall back.
    QFile::copy(HelpFolder() + "/fldguide.html", dir.filePath("fldguide.html"));
    vorlund::HelpViewer* viewer = vorlund::ShowHelp(nullptr, dir.path(), QStringLiteral("de"));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(QFileInfo(viewer->shownFile()), QFileInfo(dir.filePath("fldguide.html")));
    delete viewer;
    // A language code that is not one names no page.
    QCOMPARE(vorlund::HelpFileCandidates(dir.path(), QStringLiteral("../x")),
             vorlund::HelpFileCandidates(dir.path()));
  }
};

// Run with VORLUND_LANGUAGE_PROBE set, the program starts as the game does, from the environment
// alone, and prints its Game menu's caption.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet("VORLUND_LANGUAGE_PROBE")) {
    // Has to be set before the application is created, as that is when Qt picks its platform. The
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The system locale reflects the environment the parent process prepared. Nothing else tells
    // this process which language to use.
    vorlund::InstallTranslations(app, QLocale::system());
    RecordingFeedback feedback;
    // Built after the translation is installed and neither loaded nor shown, since the menu's
    // caption exists as soon as the window does.
    vorlund::Vorlund2 window(vorlund::SettingsFile(qEnvironmentVariable("VORLUND_PROBE_SETTINGS")),
                             &feedback);
    // Printed as UTF-8, which is how the waiting test decodes it, so accented captions would
    // survive whatever the locale.
    std::printf("%s\n", window.mnuGame->title().toUtf8().constData());
    return 0;
  }
  // The ordinary run. The application must exist before any test builds a widget, and its exit
  // code is the number of failed tests.
  QApplication app(argc, argv);
  TestLanguage test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
