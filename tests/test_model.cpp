#include <QtTest>
#include <random>
#include <set>

#include "model/Random.h"
#include "support/Recorder.h"

using namespace vorlund;
using vorlund::test::Fixture;
using vorlund::test::Recorder;

namespace {

// Mines around a cell counted from rows and columns, independently of the neighbour lookups.
int MinesAroundByGeometry(const Game& g, int index) {
  const int w = g.FieldWidth, h = g.FieldHeight;
  const int r = index / w, c = index % w;
  int count = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      if (dr == 0 && dc == 0) continue;
      const int rr = r + dr, cc = c + dc;
      if (rr >= 0 && rr < h && cc >= 0 && cc < w && g.Cells[rr * w + cc].Mine) ++count;
    }
  }
  return count;
}

// An empty board of the given size, before any field is laid.
void MakeBoard(Game& g, int width, int height, int mines) {
  g.FieldWidth = static_cast<int16_t>(width);
  g.FieldHeight = static_cast<int16_t>(height);
  g.MineCount = static_cast<int16_t>(mines);
  g.CreateBoard();
}

int CountOpened(const Game& g) {
  int n = 0;
  for (const Cell& c : g.Cells) n += c.Opened ? 1 : 0;
  return n;
}

int CountFlags(const Game& g) {
  int n = 0;
  for (const Cell& c : g.Cells) n += c.Flagged ? 1 : 0;
  return n;
}

// Hands out a fixed list of draws and notes every range it was asked for.
struct ScriptedRandom : RandomSource {
  std::vector<int> draws;
  size_t next = 0;
  std::vector<int> ranges;
  int Below(int n) override {
    ranges.push_back(n);
    return draws.at(next++);
  }
};

std::vector<int> MineIndices(const Game& g) {
  std::vector<int> out;
  for (int i = 0; i < g.CellCount(); ++i)
    if (g.Cells[i].Mine) out.push_back(i);
  return out;
}

// The rules stated again, independently of the model: neighbours from rows and columns, the
// flood as a plain search with no fixed order, and what the board must show in each state.
class Reference {
 public:
  enum class State { Running, Lost, Won };
  struct Square {
    bool mine = false, opened = false, flagged = false, questioned = false;
    int around = 0;
  };

  std::vector<Square> cells;
  int width = 0, height = 0, mineCount = 0, minesLeft = 0;
  State state = State::Running;
  int exploded = -1;  // the mine pressed at the loss
  bool displayAllAtLoss = false;
  bool wonThisGame = false;  // a win's flag may lie on a question mark from then on
  bool clockOn = false;

  // A new field: the mines are the model's own, but every number is counted here.
  void Adopt(const Game& g) {
    width = g.FieldWidth;
    height = g.FieldHeight;
    mineCount = g.MineCount;
    cells.assign(static_cast<size_t>(width * height), Square{});
    for (int i = 0; i < width * height; ++i) cells[i].mine = g.Cells[i].Mine != 0;
    for (int i = 0; i < width * height; ++i) {
      if (cells[i].mine) continue;
      for (int n : Around(i)) cells[i].around += cells[n].mine ? 1 : 0;
    }
    Reset();
  }
  void StartOver() {
    for (Square& c : cells) c.opened = c.flagged = c.questioned = false;
    Reset();
  }
  // What a left press must do; the model is asked only while the game runs.
  State Press(int i, int seconds, int16_t& best, bool& record, bool displayAll) {
    record = false;
    Square& c = cells[i];
    if (!c.opened && !c.flagged && !c.questioned) {
      if (c.mine) {
        state = State::Lost;
        exploded = i;
        displayAllAtLoss = displayAll;
        clockOn = false;
        return state;
      }
      std::vector<int> work{i};
      c.opened = true;
      while (!work.empty()) {
        const int v = work.back();
        work.pop_back();
        if (cells[v].around != 0) continue;
        for (int n : Around(v)) {
          Square& d = cells[n];
          if (d.mine || d.opened || d.flagged || d.questioned) continue;
          d.opened = true;
          work.push_back(n);
        }
      }
    }
    if (Opened() == width * height - mineCount) {
      state = State::Won;
      wonThisGame = true;
      clockOn = false;
      for (Square& m : cells) {
        if (m.mine && !m.flagged) {
          m.flagged = true;
          --minesLeft;
        }
      }
      if (seconds < best) {
        best = static_cast<int16_t>(seconds);
        record = true;
      }
    }
    return state;
  }
  void Mark(int i, bool marks) {
    Square& c = cells[i];
    if (c.opened) return;
    if (c.flagged) {
      c.flagged = false;
      ++minesLeft;
      c.questioned = marks;
    } else if (c.questioned) {
      c.questioned = false;
    } else {
      c.flagged = true;
      --minesLeft;
    }
  }
  void Undo() {
    state = State::Running;
    exploded = -1;
    clockOn = true;
  }

  int Opened() const {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const Square& c) { return c.opened; }));
  }
  // The picture that cell i must show.
  Picture Shown(int i) const {
    const Square& c = cells[i];
    if (c.opened) return CellPicture(c.around);
    if (state == State::Lost) {
      if (i == exploded) return Picture::Explosion;
      if (c.mine) return Picture::Bomb;
      if (c.flagged) return Picture::CellX;
      if (displayAllAtLoss) return CellPicture(c.around);
    }
    if (c.flagged) return Picture::Flag;
    if (c.questioned) return Picture::QMark;
    return Picture::Button;
  }
  Face ShownFace() const {
    return state == State::Lost ? Face::Sad : (state == State::Won ? Face::Cool : Face::Happy);
  }

 private:
  void Reset() {
    minesLeft = mineCount;
    state = State::Running;
    exploded = -1;
    wonThisGame = false;
    clockOn = false;
  }
  std::vector<int> Around(int i) const {
    std::vector<int> out;
    const int r = i / width, c = i % width;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        if ((dr || dc) && r + dr >= 0 && r + dr < height && c + dc >= 0 && c + dc < width)
          out.push_back((r + dr) * width + c + dc);
    return out;
  }
};

QStringList Cells(std::initializer_list<std::pair<int, const char*>> cells) {
  QStringList out;
  for (auto [i, pic] : cells) out << QStringLiteral("cell %1 %2").arg(i).arg(pic);
  return out;
}

}  // namespace

class ModelTest : public QObject {
  Q_OBJECT

 private slots:
  void neighbours_data();
  void neighbours();
  void neighboursRejectIndicesPastTheBoard();
  void neighboursFollowEveryChangeOfSize_data();
  void neighboursFollowEveryChangeOfSize();

  void newGameLaysExactlyTheMinesAndCounts_data();
  void newGameLaysExactlyTheMinesAndCounts();
  void resetDrawsTheClosedBoardColumnByColumn();
  void startOverKeepsTheField();
  void minesFollowThePassedSource();
  void seededSourceRepeatsItsFields();
  void seededSourceDrawsEveryValueBelowN_data();
  void seededSourceDrawsEveryValueBelowN();
  void everyFieldWithoutASourceIsFresh();
  void minesLandUniformly_data();
  void minesLandUniformly();
  void moreMinesThanCellsDoesNotHang();

  void numberedCellOpensAlone();
  void pressOnOpenFlaggedOrQuestionedCellDoesNothing_data();
  void pressOnOpenFlaggedOrQuestionedCellDoesNothing();
  void floodOpensTheAreaAndItsBorder();
  void floodDrawingOrder_data();
  void floodDrawingOrder();
  void floodStopsAtFlagsAndQuestionMarks();
  void floodThatWinsCallsWinOnce();
  void popPendingTellsEmptyFromEveryIndex();

  void lossReveal_data();
  void lossReveal();
  void lossChangesNoState();

  void winFlagsRemainingMinesInIndexOrder();
  void winWithEveryMineFlaggedAddsNothing();
  void winRecordRules_data();
  void winRecordRules();

  void markCycle_data();
  void markCycle();
  void markOnOpenedCellDoesNothing();
  void questionMarkAfterOptionTurnedOff();
  void flagsBeyondTheMineCountGoNegative();

  void undoAfterLossRestoresThePosition();
  void undoTwiceChangesNothingMore();
  void undoAfterWinRunsTheGameAgain();
  void pressAfterUndoOfAWinEndsTheGameOnce_data();
  void pressAfterUndoOfAWinEndsTheGameOnce();

  void invariantsAfterRandomPlay_data();
  void invariantsAfterRandomPlay();
};

void ModelTest::neighbours_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("index");
  // N, NE, E, SE, S, SW, W, NW
  QTest::addColumn<QList<int>>("expected");
  QTest::newRow("8x8 top-left corner") << 8 << 8 << 0 << QList<int>{-1, -1, 1, 9, 8, -1, -1, -1};
  QTest::newRow("8x8 bottom-right corner")
      << 8 << 8 << 63 << QList<int>{55, -1, -1, -1, -1, -1, 62, 54};
  QTest::newRow("8x8 top-right corner") << 8 << 8 << 7 << QList<int>{-1, -1, -1, -1, 15, 14, 6, -1};
  QTest::newRow("8x8 left edge, row 1") << 8 << 8 << 8 << QList<int>{0, 1, 9, 17, 16, -1, -1, -1};
  QTest::newRow("8x8 bottom-left corner")
      << 8 << 8 << 56 << QList<int>{48, 49, 57, -1, -1, -1, -1, -1};
  QTest::newRow("8x8 inside") << 8 << 8 << 27 << QList<int>{19, 20, 28, 36, 35, 34, 26, 18};
  QTest::newRow("30x16 right column, row 14")
      << 30 << 16 << 449 << QList<int>{419, -1, -1, -1, 479, 478, 448, 418};
  QTest::newRow("30x16 bottom row, left column")
      << 30 << 16 << 450 << QList<int>{420, 421, 451, -1, -1, -1, -1, -1};
  QTest::newRow("30x16 last cell")
      << 30 << 16 << 479 << QList<int>{449, -1, -1, -1, -1, -1, 478, 448};
  QTest::newRow("30x16 top edge") << 30 << 16 << 15 << QList<int>{-1, -1, 16, 46, 45, 44, 14, -1};
}

void ModelTest::neighbours() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, index);
  QFETCH(QList<int>, expected);
  Recorder window;
  Game g(window);
  g.FieldWidth = static_cast<int16_t>(width);
  g.FieldHeight = static_cast<int16_t>(height);
  const auto i = static_cast<int16_t>(index);
  const QList<int> got{g.NeighbourN(i), g.NeighbourNE(i), g.NeighbourE(i), g.NeighbourSE(i),
                       g.NeighbourS(i), g.NeighbourSW(i), g.NeighbourW(i), g.NeighbourNW(i)};
  QCOMPARE(got, expected);
  const int present =
      static_cast<int>(std::count_if(got.begin(), got.end(), [](int n) { return n != -1; }));
  const int r = index / width, c = index % width;
  const bool edgeRow = r == 0 || r == height - 1, edgeCol = c == 0 || c == width - 1;
  QCOMPARE(present, edgeRow && edgeCol ? 3 : (edgeRow || edgeCol ? 5 : 8));
}

void ModelTest::neighboursRejectIndicesPastTheBoard() {
  Recorder window;
  Game g(window);
  g.FieldWidth = 30;
  g.FieldHeight = 16;
  for (int16_t i : {int16_t(480), int16_t(481), int16_t(32767)}) {
    QCOMPARE(g.NeighbourN(i), -1);
    QCOMPARE(g.NeighbourNE(i), -1);
    QCOMPARE(g.NeighbourE(i), -1);
    QCOMPARE(g.NeighbourSE(i), -1);
    QCOMPARE(g.NeighbourS(i), -1);
    QCOMPARE(g.NeighbourSW(i), -1);
    QCOMPARE(g.NeighbourW(i), -1);
    QCOMPARE(g.NeighbourNW(i), -1);
  }
  // The size is read afresh: the same index is inside once the field grows.
  g.FieldHeight = 17;
  QCOMPARE(g.NeighbourN(480), 450);
  // And a new width changes the rows: cell 7 ends the first row of an 8-wide field.
  g.FieldWidth = 8;
  g.FieldHeight = 8;
  QCOMPARE(g.NeighbourE(7), -1);
  QCOMPARE(g.NeighbourS(7), 15);
  QCOMPARE(g.NeighbourN(480), -1);
}

// One board, then another of a new size, as a level command or the custom dialog makes it: the
// lookups and the counts on the second board are those of its own size, not of the first's,
// whichever of the two sizes changed (Expert, then Custom 30 x 24: the same width, more rows).
void ModelTest::neighboursFollowEveryChangeOfSize_data() {
  QTest::addColumn<QSize>("first");
  QTest::addColumn<QSize>("second");
  QTest::newRow("Expert, then 30 x 24") << QSize(30, 16) << QSize(30, 24);
  QTest::newRow("30 x 24, then Expert") << QSize(30, 24) << QSize(30, 16);
  QTest::newRow("Intermediate, then Expert") << QSize(16, 16) << QSize(30, 16);
  QTest::newRow("Beginner, then 9 x 8") << QSize(8, 8) << QSize(9, 8);
}

void ModelTest::neighboursFollowEveryChangeOfSize() {
  QFETCH(QSize, first);
  QFETCH(QSize, second);
  Recorder window;
  Game g(window);
  window.game = &g;
  for (const QSize size : {first, second}) {
    // Every fourth cell a mine, so that counts differ from cell to cell.
    MakeBoard(g, size.width(), size.height(), 0);
    std::vector<int16_t> mines;
    for (int i = 0; i < g.CellCount(); i += 4) mines.push_back(int16_t(i));
    g.MineCount = int16_t(mines.size());
    g.NewGameWithMines(mines);
    const int w = size.width(), h = size.height();
    for (int i = 0; i < w * h; ++i) {
      const int r = i / w, c = i % w;
      const auto at = [&](int dr, int dc) {
        const int rr = r + dr, cc = c + dc;
        return rr >= 0 && rr < h && cc >= 0 && cc < w ? rr * w + cc : -1;
      };
      const auto k = int16_t(i);
      const QList<int> got{g.NeighbourN(k), g.NeighbourNE(k), g.NeighbourE(k), g.NeighbourSE(k),
                           g.NeighbourS(k), g.NeighbourSW(k), g.NeighbourW(k), g.NeighbourNW(k)};
      const QList<int> expected{at(-1, 0), at(-1, 1), at(0, 1),  at(1, 1),
                                at(1, 0),  at(1, -1), at(0, -1), at(-1, -1)};
      QCOMPARE(got, expected);
      QCOMPARE(int(g.Cells[size_t(i)].MinesAround),
               g.Cells[size_t(i)].Mine ? 0 : MinesAroundByGeometry(g, i));
    }
    QCOMPARE(g.NeighbourN(int16_t(w * h)), -1);
  }
}

void ModelTest::newGameLaysExactlyTheMinesAndCounts_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("mines");
  QTest::newRow("Beginner") << 8 << 8 << 10;
  QTest::newRow("Intermediate") << 16 << 16 << 40;
  QTest::newRow("Expert") << 30 << 16 << 99;
  QTest::newRow("largest custom, fullest") << 30 << 24 << 662;
  QTest::newRow("smallest custom, fullest") << 8 << 8 << 59;
}

void ModelTest::newGameLaysExactlyTheMinesAndCounts() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, mines);
  Recorder window;
  Game g(window);
  window.game = &g;
  MakeBoard(g, width, height, mines);
  for (int round = 0; round < 20; ++round) {
    g.NewGame();
    int laid = 0;
    for (int i = 0; i < width * height; ++i) {
      const Cell& c = g.Cells[i];
      laid += c.Mine ? 1 : 0;
      QCOMPARE(c.Mine == 0 || c.Mine == -1, true);
      QCOMPARE(int(c.MinesAround), c.Mine ? 0 : MinesAroundByGeometry(g, i));
      QVERIFY(!c.Opened && !c.Flagged && !c.Questioned);
    }
    QCOMPARE(laid, mines);
  }
}

void ModelTest::resetDrawsTheClosedBoardColumnByColumn() {
  Fixture f(8, 8, {0, 9});
  f.game.Seconds = 42;
  f.game.GameOver = True;
  f.game.Started = True;
  f.game.OpenedCount = 5;
  f.game.ResetGame();
  QStringList expected;
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) expected << QStringLiteral("cell %1 Button").arg(r * 8 + c);
  expected << "face HappyFace"
           << "stop"
           << "mines 2"
           << "timer 0";
  QCOMPARE(f.window.log, expected);
  QCOMPARE(f.game.OpenedCount, 0);
  QCOMPARE(f.game.MinesLeft, 2);
  QCOMPARE(f.game.Seconds, 0);
  QCOMPARE(f.game.GameOver, False);
  QCOMPARE(f.game.Started, False);
  QCOMPARE(f.game.RecordPending, False);
}

void ModelTest::startOverKeepsTheField() {
  Recorder window;
  Game g(window);
  window.game = &g;
  g.CreateBoard();
  g.NewGame();
  // Play: flag a cell, question another, open whatever is safe, then lose on a mine.
  int mine = -1, safe = -1;
  for (int i = 0; i < 64; ++i) (g.Cells[i].Mine ? mine : safe) = i;
  g.CycleMark(static_cast<int16_t>(mine));
  g.OpenCell(static_cast<int16_t>(safe));
  const std::vector<Cell> before = g.Cells;
  g.StartOver();
  for (int i = 0; i < 64; ++i) {
    QCOMPARE(g.Cells[i].Mine, before[i].Mine);
    QCOMPARE(g.Cells[i].MinesAround, before[i].MinesAround);
    QVERIFY(!g.Cells[i].Opened && !g.Cells[i].Flagged && !g.Cells[i].Questioned);
  }
  QCOMPARE(g.MinesLeft, g.MineCount);
  QCOMPARE(g.OpenedCount, 0);
}

void ModelTest::minesFollowThePassedSource() {
  // Each draw names a cell among all 64; a draw that lands on a mine is drawn again, and laying
  // stops at the tenth mine, leaving the last draw unused.
  ScriptedRandom random;
  random.draws = {5, 5, 63, 0, 0, 27, 12, 63, 40, 41, 7, 8, 9, 33};
  Recorder window;
  Game g(window, &random);
  window.game = &g;
  g.CreateBoard();
  g.NewGame();
  QCOMPARE(MineIndices(g), std::vector<int>({0, 5, 7, 8, 9, 12, 27, 40, 41, 63}));
  QCOMPARE(random.next, size_t(13));
  QCOMPARE(random.ranges, std::vector<int>(13, 64));
  for (int i = 0; i < 64; ++i)
    QCOMPARE(int(g.Cells[i].MinesAround), g.Cells[i].Mine ? 0 : MinesAroundByGeometry(g, i));
}

void ModelTest::seededSourceRepeatsItsFields() {
  // Three Expert fields laid one after another from one source of the given seed.
  auto fields = [](uint64_t seed) {
    SeededRandom random(seed);
    Recorder window;
    Game g(window, &random);
    window.game = &g;
    MakeBoard(g, 30, 16, 99);
    std::vector<std::vector<int>> out;
    for (int round = 0; round < 3; ++round) {
      g.NewGame();
      out.push_back(MineIndices(g));
    }
    return out;
  };
  const auto first = fields(2024);
  for (const auto& field : first) QCOMPARE(int(field.size()), 99);
  QCOMPARE(fields(2024), first);
  // The source runs on from field to field, and another seed gives other fields.
  QVERIFY(first[0] != first[1] && first[1] != first[2]);
  QVERIFY(fields(2025)[0] != first[0]);
}

void ModelTest::seededSourceDrawsEveryValueBelowN_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("1") << 1;
  QTest::newRow("3") << 3;
  QTest::newRow("7") << 7;
  QTest::newRow("Expert, 480 cells") << 480;
  QTest::newRow("largest field, 720 cells") << 720;
}

void ModelTest::seededSourceDrawsEveryValueBelowN() {
  QFETCH(int, n);
  SeededRandom random(99);
  const int perValue = 200;
  std::vector<int> hits(static_cast<size_t>(n), 0);
  for (int k = 0; k < n * perValue; ++k) {
    const int v = random.Below(n);
    QVERIFY2(v >= 0 && v < n, qPrintable(QString::number(v)));
    ++hits[static_cast<size_t>(v)];
  }
  // Chi-square with n - 1 degrees of freedom, bounded six standard deviations above its mean.
  double chi2 = 0;
  for (int h : hits) chi2 += double(h - perValue) * (h - perValue) / perValue;
  const int df = n - 1;
  QVERIFY2(chi2 <= df + 6 * std::sqrt(2.0 * df) + 10,
           qPrintable(QStringLiteral("chi-square %1 for %2 degrees of freedom").arg(chi2).arg(df)));
  QVERIFY(*std::min_element(hits.begin(), hits.end()) > 0);
}

void ModelTest::everyFieldWithoutASourceIsFresh() {
  Recorder window;
  Game g(window);
  window.game = &g;
  g.CreateBoard();
  std::set<std::vector<int>> seen;
  for (int round = 0; round < 20; ++round) {
    g.NewGame();
    seen.insert(MineIndices(g));
  }
  QCOMPARE(int(seen.size()), 20);
}

void ModelTest::minesLandUniformly_data() {
  QTest::addColumn<bool>("seeded");
  QTest::newRow("clock seed for every field") << false;
  QTest::newRow("one seeded source") << true;
}

void ModelTest::minesLandUniformly() {
  QFETCH(bool, seeded);
  // 8 x 8 with 10 mines: every cell should receive about 10/64 of the mines. A loose chi-square
  // bound (63 degrees of freedom; 130 lies far beyond the 0.001 point of about 103).
  SeededRandom random(77);
  Recorder window;
  Game g(window, seeded ? &random : nullptr);
  window.game = &g;
  g.CreateBoard();
  const int rounds = 6400;
  std::vector<int> hits(64, 0);
  for (int round = 0; round < rounds; ++round) {
    g.NewGame();
    for (int i = 0; i < 64; ++i) hits[i] += g.Cells[i].Mine ? 1 : 0;
  }
  const double expected = rounds * 10.0 / 64.0;
  double chi2 = 0;
  for (int h : hits) chi2 += (h - expected) * (h - expected) / expected;
  QVERIFY2(chi2 < 130, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
  QVERIFY(*std::min_element(hits.begin(), hits.end()) > 0);
}

void ModelTest::moreMinesThanCellsDoesNotHang() {
  Recorder window;
  Game g(window);
  window.game = &g;
  g.MineCount = 100;  // 8 x 8 holds 64
  g.CreateBoard();
  g.NewGame();
  QCOMPARE(static_cast<int>(std::count_if(g.Cells.begin(), g.Cells.end(),
                                          [](const Cell& c) { return c.Mine != 0; })),
           64);
}

void ModelTest::numberedCellOpensAlone() {
  Fixture f(8, 8, {0});
  f.game.OpenCell(9);
  QCOMPARE(f.window.log, Cells({{9, "Cell1"}}));
  QCOMPARE(f.game.OpenedCount, 1);
  QVERIFY(f.game.Cells[9].Opened);
  QCOMPARE(CountOpened(f.game), 1);
}

void ModelTest::pressOnOpenFlaggedOrQuestionedCellDoesNothing_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("open") << "open";
  QTest::newRow("flagged") << "flagged";
  QTest::newRow("questioned") << "questioned";
  QTest::newRow("flagged mine") << "flagged mine";
}

void ModelTest::pressOnOpenFlaggedOrQuestionedCellDoesNothing() {
  QFETCH(QString, state);
  Fixture f(8, 8, {0, 63});
  const int16_t cell = state == "flagged mine" ? 0 : 9;
  if (state == "open") f.game.OpenCell(cell);
  if (state.startsWith("flagged")) f.game.CycleMark(cell);
  if (state == "questioned") {
    f.game.CycleMark(cell);
    f.game.CycleMark(cell);
  }
  const int16_t opened = f.game.OpenedCount, minesLeft = f.game.MinesLeft;
  f.window.log.clear();
  f.game.OpenCell(cell);
  QCOMPARE(f.window.log, QStringList());
  QCOMPARE(f.game.OpenedCount, opened);
  QCOMPARE(f.game.MinesLeft, minesLeft);
  QCOMPARE(f.game.GameOver, False);
}

void ModelTest::floodOpensTheAreaAndItsBorder() {
  // A wall of mines down column 3: a press in the corner opens the two empty columns and the
  // numbered column beside the wall, and nothing beyond it.
  Fixture f(8, 8, {3, 11, 19, 27, 35, 43, 51, 59});
  f.game.OpenCell(0);
  std::set<int> opened;
  for (int i = 0; i < 64; ++i)
    if (f.game.Cells[i].Opened) opened.insert(i);
  std::set<int> expected;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 3; ++c) expected.insert(r * 8 + c);
  QCOMPARE(opened, expected);
  // Columns 0 and 1 have no mines around; column 2 is the numbered border.
  for (int r = 0; r < 8; ++r) {
    QCOMPARE(f.window.only("cell").count(QStringLiteral("cell %1 Cell0").arg(r * 8)), 1);
    const int border = f.game.Cells[r * 8 + 2].MinesAround;
    QCOMPARE(f.window.log.count(QStringLiteral("cell %1 Cell%2").arg(r * 8 + 2).arg(border)), 1);
  }
  QCOMPARE(f.window.only("cell").size(), 24);  // every opened cell drawn exactly once
  QCOMPARE(f.game.OpenedCount, 24);
  QVERIFY(f.game.Pending.empty());
  QCOMPARE(f.game.GameOver, False);
  // The work list's order: the first pop opens the pressed cell, then its numbered neighbours
  // come straight away in the order N, S, NE, E, SE, NW, W, SW; the others wait on the list.
  QCOMPARE(f.window.log.first(), QStringLiteral("cell 0 Cell0"));
}

void ModelTest::floodDrawingOrder_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<QList<int>>("mines");
  QTest::addColumn<int>("press");
  QTest::addColumn<QStringList>("expected");
  // 5 x 5, mines (*) in the middle of each edge; the centre has none around and all eight of
  // its neighbours are numbered, so they are drawn at once, in the lookup order
  // N, S, NE, E, SE, NW, W, SW, right after the centre itself.
  //   . . * . .
  //   . 2 1 2 .
  //   * 1 0 1 *
  //   . 2 1 2 .
  //   . . * . .
  QTest::newRow("every direction numbered") << 5 << 5 << QList<int>{2, 10, 14, 22} << 12
                                            << Cells({{12, "Cell0"},
                                                      {7, "Cell1"},
                                                      {17, "Cell1"},
                                                      {8, "Cell2"},
                                                      {13, "Cell1"},
                                                      {18, "Cell2"},
                                                      {6, "Cell2"},
                                                      {11, "Cell1"},
                                                      {16, "Cell2"}});
  // 5 x 4, a wall of mines down column 3; columns 0 and 1 have none around.
  //    0  1  2  *  4
  //    5  6  7  *  9
  //   10 11 12  * 14
  //   15 16 17  * 19
  // Pop 0, push S 5, E 1, SE 6. Pop 6: push N 1, S 11; draw NE 2, E 7, SE 12; push W 5, SW 10.
  // Pop 10: push N 5, S 15, E 11, SE 16. Pop 16: push N 11; draw E 17; push W 15. Pop 15: push
  // NE 11. Pop 11: push NW 5. Pop 5: push NE 1. Pop 1: all around open. The nine entries left
  // (11, 11, 15, 5, 5, 11, 1, 1, 5) are open already and are passed over.
  QTest::newRow("work list, last in first out") << 5 << 4 << QList<int>{3, 8, 13, 18} << 0
                                                << Cells({{0, "Cell0"},
                                                          {6, "Cell0"},
                                                          {2, "Cell2"},
                                                          {7, "Cell3"},
                                                          {12, "Cell3"},
                                                          {10, "Cell0"},
                                                          {16, "Cell0"},
                                                          {17, "Cell2"},
                                                          {15, "Cell0"},
                                                          {11, "Cell0"},
                                                          {5, "Cell0"},
                                                          {1, "Cell0"}});
}

void ModelTest::floodDrawingOrder() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(QList<int>, mines);
  QFETCH(int, press);
  QFETCH(QStringList, expected);
  Recorder window;
  Game g(window);
  window.game = &g;
  MakeBoard(g, width, height, static_cast<int>(mines.size()));
  const std::vector<int16_t> laid(mines.begin(), mines.end());
  g.NewGameWithMines(laid);
  window.log.clear();
  g.OpenCell(static_cast<int16_t>(press));
  QCOMPARE(window.log, expected);
  QCOMPARE(int(g.OpenedCount), int(expected.size()));
  QCOMPARE(CountOpened(g), int(expected.size()));
  QVERIFY(g.Pending.empty());
  QCOMPARE(g.GameOver, False);
}

void ModelTest::floodStopsAtFlagsAndQuestionMarks() {
  // One mine in the corner; a wall of flags and question marks across row 3 cuts the field in two.
  Fixture f(8, 8, {63});
  for (int c = 0; c < 8; ++c) {
    f.game.CycleMark(static_cast<int16_t>(24 + c));
    if (c % 2) f.game.CycleMark(static_cast<int16_t>(24 + c));  // flag -> question mark
  }
  f.window.log.clear();
  f.game.OpenCell(0);
  for (int i = 0; i < 64; ++i) {
    const Cell& c = f.game.Cells[i];
    if (i < 24)
      QVERIFY2(c.Opened, qPrintable(QString::number(i)));
    else
      QVERIFY2(!c.Opened, qPrintable(QString::number(i)));
  }
  for (int c = 0; c < 8; ++c) {
    QCOMPARE(bool(f.game.Cells[24 + c].Flagged), c % 2 == 0);
    QCOMPARE(bool(f.game.Cells[24 + c].Questioned), c % 2 == 1);
  }
  QCOMPARE(f.game.OpenedCount, 24);
  QCOMPARE(f.game.MinesLeft, -3);  // four flags on a field of one mine
  QVERIFY(f.window.only("mines").isEmpty());
}

void ModelTest::floodThatWinsCallsWinOnce() {
  // Mines fill a 3 x 3 block in the bottom-right corner of 30 x 24.
  std::vector<int16_t> mines;
  for (int r = 21; r < 24; ++r)
    for (int c = 27; c < 30; ++c) mines.push_back(static_cast<int16_t>(r * 30 + c));
  Recorder window;
  Game g(window);
  window.game = &g;
  g.FieldWidth = 30;
  g.FieldHeight = 24;
  g.MineCount = static_cast<int16_t>(mines.size());
  g.CreateBoard();
  g.NewGameWithMines(mines);
  window.log.clear();
  g.Seconds = 12;
  g.OpenCell(0);
  QCOMPARE(g.OpenedCount, 720 - 9);
  QCOMPARE(window.log.count("face CoolFace"), 1);
  QCOMPARE(window.log.count("stop"), 1);
  QCOMPARE(window.only("record").size(), 1);
  QCOMPARE(g.GameOver, True);
  QVERIFY(g.Pending.empty());
  // Nine flags added in index order, each with a counter redraw, after the last opened cell.
  const QStringList tail = window.log.mid(window.log.indexOf("stop"));
  QStringList expected{"stop"};
  int left = 9;
  for (int16_t m : mines)
    expected << QStringLiteral("cell %1 Flag").arg(m) << QStringLiteral("mines %1").arg(--left);
  expected << "face CoolFace"
           << "record pending";
  QCOMPARE(tail, expected);
}

void ModelTest::popPendingTellsEmptyFromEveryIndex() {
  Recorder window;
  Game g(window);
  QVERIFY(!g.PopPending().has_value());
  g.PushPending(0);
  g.PushPending(666);
  g.PushPending(0);
  QCOMPARE(g.PopPending(), std::optional<int16_t>(0));
  QCOMPARE(g.PopPending(), std::optional<int16_t>(666));
  QCOMPARE(g.PopPending(), std::optional<int16_t>(0));
  QVERIFY(!g.PopPending().has_value());
}

void ModelTest::lossReveal_data() {
  QTest::addColumn<bool>("displayAll");
  QTest::newRow("Display all off") << false;
  QTest::newRow("Display all on") << true;
}

void ModelTest::lossReveal() {
  QFETCH(bool, displayAll);
  // 8 x 8, mines at 0, 1 and 63. Flag 0 (right), flag 20 (wrong), question 62 (safe), question 1
  // (a mine), open 8 (a number), then press the mine at 63.
  Fixture f(8, 8, {0, 1, 63});
  f.window.displayAll = displayAll;
  f.game.CycleMark(0);
  f.game.CycleMark(20);
  f.game.CycleMark(62);
  f.game.CycleMark(62);
  f.game.CycleMark(1);
  f.game.CycleMark(1);
  f.game.OpenCell(8);
  f.window.log.clear();
  f.game.OpenCell(63);
  QStringList expected{"stop", "face SadFace", "cell 0 Bomb", "cell 1 Bomb"};
  for (int i = 2; i < 63; ++i) {
    if (i == 8) continue;  // opened: left alone
    if (i == 20)
      expected << "cell 20 CellX";
    else if (displayAll)
      expected << QStringLiteral("cell %1 Cell%2").arg(i).arg(f.game.Cells[i].MinesAround);
  }
  expected << "cell 63 Bomb"
           << "cell 63 Explosion";
  QCOMPARE(f.window.log, expected);
  QCOMPARE(f.game.GameOver, True);
}

void ModelTest::lossChangesNoState() {
  Fixture f(8, 8, {5, 40});
  f.game.CycleMark(12);
  f.game.OpenCell(41);
  const std::vector<Cell> before = f.game.Cells;
  const int16_t minesLeft = f.game.MinesLeft, opened = f.game.OpenedCount;
  f.window.log.clear();
  f.game.OpenCell(40);
  QCOMPARE(f.game.MinesLeft, minesLeft);
  QCOMPARE(f.game.OpenedCount, opened);
  for (size_t i = 0; i < before.size(); ++i) {
    QCOMPARE(f.game.Cells[i].Opened, before[i].Opened);
    QCOMPARE(f.game.Cells[i].Flagged, before[i].Flagged);
    QCOMPARE(f.game.Cells[i].Questioned, before[i].Questioned);
  }
  QVERIFY(!f.game.Cells[40].Opened);
  QVERIFY(f.window.only("mines").isEmpty());
}

void ModelTest::winFlagsRemainingMinesInIndexOrder() {
  // Mines at 63, 7 and 56; 56 carries a question mark, 7 a flag. Opening everything else wins.
  Fixture f(8, 8, {63, 7, 56});
  f.game.CycleMark(7);
  f.game.CycleMark(56);
  f.game.CycleMark(56);
  for (int16_t i = 0; i < 64; ++i)
    if (!f.game.Cells[i].Mine && !f.game.GameOver) f.game.OpenCell(i);
  QCOMPARE(f.game.GameOver, True);
  const QStringList tail = f.window.log.mid(f.window.log.lastIndexOf("stop"));
  QCOMPARE(tail, QStringList({"stop", "cell 56 Flag", "mines 1", "cell 63 Flag", "mines 0",
                              "face CoolFace", "record pending"}));
  QVERIFY(f.game.Cells[56].Flagged && f.game.Cells[56].Questioned);
  QCOMPARE(f.game.MinesLeft, 0);
}

void ModelTest::winWithEveryMineFlaggedAddsNothing() {
  Fixture f(8, 8, {0, 63});
  f.game.CycleMark(0);
  f.game.CycleMark(63);
  f.game.BestTime[0] = 5;
  f.game.Seconds = 9;
  f.window.log.clear();
  f.game.OpenCell(20);  // floods the whole field
  QCOMPARE(f.game.GameOver, True);
  QVERIFY(f.window.only("mines").isEmpty());
  QCOMPARE(f.window.log.filter("Flag").size(), 0);
  QCOMPARE(f.window.log.last(), QStringLiteral("face CoolFace"));
}

void ModelTest::winRecordRules_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("best");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<bool>("record");
  QTest::newRow("no time yet") << 0 << 999 << 35 << true;
  QTest::newRow("win in 0 seconds") << 1 << 999 << 0 << true;
  QTest::newRow("beats the time") << 2 << 100 << 99 << true;
  QTest::newRow("equals the time") << 2 << 100 << 100 << false;
  QTest::newRow("slower") << 0 << 10 << 11 << false;
  QTest::newRow("clock at 999") << 0 << 999 << 999 << false;
  QTest::newRow("custom") << 3 << 0 << 0 << false;
  QTest::newRow("level past the slots") << 7 << 999 << 3 << false;
  QTest::newRow("negative level") << -1 << 999 << 3 << false;
}

void ModelTest::winRecordRules() {
  QFETCH(int, level);
  QFETCH(int, best);
  QFETCH(int, seconds);
  QFETCH(bool, record);
  Fixture f(8, 8, {63});
  f.game.Level = level;
  if (level >= 0 && level < 4) f.game.BestTime[level] = static_cast<int16_t>(best);
  const auto slotsBefore = f.game.BestTime;
  f.game.Seconds = static_cast<int16_t>(seconds);
  int16_t pendingInDialog = 0;
  std::array<int16_t, 4> slotsInDialog{};
  f.window.onRecord = [&] {
    pendingInDialog = f.game.RecordPending;
    slotsInDialog = f.game.BestTime;
  };
  f.game.OpenCell(0);
  QCOMPARE(f.game.GameOver, True);
  QCOMPARE(f.window.only("record").size(), record ? 1 : 0);
  QCOMPARE(f.game.RecordPending, False);
  auto slotsAfter = slotsBefore;
  if (record) {
    QCOMPARE(pendingInDialog, True);
    slotsAfter[level] = static_cast<int16_t>(seconds);
    // The new time is stored before the dialog opens, so the dialog shows it.
    QCOMPARE(slotsInDialog, slotsAfter);
  }
  QCOMPARE(f.game.BestTime, slotsAfter);
}

void ModelTest::markCycle_data() {
  QTest::addColumn<bool>("marks");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("with question marks")
      << true << QStringList{"mines 9",       "cell 5 Flag", "mines 10",   "cell 5 QMark",
                             "cell 5 Button", "mines 9",     "cell 5 Flag"};
  QTest::newRow("without question marks")
      << false << QStringList{"mines 9", "cell 5 Flag", "mines 10", "cell 5 Button",
                              "mines 9", "cell 5 Flag", "mines 10", "cell 5 Button"};
}

void ModelTest::markCycle() {
  QFETCH(bool, marks);
  QFETCH(QStringList, expected);
  Fixture f(8, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  f.window.marks = marks;
  for (int press = 0; press < 4; ++press) f.game.CycleMark(5);
  QCOMPARE(f.window.log, expected);
  QCOMPARE(bool(f.game.Cells[5].Flagged), marks);  // four presses end on a flag only with marks
  QVERIFY(!f.game.Cells[5].Questioned);
}

void ModelTest::markOnOpenedCellDoesNothing() {
  Fixture f(8, 8, {0});
  f.game.OpenCell(9);
  f.window.log.clear();
  f.game.CycleMark(9);
  QCOMPARE(f.window.log, QStringList());
  QCOMPARE(f.game.MinesLeft, 1);
}

void ModelTest::questionMarkAfterOptionTurnedOff() {
  Fixture f(8, 8, {0});
  f.game.CycleMark(20);
  f.game.CycleMark(20);  // question mark
  f.window.marks = false;
  f.window.log.clear();
  f.game.CycleMark(20);
  QCOMPARE(f.window.log, QStringList{"cell 20 Button"});
  QVERIFY(!f.game.Cells[20].Questioned && !f.game.Cells[20].Flagged);
}

void ModelTest::flagsBeyondTheMineCountGoNegative() {
  Fixture f(8, 8, {0, 1});
  for (int16_t i = 10; i < 14; ++i) f.game.CycleMark(i);
  QCOMPARE(f.game.MinesLeft, -2);
  QCOMPARE(f.window.only("mines"), QStringList({"mines 1", "mines 0", "mines -1", "mines -2"}));
  f.game.CycleMark(10);
  f.game.CycleMark(11);
  QCOMPARE(f.game.MinesLeft, 0);
}

void ModelTest::undoAfterLossRestoresThePosition() {
  Fixture f(8, 8, {0, 1, 63});
  f.window.displayAll = true;
  f.game.CycleMark(0);   // right flag
  f.game.CycleMark(20);  // wrong flag
  f.game.CycleMark(30);
  f.game.CycleMark(30);  // question mark
  f.game.OpenCell(8);    // a number
  f.game.Seconds = 17;
  const std::vector<Cell> before = f.game.Cells;
  const int16_t minesLeft = f.game.MinesLeft, opened = f.game.OpenedCount;
  f.game.OpenCell(63);
  f.window.log.clear();
  f.game.UndoLoss();
  QStringList expected;
  for (int i = 0; i < 64; ++i) {
    if (i == 8) continue;
    expected << QStringLiteral("cell %1 %2")
                    .arg(i)
                    .arg(i == 0 || i == 20 ? "Flag" : (i == 30 ? "QMark" : "Button"));
  }
  expected << "face HappyFace"
           << "start";
  QCOMPARE(f.window.log, expected);
  QCOMPARE(f.game.MinesLeft, minesLeft);
  QCOMPARE(f.game.OpenedCount, opened);
  QCOMPARE(f.game.Seconds, 17);
  QCOMPARE(f.game.GameOver, False);
  for (size_t i = 0; i < before.size(); ++i) {
    QCOMPARE(f.game.Cells[i].Opened, before[i].Opened);
    QCOMPARE(f.game.Cells[i].Flagged, before[i].Flagged);
    QCOMPARE(f.game.Cells[i].Questioned, before[i].Questioned);
  }
  // The pressed mine is closed again, and pressing it loses again.
  f.window.log.clear();
  f.game.OpenCell(63);
  QCOMPARE(f.game.GameOver, True);
  QCOMPARE(f.window.log.last(), QStringLiteral("cell 63 Explosion"));
}

void ModelTest::undoTwiceChangesNothingMore() {
  Fixture f(8, 8, {0, 63});
  f.game.CycleMark(5);
  f.game.OpenCell(63);
  f.game.UndoLoss();
  const QStringList first = f.window.log.mid(f.window.log.indexOf("cell 0 Button"));
  const std::vector<Cell> after = f.game.Cells;
  f.window.log.clear();
  f.game.UndoLoss();
  QCOMPARE(f.window.log,
           first);  // the same pictures drawn over themselves: nothing visible changes
  QCOMPARE(f.game.GameOver, False);
  for (size_t i = 0; i < after.size(); ++i) QCOMPARE(f.game.Cells[i].Flagged, after[i].Flagged);
}

void ModelTest::undoAfterWinRunsTheGameAgain() {
  Fixture f(8, 8, {0, 63});
  f.game.Seconds = 20;
  f.game.OpenCell(30);  // floods everything: win, record of 20
  QCOMPARE(f.game.GameOver, True);
  QCOMPARE(f.game.BestTime[0], 20);
  f.game.UndoLoss();
  QCOMPARE(f.game.GameOver, False);
  QVERIFY(f.game.Cells[0].Flagged && f.game.Cells[63].Flagged);
  QCOMPARE(f.game.BestTime[0], 20);
  QCOMPARE(f.game.OpenedCount, 62);
  QCOMPARE(f.window.log.last(), QStringLiteral("start"));
  // Any press now wins again, never with a new record since the clock only grows.
  f.game.Seconds = 25;
  f.window.log.clear();
  f.game.OpenCell(30);
  QCOMPARE(f.game.GameOver, True);
  QCOMPARE(f.window.log, QStringList({"stop", "face CoolFace"}));
  QCOMPARE(f.game.BestTime[0], 20);
}

void ModelTest::pressAfterUndoOfAWinEndsTheGameOnce_data() {
  QTest::addColumn<bool>("marks");
  QTest::addColumn<bool>("questionedBeforeTheWin");
  QTest::addColumn<QStringList>("expected");
  const QStringList loss{"stop", "face SadFace", "cell 0 Bomb", "cell 63 Bomb",
                         "cell 63 Explosion"};
  QTest::newRow("flag off, Marks off: the mine loses, and only loses") << false << false << loss;
  // The win's flag on a question-marked mine counts first; once it is taken off with Marks off,
  // the cell shows closed and is closed: the press opens it.
  QTest::newRow("win's flag off a question-marked mine, Marks off") << false << true << loss;
  // With Marks on, the flag becomes a question mark that protects the mine: the press opens
  // nothing and the game is won again.
  QTest::newRow("flag off, Marks on: the question mark protects it")
      << true << false << QStringList{"stop", "cell 63 Flag", "mines 0", "face CoolFace"};
}

void ModelTest::pressAfterUndoOfAWinEndsTheGameOnce() {
  QFETCH(bool, marks);
  QFETCH(bool, questionedBeforeTheWin);
  QFETCH(QStringList, expected);
  Fixture f(8, 8, {0, 63});
  if (questionedBeforeTheWin) {
    f.game.CycleMark(63);
    f.game.CycleMark(63);
  }
  f.game.Seconds = 20;
  f.game.OpenCell(30);  // floods everything: won
  QCOMPARE(f.game.GameOver, True);
  f.game.UndoLoss();
  f.window.marks = marks;
  f.game.CycleMark(63);  // takes the flag the win put there
  QCOMPARE(f.game.MinesLeft, 1);
  f.game.Seconds = 31;
  f.window.log.clear();
  f.game.OpenCell(63);
  QCOMPARE(f.window.log, expected);
  QCOMPARE(f.game.GameOver, True);
  const bool lost = expected.contains("face SadFace");
  QCOMPARE(f.game.MinesLeft, lost ? 1 : 0);
  QCOMPARE(f.game.OpenedCount, 62);
  QVERIFY(!f.game.Cells[63].Opened);
  QCOMPARE(bool(f.game.Cells[63].Flagged), !lost);
  QCOMPARE(bool(f.game.Cells[63].Questioned), marks);
  QCOMPARE(f.game.BestTime[0], 20);
}

void ModelTest::invariantsAfterRandomPlay_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("mines");
  QTest::addColumn<int>("level");
  QTest::newRow("Beginner") << 8 << 8 << 10 << int(Beginner);
  QTest::newRow("Intermediate") << 16 << 16 << 40 << int(Intermediate);
  QTest::newRow("Expert") << 30 << 16 << 99 << int(Expert);
  QTest::newRow("Custom 30x24 sparse") << 30 << 24 << 10 << int(Custom);
  QTest::newRow("Custom 9x17 dense") << 9 << 17 << 120 << int(Custom);
}

// Random play as the window would drive it: presses and marks only while the game runs (the
// first press starting the clock), Undo at any time and above all after losses and wins, Start
// over and New, the options switched now and then, the clock ticking. After every step the game
// must agree with the reference and with what the board shows.
void ModelTest::invariantsAfterRandomPlay() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, mines);
  QFETCH(int, level);
  const int n = width * height;
  SeededRandom fields(static_cast<uint64_t>(n * 1000 + mines));
  Recorder window;
  Game g(window, &fields);
  window.game = &g;
  MakeBoard(g, width, height, mines);
  g.Level = level;
  Reference ref;
  std::mt19937 random(static_cast<unsigned>(12345 + n));
  auto roll = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  // A cell of the wanted kind, or any cell when there is none.
  auto pick = [&](auto wanted) {
    std::vector<int16_t> fit;
    for (int i = 0; i < n; ++i)
      if (wanted(ref.cells[i])) fit.push_back(static_cast<int16_t>(i));
    return fit.empty() ? static_cast<int16_t>(roll(n)) : fit[roll(static_cast<int>(fit.size()))];
  };
  int16_t refBest = g.BestTime[level];
  bool pendingInDialog = true;
  window.onRecord = [&] { pendingInDialog = pendingInDialog && g.RecordPending == True; };
  QMap<QString, int> seen;  // what the run went through

  auto newField = [&] {
    g.NewGame();
    ref.Adopt(g);
    QCOMPARE(static_cast<int>(MineIndices(g).size()), mines);
    for (int i = 0; i < n; ++i) QCOMPARE(int(g.Cells[i].MinesAround), ref.cells[i].around);
  };
  newField();
  using Square = Reference::Square;
  for (int step = 0; step < 6000; ++step) {
    window.log.clear();
    const Reference::State before = ref.state;
    bool record = false;
    // Per mille; Start over and New are rare enough that the larger fields get won too.
    const int a = roll(1000);
    enum { DisplayAll, Marks, StartOver, New, Undo, Left, Right } act;
    int16_t i = 0;
    if (before != Reference::State::Running) {
      // Presses are ignored now; mostly take the end back, the more so after a loss.
      const int undo = before == Reference::State::Lost ? 985 : 600;
      const int startOver = before == Reference::State::Lost ? 992 : 800;
      act = a < 30          ? DisplayAll
            : a < 60        ? Marks
            : a < undo      ? Undo
            : a < startOver ? StartOver
                            : New;
    } else if (a < 15) {
      act = DisplayAll;
    } else if (a < 30) {
      act = Marks;
    } else if (a < 31) {
      act = StartOver;
    } else if (a < 32) {
      act = New;
    } else if (a < 50) {
      act = Undo;
    } else if (ref.wonThisGame && a < 250) {
      // After Undo of a win only mines are closed: take a flag off one...
      act = Right;
      i = pick([](const Square& c) { return c.mine && c.flagged; });
    } else if (ref.wonThisGame && a < 500) {
      // ...and press one that carries no mark.
      act = Left;
      i = pick([](const Square& c) { return c.mine && !c.flagged && !c.questioned; });
    } else if (a < 500) {
      act = Left;
      i = pick([](const Square& c) { return !c.mine && !c.opened && !c.flagged && !c.questioned; });
    } else if (a < 550) {
      act = Left;
      i = pick([](const Square& c) { return c.mine && !c.flagged && !c.questioned; });
    } else if (a < 600) {
      act = Left;
      i = static_cast<int16_t>(roll(n));
    } else if (a < 700) {
      act = Right;
      i = pick([](const Square& c) { return !c.opened && !c.flagged && !c.questioned; });
    } else if (a < 850) {
      act = Right;
      // A mark on a safe cell is in the way of the win.
      i = pick([](const Square& c) { return !c.mine && (c.flagged || c.questioned); });
    } else {
      act = Right;
      i = static_cast<int16_t>(roll(n));
    }

    if (act == DisplayAll) {
      window.displayAll = !window.displayAll;
    } else if (act == Marks) {
      window.marks = !window.marks;
    } else if (act == StartOver) {
      g.StartOver();
      ref.StartOver();
      ++seen["start over"];
    } else if (act == New) {
      newField();
      ++seen["new"];
    } else if (act == Undo) {
      g.UndoLoss();
      ref.Undo();
      ++seen[before == Reference::State::Lost  ? "undo after a loss"
             : before == Reference::State::Won ? "undo after a win"
                                               : "undo while running"];
    } else {
      if (!g.Started) {  // the first press on the field starts the clock
        g.Started = True;
        window.StartClock();
        ref.clockOn = true;
      }
      if (act == Left) {
        const bool afterUndoOfAWin = ref.wonThisGame;
        const int16_t minesLeftBefore = g.MinesLeft;
        g.OpenCell(i);
        const auto result = ref.Press(i, g.Seconds, refBest, record, window.displayAll);
        // One press ends a game at most once.
        QVERIFY(window.log.count("stop") <= 1);
        QCOMPARE(window.log.count("face SadFace") + window.log.count("face CoolFace"),
                 result == Reference::State::Running ? 0 : 1);
        QCOMPARE(window.only("record").size(), record ? 1 : 0);
        if (result == Reference::State::Lost) {
          QCOMPARE(g.MinesLeft, minesLeftBefore);  // a loss changes no state
          ++seen[afterUndoOfAWin ? "loss after undo of a win" : "loss"];
        }
        if (result == Reference::State::Won) ++seen["win"];
        if (record) ++seen["record"];
      } else {
        g.CycleMark(i);
        ref.Mark(i, window.marks);
      }
    }
    if (ref.clockOn && g.Seconds < 999)
      g.Seconds = static_cast<int16_t>(std::min(999, g.Seconds + roll(3)));

    // The game agrees with the reference, cell by cell, and the board shows it.
    for (int i = 0; i < n; ++i) {
      const Cell& c = g.Cells[i];
      const Square& r = ref.cells[i];
      if (bool(c.Mine) != r.mine || bool(c.Opened) != r.opened || bool(c.Flagged) != r.flagged ||
          bool(c.Questioned) != r.questioned)
        QFAIL(qPrintable(
            QStringLiteral("step %1: cell %2 differs from the reference").arg(step).arg(i)));
      // Marks only on closed cells, one at a time, but for the win's flag on a question mark.
      QVERIFY(!(c.Opened && c.Mine));
      const int set = int(c.Opened != 0) + int(c.Flagged != 0) + int(c.Questioned != 0);
      if (set > 1) QVERIFY(ref.wonThisGame && c.Mine && c.Flagged && c.Questioned && !c.Opened);
      const std::optional<Picture> shown =
          i < int(window.shown.size()) ? window.shown[i] : std::nullopt;
      if (shown != ref.Shown(i))
        QFAIL(qPrintable(QStringLiteral("step %1: cell %2 shows %3, should show %4")
                             .arg(step)
                             .arg(i)
                             .arg(shown ? vorlund::test::PictureName(*shown) : "nothing")
                             .arg(vorlund::test::PictureName(ref.Shown(i)))));
    }
    QCOMPARE(int(g.OpenedCount), CountOpened(g));
    QCOMPARE(int(g.OpenedCount), ref.Opened());
    QVERIFY(g.Pending.empty());
    QCOMPARE(int(g.MinesLeft), mines - CountFlags(g));
    QCOMPARE(int(g.MinesLeft), ref.minesLeft);
    QCOMPARE(window.minesShown, std::optional<int>(g.MinesLeft));
    QCOMPARE(g.GameOver != False, ref.state != Reference::State::Running);
    QCOMPARE(window.face, std::optional<Face>(ref.ShownFace()));
    QCOMPARE(window.clockOn, ref.clockOn);
    QCOMPARE(g.RecordPending, False);
    QCOMPARE(g.BestTime[level], refBest);
  }
  QVERIFY(pendingInDialog);
  // The run must have gone through what it is for.
  for (const char* what : {"loss", "win", "undo after a loss", "undo after a win",
                           "loss after undo of a win", "start over", "new"})
    QVERIFY2(seen.value(what) > 0, what);
  if (level != Custom) QVERIFY(seen.value("record") > 0);
}

QTEST_GUILESS_MAIN(ModelTest)
#include "test_model.moc"
