// The help viewer: where it looks, what it shows, how its links behave, and the help text itself.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include "window/HelpViewer.h"

using vorlund::HelpFileCandidates;
using vorlund::HelpViewer;
using vorlund::ShowHelp;

namespace {

// A page long enough to scroll, with an internal link, a link to a second page and a web link.
QString SamplePage() {
  QString html = QStringLiteral(
      "<html><head><title>Sample Help</title></head><body>"
      "<a name=\"top\"></a><h1>Sample contents</h1>"
      "<p><a href=\"#far\">jumpfar</a> <a href=\"other.html\">otherpage</a> "
      "<a href=\"http://example.invalid/\">webaddress</a></p>");
  // Enough paragraphs to make the page taller than the viewer, so that a scroll value of 0 means
  // the top and anything above 0 means a jump took place.
  for (int i = 0; i < 200; ++i) html += QStringLiteral("<p>filler line %1</p>").arg(i);
  html += QStringLiteral("<a name=\"far\"></a><h2>Far topic</h2><p>the end</p></body></html>");
  return html;
}

// The folder must exist already, since opening a file does not create one. An existing file is
// replaced, and the QFile destructor closes it on return, so a viewer opened next reads the whole
// text.
bool WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return file.write(text.toUtf8()) >= 0;
}

// Clicks the first occurrence of a link's text as a user would.
bool ClickText(QTextBrowser* browser, const QString& text) {
  // The search runs from the start of the document and returns a null cursor when nothing matches,
  // which callers see as false.
  const QTextCursor found = browser->document()->find(text);
  if (found.isNull()) return false;
  QTextCursor middle(browser->document());
  // One past the start lies between the link's first two characters, so the click falls within the
  // link and not on its outer edge. The rectangle is in viewport coordinates, hence the click on
  // the viewport; the link must be scrolled into view beforehand.
  middle.setPosition(found.selectionStart() + 1);
  const QRect rect = browser->cursorRect(middle);
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  return true;
}

// Gives an empty string when the file can't be found, so callers check for that before using the
// path.
QString SourceHelpFile() {
  return QFINDTESTDATA("../help/fldguide.html");
}

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this after every test function and every data row. The cast yields null for other
  // kinds of widget, and deleting null does nothing.
  void cleanup() {
    // Each case starts without a viewer left over from the last.
    for (QWidget* w : QApplication::topLevelWidgets()) delete qobject_cast<HelpViewer*>(w);
  }

  void candidatesOrder_data() {
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QStringList>("expected");
    const QString data = QStringLiteral(VORLUND_DATA_SUBDIR);
    QTest::newRow("installed bin") << QStringLiteral("/opt/vl/bin")
                                   << QStringList{QStringLiteral("/opt/vl/bin/fldguide.html"),
                                                  "/opt/vl/" + data + "/fldguide.html"};
    // The slash must not count as a level of its own: the parent of "/opt/vl/bin/" is still
    // "/opt/vl", so both paths equal those of the row above.
    QTest::newRow("trailing slash") << QStringLiteral("/opt/vl/bin/")
                                    << QStringList{QStringLiteral("/opt/vl/bin/fldguide.html"),
                                                   "/opt/vl/" + data + "/fldguide.html"};
    QTest::newRow("build folder") << QStringLiteral("/home/u/build")
                                  << QStringList{QStringLiteral("/home/u/build/fldguide.html"),
                                                 "/home/u/" + data + "/fldguide.html"};
  }
  void candidatesOrder() {
    QFETCH(QString, programDir);
    QFETCH(QStringList, expected);
    // Comparing whole lists checks the order as well, with the program's own folder ahead of the
    // data folder.
    QCOMPARE(HelpFileCandidates(programDir), expected);
  }

  void opensFoundFileAtContents_data() {
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("beside the program") << true;
    QTest::newRow("installed data folder") << false;
  }
  void opensFoundFileAtContents() {
    QFETCH(bool, besideProgram);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The program folder is made in both rows; in the second it stays empty, so the page can come
    // only from the data folder.
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    const QString programDir = root.filePath(QStringLiteral("bin"));
    const QString helpDir =
        besideProgram ? programDir : root.filePath(QStringLiteral(VORLUND_DATA_SUBDIR));
    QVERIFY(QDir().mkpath(helpDir));
    QVERIFY(WriteFile(helpDir + "/fldguide.html", SamplePage()));

    HelpViewer* viewer = ShowHelp(nullptr, programDir);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->objectName(), QStringLiteral("HelpViewer"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Vorlund Help"));
    QVERIFY(!viewer->isModal());
    // Canonical paths are compared because the viewer may spell the same file differently, for
    // instance through ".." or a linked temporary folder.
    QCOMPARE(QFileInfo(viewer->shownFile()).canonicalFilePath(),
             QFileInfo(helpDir + "/fldguide.html").canonicalFilePath());
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QVERIFY(browser);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Sample Help"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Sample contents")));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);  // the contents topic, at the top
    QVERIFY(viewer->width() >= 400 && viewer->height() >= 300);
  }

  void linksNavigateAndHistoryWorks() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("fldguide.html"), SamplePage()));
    QVERIFY(WriteFile(dir.filePath("other.html"),
                      QStringLiteral("<html><head><title>Other</title></head>"
                                     "<body><p>second page body</p></body></html>")));
    HelpViewer* viewer = ShowHelp(nullptr, dir.path());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* browser = viewer->browser();
    auto* back = viewer->findChild<QToolButton*>(QStringLiteral("helpBack"));
    auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("helpForward"));
    QVERIFY(back && forward);
    QVERIFY(!back->isEnabled());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);

    // An internal anchor scrolls down to its topic and can be gone back from.
    QVERIFY(ClickText(browser, QStringLiteral("jumpfar")));
    // Scrolling may be finished only once events have run, so the check is retried until it holds
    // or times out.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    QCOMPARE(browser->source().fragment(), QStringLiteral("far"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(forward->isEnabled());
    // Going forward by keyboard leaves the page scrolled down again, which gives the Contents
    // button below something to undo.
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);

    // Back to the contents, then to a second local page.
    QTest::mouseClick(viewer->findChild<QToolButton*>(QStringLiteral("helpContents")),
                      Qt::LeftButton);
    // This wait also matters for the next click: "otherpage" is in the first paragraph, and its
    // place is outside the viewport until the page is back at the top.
    QTRY_COMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(ClickText(browser, QStringLiteral("otherpage")));
    QTRY_VERIFY(browser->toPlainText().contains(QStringLiteral("second page body")));
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QTRY_VERIFY(browser->toPlainText().contains(QStringLiteral("Sample contents")));

    // A web address opens nothing: the page and its place stay as they were.
    const QUrl before = browser->source();
    const QString text = browser->toPlainText();
    QVERIFY(ClickText(browser, QStringLiteral("webaddress")));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a late
    // page change or window time to show up.
    QTest::qWait(50);
    QCOMPARE(browser->source(), before);
    QCOMPARE(browser->toPlainText(), text);
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ++helpWindows;
    QCOMPARE(helpWindows, 1);
  }

  // A folder reached through a link has its parent where the link leads, not beside the link:
  // the program's folder is reached that way when its name has no text form.
  void installedPageFoundThroughLinkedFolder() {
    // Two separate roots, so that the data folder exists beside the real bin but not beside the
    // link. Taking the parent from the link's own text would lead into the second root, where
    // there is no page.
    QTemporaryDir root, elsewhere;
    QVERIFY(root.isValid() && elsewhere.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString helpDir = root.filePath(QStringLiteral(VORLUND_DATA_SUBDIR));
    QVERIFY(QDir().mkpath(helpDir));
    QVERIFY(WriteFile(helpDir + "/fldguide.html", SamplePage()));
    const QString link = elsewhere.filePath(QStringLiteral("bin"));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("bin")), link));

    HelpViewer* viewer = ShowHelp(nullptr, link);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(QFileInfo(viewer->shownFile()).canonicalFilePath(),
             QFileInfo(helpDir + "/fldguide.html").canonicalFilePath());
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Sample contents")));
  }

  void missingFileNamesEveryPlace() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This folder is never created, so neither candidate can exist.
    const QString programDir = dir.filePath(QStringLiteral("bin"));
    HelpViewer* viewer = ShowHelp(nullptr, programDir);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(viewer->shownFile().isEmpty());
    const QString shown = viewer->browser()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("could not be found")), qPrintable(shown));
    const QStringList candidates = HelpFileCandidates(programDir);
    // Without a fixed count, an empty list would let the loop below pass without checking
    // anything.
    QCOMPARE(candidates.size(), 2);
    for (const QString& path : candidates)
      QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(path));
    // The viewer is the only window: no message box or other dialog follows.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ++visible;
    QCOMPARE(visible, 1);
  }

  void secondShowRaisesSameViewerAtContents() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("fldguide.html"), SamplePage()));
    QWidget main;
    main.resize(200, 200);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    HelpViewer* first = ShowHelp(&main, dir.path());
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Scrolls away from the contents first; otherwise the check after the second call would hold
    // even if that call did nothing.
    QVERIFY(ClickText(first->browser(), QStringLiteral("jumpfar")));
    QTRY_VERIFY(first->browser()->verticalScrollBar()->value() > 0);

    HelpViewer* second = ShowHelp(&main, dir.path());
    QCOMPARE(second, first);
    // Searching the children of the main window also shows that the viewer belongs to it.
    QCOMPARE(main.findChildren<HelpViewer*>().size(), 1);
    QTRY_COMPARE(second->browser()->verticalScrollBar()->value(), 0);

    // Esc closes and gets rid of it; the next Help Topics builds a fresh one.
    QPointer<HelpViewer> closed(first);
    // The QPointer turns null when the viewer is destroyed, not when it is merely hidden, and the
    // retry below allows for deletion that happens later in the event loop.
    QTest::keyClick(first, Qt::Key_Escape);
    QTRY_VERIFY(closed.isNull());
    HelpViewer* third = ShowHelp(&main, dir.path());
    // The new viewer is not compared with the old pointer, as a new object may be given the same
    // address.
    QVERIFY(third);
    QCOMPARE(main.findChildren<HelpViewer*>().size(), 1);
  }

  void realHelpFileCoversTheGame() {
    const QString path = SourceHelpFile();
    QVERIFY2(!path.isEmpty(), "help/fldguide.html not found in the source tree");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    // Plain, self-contained HTML.
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    // The raw markup is searched, so any "src=" fails, even one in the visible prose.
    QVERIFY(!html.contains(QStringLiteral("src="), Qt::CaseInsensitive));

    QTextDocument doc;
    doc.setHtml(html);
    const QString text = doc.toPlainText();
    // These are looked up in the rendered text, where tags are gone and entities are resolved, so
    // a word that occurs only in the markup doesn't count.
    for (const char* needed :
         {"F1",           "F2",           "F3",           "F4",          "F12",
          "Beginner",     "Intermediate", "Expert",       "Custom",      "8 \u00d7 8",
          "16 \u00d7 16", "30 \u00d7 16", "Big Buttons",  "Display all", "Marks(?)",
          "Undo",         "Start over",   "Reset Scores", "Vorlund.vld", "~/.config/vorlund/",
          "999",          "92%"}) {
      QVERIFY2(text.contains(QString::fromUtf8(needed)), needed);
    }
    QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Vorlund Help"));

    // Every internal link leads to an anchor that the browser knows.
    QSet<QString> anchors;
    // An anchor name may be held by a block's character format or by that of a fragment inside it,
    // so both are collected.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      for (const QString& name : block.charFormat().anchorNames()) anchors.insert(name);
      for (auto it = block.begin(); !it.atEnd(); ++it)
        for (const QString& name : it.fragment().charFormat().anchorNames()) anchors.insert(name);
    }
    QVERIFY(anchors.contains(QStringLiteral("contents")));
    // Captures what follows the "#": href="#custom" gives "custom", while a link to another file
    // doesn't match. Only double quotes are recognised.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    // Each call to next() in the body moves to the following match, and the loop header counts it.
    for (auto match = link.globalMatch(html); match.hasNext(); ++links) {
      const QString target = match.next().captured(1);
      QVERIFY2(anchors.contains(target), qPrintable(target));
    }
    // Guards against a pattern that matches too little, since with no matches the loop would have
    // passed unchecked.
    QVERIFY(links >= 10);
  }

  void realHelpFileOpensInViewer() {
    const QString source = SourceHelpFile();
    QVERIFY(!source.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The page is copied under the name the viewer looks for, into the folder passed as the
    // program's. QFile::copy won't overwrite, but the folder is new.
    QVERIFY(QFile::copy(source, dir.filePath("fldguide.html")));
    HelpViewer* viewer = ShowHelp(nullptr, dir.path());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->browser()->documentTitle(), QStringLiteral("Vorlund Help"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("How to play")));
    // A contents entry brings its topic's heading to the top of the page.
    QTextBrowser* browser = viewer->browser();
    // ClickText takes the first occurrence, so the contents entry has to come before the heading
    // of the same text.
    QVERIFY(ClickText(browser, QStringLiteral("Custom fields")));
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("custom"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    const QTextCursor entry = browser->document()->find(QStringLiteral("Custom fields"));
    // Starting from the entry's cursor makes the search go on after that match, so it finds the
    // second occurrence, the heading.
    const QTextCursor heading = browser->document()->find(QStringLiteral("Custom fields"), entry);
    QVERIFY(!heading.isNull());
    // Measured from the top of the viewport: 0 is its upper edge, a negative value means the
    // heading was scrolled past, and 75 would be too far down. The margin of 60 leaves room for
    // spacing above the heading.
    const int top = browser->cursorRect(heading).top();
    QVERIFY2(top >= 0 && top < 60, qPrintable(QString::number(top)));
  }
};

// Supplies a main() that creates the application object before the tests run, which widgets need.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
