// The game as assistive technology reads it, through the toolkit's accessibility layer: the
// surface's children (the mine counter, the face, the clock and the field's table of cells),
// their names and values after presses, flags, a loss and a win, the events each change sends,
// the names in another language, and silence while nothing listens. The same tree over the real
// desktop bus is test_accessibility_bus.
#include <QAccessible>
#include <QTranslator>
#include <QtTest>
#include <vector>

#include "support/WindowFixture.h"
#include "window/Language.h"

using namespace vorlund;
using vorlund::test::WindowFixture;

namespace {

// Every event sent, with what its object said at that moment.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QVariant value;  // a value change's value
  bool disabled;   // a state change: the object's state after it
  bool disabledChanged;
};
std::vector<Heard>* heard = nullptr;
// Without the desktop's bus nothing makes the toolkit's accessibility active, and it passes on no
// event; the test listens itself.
bool listening = true;
bool Listening() {
  return listening;
}

void Listen(QAccessibleEvent* event) {
  if (!heard) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface) return;
  Heard h{event->type(), iface->role(), iface->text(QAccessible::Name), {}, false, false};
  if (event->type() == QAccessible::ValueChanged)
    h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  if (event->type() == QAccessible::StateChanged) {
    h.disabledChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
    h.disabled = iface->state().disabled;
  }
  heard->push_back(h);
}

// What the window tells, from the surface's interface down.
struct Reader {
  QAccessibleInterface* surface;
  explicit Reader(WindowFixture& f)
      : surface(QAccessible::queryAccessibleInterface(f.window->surface())) {}
  QAccessibleInterface* mines() const { return surface->child(0); }
  QAccessibleInterface* face() const { return surface->child(1); }
  QAccessibleInterface* clock() const { return surface->child(2); }
  QAccessibleInterface* field() const { return surface->child(3); }
  QAccessibleInterface* cell(int index) const { return field()->child(index); }
  QString cellName(int index) const { return cell(index)->text(QAccessible::Name); }
  QString faceName() const { return face()->text(QAccessible::Name); }
  int value(QAccessibleInterface* counter) const {
    return counter->valueInterface()->currentValue().toInt();
  }
  QString digits(QAccessibleInterface* counter) const {
    QAccessibleTextInterface* text = counter->textInterface();
    return text->text(0, text->characterCount());
  }
};

// A Beginner field with the given mines, laid in place of the random one.
void Lay(WindowFixture& f, std::vector<int16_t> mines) {
  f.game().MineCount = static_cast<int16_t>(mines.size());
  f.game().NewGameWithMines(mines);
}

QString CellName(const QString& what, int index) {
  return QStringLiteral("%1, row %2, column %3").arg(what).arg(index / 8 + 1).arg(index % 8 + 1);
}

// Mines in the top-left corner: cell 0 and 1, so cell 2 shows 1, cell 9 shows 2 and cell 63
// opens a flood.
const std::vector<int16_t> kCornerMines{0, 1};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::vector<Heard> events_;

  bool Start(WindowFixture& f) {
    f.make();
    f.writeSettings("0,8,8,10,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#");
    if (f.window->Load()) return false;
    f.window->show();
    return QTest::qWaitForWindowExposed(f.window.get()) &&
           QTest::qWaitFor([&] { return f.window->firstTickDone(); }, 2000);
  }
  // What has been told once the event loop has run: the window tells after each drawing event.
  std::vector<Heard> Take() {
    QCoreApplication::processEvents();
    return std::exchange(events_, {});
  }
  static int Count(const std::vector<Heard>& events, QAccessible::Event type,
                   QAccessible::Role role) {
    int n = 0;
    for (const Heard& h : events)
      if (h.type == type && h.role == role) ++n;
    return n;
  }
  static QStringList Names(const std::vector<Heard>& events, QAccessible::Role role) {
    QStringList names;
    for (const Heard& h : events)
      if (h.type == QAccessible::NameChanged && h.role == role) names << h.name;
    return names;
  }
  static QList<int> Values(const std::vector<Heard>& events, const QString& name) {
    QList<int> values;
    for (const Heard& h : events)
      if (h.type == QAccessible::ValueChanged && h.name == name) values << h.value.toInt();
    return values;
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    ShownBoard::Listening = &Listening;
    ShownBoard::Tell = &Listen;
    heard = &events_;
  }
  void init() {
    listening = true;
    events_.clear();
  }
  void cleanupTestCase() { heard = nullptr; }

  void freshBeginnerTree() {
    WindowFixture f;
    QVERIFY(Start(f));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.window.get())->text(QAccessible::Name),
             QStringLiteral("Vorlund"));
    Reader r(f);
    QVERIFY(r.surface);
    QCOMPARE(r.surface->childCount(), 4);
    QCOMPARE(r.mines()->role(), QAccessible::StaticText);
    QCOMPARE(r.mines()->text(QAccessible::Name), QStringLiteral("Mines left"));
    QCOMPARE(r.value(r.mines()), 10);
    QCOMPARE(r.digits(r.mines()), QStringLiteral("010"));
    QCOMPARE(r.face()->role(), QAccessible::PushButton);
    QCOMPARE(r.faceName(), QStringLiteral("playing"));
    QCOMPARE(r.clock()->text(QAccessible::Name), QStringLiteral("Seconds"));
    QCOMPARE(r.value(r.clock()), 0);
    QCOMPARE(r.digits(r.clock()), QStringLiteral("000"));
    QAccessibleInterface* field = r.field();
    QCOMPARE(field->role(), QAccessible::Table);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Field"));
    QVERIFY(!field->state().disabled);
    QAccessibleTableInterface* table = field->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(field->childCount(), 64);
    for (int i = 0; i < 64; ++i) {
      QAccessibleInterface* cell = table->cellAt(i / 8, i % 8);
      QCOMPARE(cell, r.cell(i));
      QCOMPARE(cell->role(), QAccessible::Cell);
      QCOMPARE(cell->text(QAccessible::Name), CellName(QStringLiteral("closed"), i));
      QCOMPARE(cell->tableCellInterface()->rowIndex(), i / 8);
      QCOMPARE(cell->tableCellInterface()->columnIndex(), i % 8);
      QCOMPARE(field->indexOfChild(cell), i);
      QCOMPARE(cell->parent(), field);
      // Where the cell lies on the screen, and what the screen point finds.
      const QRect shown(f.window->surface()->mapToGlobal(f.cellPoint(i)),
                        QSize(f.sprites().CellWidth, f.sprites().CellHeight));
      QCOMPARE(cell->rect(), shown);
      QCOMPARE(field->childAt(shown.center().x(), shown.center().y()), cell);
    }
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(r.surface->indexOfChild(r.surface->child(i)), i);
      QCOMPARE(r.surface->child(i)->parent(), r.surface);
      const QPoint centre = r.surface->child(i)->rect().center();
      QCOMPARE(r.surface->childAt(centre.x(), centre.y()), r.surface->child(i));
    }
  }

  // Each picture a cell can show, by what the model draws there.
  void cellNames_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one mine") << 2 << "1 mine around";
    QTest::newRow("two mines") << 9 << "2 mines around";
    QTest::newRow("flood") << 63 << "empty";
    QTest::newRow("exploded") << 0 << "exploded mine";
  }
  void cellNames() {
    QFETCH(int, cell);
    QFETCH(QString, shown);
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    f.click(Qt::LeftButton, f.cellPoint(cell, 3, 3));
    QCOMPARE(Reader(f).cellName(cell), CellName(shown, cell));
  }

  // A flag, a question mark and back: the cell's name and the counter change, nothing else.
  void flagCycle() {
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    Reader r(f);
    Take();
    const char* const shown[] = {"flagged", "question mark", "closed"};
    const int counter[] = {1, 2, 2};
    for (int step = 0; step < 3; ++step) {
      f.click(Qt::RightButton, f.cellPoint(20, 3, 3));
      const std::vector<Heard> events = Take();
      QCOMPARE(r.cellName(20), CellName(QLatin1String(shown[step]), 20));
      QCOMPARE(Names(events, QAccessible::Cell), QStringList{r.cellName(20)});
      // A right press leaves the face as it was.
      QCOMPARE(Count(events, QAccessible::NameChanged, QAccessible::PushButton), 0);
      QCOMPARE(r.value(r.mines()), counter[step]);
      QCOMPARE(Values(events, QStringLiteral("Mines left")),
               step == 2 ? QList<int>{} : QList<int>{counter[step]});
    }
    // Past the mines: the counter goes below zero as drawn.
    for (int cell : {20, 30, 40}) f.click(Qt::RightButton, f.cellPoint(cell, 3, 3));
    QCOMPARE(r.value(r.mines()), -1);
    QCOMPARE(r.digits(r.mines()), QStringLiteral("-01"));
  }

  // The face says "pressed" while the left button is down, and how the game stands after.
  void pressNamesTheFace() {
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    Reader r(f);
    Take();
    f.press(Qt::LeftButton, f.cellPoint(2, 3, 3));
    QCOMPARE(r.faceName(), QStringLiteral("pressed"));
    QVERIFY(r.face()->state().pressed);
    const std::vector<Heard> pressed = Take();
    QCOMPARE(Names(pressed, QAccessible::PushButton), QStringList{QStringLiteral("pressed")});
    QCOMPARE(Names(pressed, QAccessible::Cell), QStringList{CellName("1 mine around", 2)});
    f.release(Qt::LeftButton, f.cellPoint(2, 3, 3));
    QCOMPARE(r.faceName(), QStringLiteral("playing"));
    QVERIFY(!r.face()->state().pressed);
    const std::vector<Heard> released = Take();
    QCOMPARE(Names(released, QAccessible::PushButton), QStringList{QStringLiteral("playing")});
    QCOMPARE(Names(released, QAccessible::Cell), QStringList{});
    QCOMPARE(Count(pressed, QAccessible::StateChanged, QAccessible::Table) +
                 Count(released, QAccessible::StateChanged, QAccessible::Table),
             0);
    // A click within one event tells the face once, as it ends.
    f.click(Qt::LeftButton, f.cellPoint(9, 3, 3));
    QCOMPARE(Names(Take(), QAccessible::PushButton), QStringList{QStringLiteral("playing")});
  }

  // One event for every cell a flood opens, and none for the cells it leaves.
  void floodNamesEachOpenedCell() {
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    Take();
    f.click(Qt::LeftButton, f.cellPoint(63, 3, 3));
    // It opens every cell without a mine: a win, which flags the two mines.
    const QStringList names = Names(Take(), QAccessible::Cell);
    Reader r(f);
    QCOMPARE(f.game().GameOver, True);
    QCOMPARE(r.faceName(), QStringLiteral("won"));
    QStringList opened, flagged;
    for (int i = 0; i < 64; ++i) (i == 0 || i == 1 ? flagged : opened) << r.cellName(i);
    for (const QString& name : opened) QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString& name : flagged) QVERIFY2(names.contains(name), qPrintable(name));
    QCOMPARE(names.size(), 64);
  }

  void loss_data() {
    QTest::addColumn<bool>("displayAll");
    QTest::newRow("mines only") << false;
    QTest::newRow("display all") << true;
  }
  void loss() {
    QFETCH(bool, displayAll);
    WindowFixture f;
    QVERIFY(Start(f));
    f.window->mnuGameDsplyAll->setChecked(displayAll);
    Lay(f, {0, 1, 27});
    Reader r(f);
    f.click(Qt::RightButton, f.cellPoint(1, 3, 3));   // right
    f.click(Qt::RightButton, f.cellPoint(20, 3, 3));  // wrong
    Take();
    f.click(Qt::LeftButton, f.cellPoint(27, 3, 3));
    const std::vector<Heard> events = Take();
    QCOMPARE(r.faceName(), QStringLiteral("lost"));
    QCOMPARE(Names(events, QAccessible::PushButton), QStringList{QStringLiteral("lost")});
    // The field takes no presses now, and says so once.
    QVERIFY(r.field()->state().disabled);
    QCOMPARE(Count(events, QAccessible::StateChanged, QAccessible::Table), 1);
    for (const Heard& h : events)
      if (h.type == QAccessible::StateChanged) QVERIFY(h.disabledChanged && h.disabled);
    QCOMPARE(r.cellName(27), CellName("exploded mine", 27));
    QCOMPARE(r.cellName(0), CellName("mine", 0));
    // A flag on a mine gives way to the mine.
    QCOMPARE(r.cellName(1), CellName("mine", 1));
    QCOMPARE(r.cellName(20), CellName("wrong flag", 20));
    QCOMPARE(r.cellName(63), CellName(displayAll ? "empty" : "closed", 63));
    QCOMPARE(r.cellName(26), CellName(displayAll ? "1 mine around" : "closed", 26));
    const QStringList names = Names(events, QAccessible::Cell);
    QVERIFY(names.contains(CellName("mine", 0)));
    QVERIFY(names.contains(CellName("wrong flag", 20)));
    QVERIFY(names.contains(CellName("exploded mine", 27)));
    // The pressed mine is drawn as a mine, then as the one that went off, and told once.
    QVERIFY(!names.contains(CellName("mine", 27)));
    QCOMPARE(names.size(), displayAll ? 64 : 4);

    // Undo gives the field back: closed again, the face playing, the field taking presses.
    f.window->mnuGameUndo->trigger();
    const std::vector<Heard> undone = Take();
    QCOMPARE(r.faceName(), QStringLiteral("playing"));
    QVERIFY(!r.field()->state().disabled);
    QCOMPARE(Count(undone, QAccessible::StateChanged, QAccessible::Table), 1);
    QCOMPARE(r.cellName(27), CellName("closed", 27));
    QCOMPARE(r.cellName(20), CellName("flagged", 20));
  }

  void win() {
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, {0, 7, 56});
    Reader r(f);
    f.click(Qt::RightButton, f.cellPoint(7, 3, 3));
    Take();
    f.click(Qt::LeftButton, f.cellPoint(27, 3, 3));
    const std::vector<Heard> events = Take();
    QCOMPARE(f.game().GameOver, True);
    QCOMPARE(r.faceName(), QStringLiteral("won"));
    QCOMPARE(Names(events, QAccessible::PushButton), QStringList{QStringLiteral("won")});
    QVERIFY(r.field()->state().disabled);
    QCOMPARE(Count(events, QAccessible::StateChanged, QAccessible::Table), 1);
    // The mines left unflagged get their flags; the counter tells where it ends.
    QCOMPARE(Values(events, QStringLiteral("Mines left")), QList<int>{0});
    for (int mine : {0, 56})
      QVERIFY(Names(events, QAccessible::Cell).contains(CellName("flagged", mine)));
    QCOMPARE(r.value(r.mines()), 0);
    for (int mine : {0, 7, 56}) QCOMPARE(r.cellName(mine), CellName("flagged", mine));
    QCOMPARE(f.bestTimesShown, 1);

    // A new game: every cell closed again, each that changes saying so.
    f.window->mnuGameNew->trigger();
    const std::vector<Heard> fresh = Take();
    QCOMPARE(Names(fresh, QAccessible::Cell).size(), 64);
    QCOMPARE(r.faceName(), QStringLiteral("playing"));
    QVERIFY(!r.field()->state().disabled);
    QCOMPARE(Values(fresh, QStringLiteral("Mines left")), QList<int>{3});
  }

  void clockTicks() {
    WindowFixture f;
    QVERIFY(Start(f));
    Reader r(f);
    Take();
    f.click(Qt::RightButton, f.cellPoint(5, 3, 3));
    f.window->Timer1Tick();
    QCOMPARE(Values(Take(), QStringLiteral("Seconds")), QList<int>{1});
    f.window->Timer1Tick();
    QCOMPARE(Values(Take(), QStringLiteral("Seconds")), QList<int>{2});
    QCOMPARE(r.digits(r.clock()), QStringLiteral("002"));
  }

  // Another level: the same interfaces, the table of the new shape.
  void levelChangesTheTable() {
    WindowFixture f;
    QVERIFY(Start(f));
    Reader r(f);
    QAccessibleInterface* cell5 = r.cell(5);
    f.window->mnuGameExpert->trigger();
    QCOMPARE(r.field()->tableInterface()->rowCount(), 16);
    QCOMPARE(r.field()->tableInterface()->columnCount(), 30);
    QCOMPARE(r.field()->childCount(), 480);
    QCOMPARE(r.cell(5), cell5);
    QCOMPARE(r.cell(479)->text(QAccessible::Name), QStringLiteral("closed, row 16, column 30"));
    QCOMPARE(r.value(r.mines()), 99);
    f.window->mnuGameBeginner->trigger();
    QCOMPARE(r.field()->childCount(), 64);
    QVERIFY(!r.field()->child(100));
  }

  // Nothing listening: the window draws as ever and sends nothing.
  void silentWhileNothingListens() {
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    listening = false;
    Take();
    f.click(Qt::RightButton, f.cellPoint(0, 3, 3));
    f.click(Qt::LeftButton, f.cellPoint(63, 3, 3));
    QVERIFY(Take().empty());
    // What it would say is kept all the same, for a listener that comes later.
    listening = true;
    Reader r(f);
    QCOMPARE(r.faceName(), QStringLiteral("won"));
    QCOMPARE(r.cellName(63), CellName("empty", 63));
    QCOMPARE(r.cellName(0), CellName("flagged", 0));
  }

  void translated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("face");
    QTest::newRow("de") << "de"
                        << "verdeckt, Zeile 1, Spalte 4"
                        << "1 angrenzende Mine, Zeile 1, Spalte 3"
                        << "Spiel läuft";
    QTest::newRow("fr") << "fr"
                        << "fermée, ligne 1, colonne 4"
                        << "1 mine voisine, ligne 1, colonne 3"
                        << "partie en cours";
  }
  void translated() {
    QFETCH(QString, language);
    QFETCH(QString, closed);
    QFETCH(QString, number);
    QFETCH(QString, face);
    QCOMPARE(InstallTranslations(*qApp, QLocale(language)), language);
    WindowFixture f;
    QVERIFY(Start(f));
    Lay(f, kCornerMines);
    f.click(Qt::LeftButton, f.cellPoint(2, 3, 3));
    Reader r(f);
    QCOMPARE(r.cellName(3), closed);
    QCOMPARE(r.cellName(2), number);
    QCOMPARE(r.faceName(), face);
    QVERIFY(r.mines()->text(QAccessible::Name) != QStringLiteral("Mines left"));
    QVERIFY(r.field()->text(QAccessible::Name) != QStringLiteral("Field"));
    for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
