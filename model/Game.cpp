#include "model/Game.h"

#include "model/Random.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace vorlund {

namespace {

// A mine, an open cell or a mark stops the flood. The four fields lie side by side, so one load
// and one well-predicted branch test them all; the flood spends most of its time here.
static_assert(offsetof(Cell, Mine) == 0 && offsetof(Cell, Opened) == 2 &&
              offsetof(Cell, Questioned) == 4 && offsetof(Cell, Flagged) == 6);
inline bool StopsFlood(const Cell& cell) {
  uint64_t fields;
  std::memcpy(&fields, &cell, sizeof fields);
  return fields != 0;
}

}  // namespace

void Game::CreateBoard() {
  Pending.clear();
  Cells.assign(static_cast<size_t>(std::max(0, CellCount())), Cell{});
}

// The table of the eight lookups in one place, for cell i of a w x h field.
static Game::Neighbours ComputeNeighbours(int i, int w, int h) {
  const bool top = i < w;
  const bool bottom = i > w * (h - 1) - 1;
  const int column = i % w;
  const bool left = column == 0;
  const bool right = column == w - 1;
  auto at = [i](bool off, int offset) {
    return off ? int16_t{-1} : static_cast<int16_t>(i + offset);
  };
  Game::Neighbours n;
  n.N = at(top, -w);
  n.NE = at(right || top, -w + 1);
  n.E = at(right, 1);
  n.SE = at(bottom || right, w + 1);
  n.S = at(bottom, w);
  n.SW = at(bottom || left, w - 1);
  n.W = at(left, -1);
  n.NW = at(left || top, -w - 1);
  return n;
}

void Game::RebuildNeighbourTable() const {
  neighbourTable_.resize(static_cast<size_t>(std::max(0, CellCount())));
  for (int k = 0; k < CellCount(); ++k)
    neighbourTable_[static_cast<size_t>(k)] = ComputeNeighbours(k, FieldWidth, FieldHeight);
  tableWidth_ = FieldWidth;
  tableHeight_ = FieldHeight;
}

int16_t Game::NeighbourN(int16_t i) const {
  return NeighboursOf(i).N;
}
int16_t Game::NeighbourNE(int16_t i) const {
  return NeighboursOf(i).NE;
}
int16_t Game::NeighbourE(int16_t i) const {
  return NeighboursOf(i).E;
}
int16_t Game::NeighbourSE(int16_t i) const {
  return NeighboursOf(i).SE;
}
int16_t Game::NeighbourS(int16_t i) const {
  return NeighboursOf(i).S;
}
int16_t Game::NeighbourSW(int16_t i) const {
  return NeighboursOf(i).SW;
}
int16_t Game::NeighbourW(int16_t i) const {
  return NeighboursOf(i).W;
}
int16_t Game::NeighbourNW(int16_t i) const {
  return NeighboursOf(i).NW;
}

void Game::NewGame() {
  ClearField();
  LayMines();
  CountNeighbours();
  ResetGame();
}

void Game::ClearField() {
  std::fill(Cells.begin(), Cells.end(), Cell{});
}

namespace {

// Each mine lands on a cell drawn uniformly from all of them; a draw that hits a mine is drawn
// again. Concrete source types inline the draw.
template <class Source>
void LayMinesFrom(std::vector<Cell>& cells, int wanted, Source& source) {
  const int n = static_cast<int>(cells.size());
  int laid = 0;
  while (laid != wanted) {
    const int k = source.Below(n);
    assert(k >= 0 && k < n);
    Cell& cell = cells[static_cast<size_t>(k)];
    if (!cell.Mine) {
      cell.Mine = True;
      ++laid;
    }
  }
}

}  // namespace

void Game::LayMines() {
  // More mines than cells can never be laid; stop at a full board rather than loop forever.
  const int wanted = std::clamp<int>(MineCount, 0, static_cast<int>(Cells.size()));
  if (random_ != nullptr) {
    LayMinesFrom(Cells, wanted, *random_);
    return;
  }
  // A fresh seed from the clock for every field.
  SeededRandom fresh(ClockSeed());
  LayMinesFrom(Cells, wanted, fresh);
}

void Game::CountNeighbours() {
  const int last = static_cast<int>(Cells.size()) - 1;
  if (last < 0) return;
  for (int index = 0; index <= last; ++index) {
    const auto i = static_cast<int16_t>(index);
    Cell& cell = At(i);
    if (cell.Mine) continue;
    const Neighbours a = NeighboursOf(i);
    int16_t count = 0;
    for (int16_t n : {a.NW, a.W, a.SW, a.N, a.S, a.NE, a.E, a.SE}) {
      if (n != -1 && At(n).Mine) ++count;
    }
    cell.MinesAround = count;
  }
}

void Game::ResetGame() {
  // Column by column, each from top to bottom.
  for (int c = 0; c < FieldWidth; ++c) {
    for (int r = 0; r < FieldHeight; ++r) {
      window_.DrawCell(static_cast<int16_t>(r * FieldWidth + c), Picture::Button);
    }
  }
  window_.DrawFace(Face::Happy);
  window_.StopClock();
  OpenedCount = 0;
  MinesLeft = MineCount;
  window_.DrawMineCounter();
  Seconds = 0;
  window_.DrawTimer();
  RecordPending = False;
  GameOver = False;
  Started = False;
}

void Game::StartOver() {
  for (Cell& cell : Cells) {
    cell.Opened = False;
    cell.Flagged = False;
    cell.Questioned = False;
  }
  ResetGame();
}

void Game::NewGameWithMines(std::span<const int16_t> mines) {
  ClearField();
  for (int16_t i : mines) At(i).Mine = True;
  CountNeighbours();
  ResetGame();
}

void Game::OpenCell(int16_t i) {
  Cell& cell = At(i);
  if (!cell.Opened && !cell.Flagged && !cell.Questioned) {
    if (cell.Mine) {
      LoseGame();
      window_.DrawCell(i, Picture::Explosion);
      // After Undo of a won game every safe cell is still open, so the win test would pass
      // too; one press ends a game once.
      return;
    } else if (cell.MinesAround != 0) {
      window_.DrawCell(i, CellPicture(cell.MinesAround));
      cell.Opened = True;
      ++OpenedCount;
    } else {
      PushPending(i);
      FloodOpen();
    }
  }
  if (OpenedCount == CellCount() - MineCount) WinGame();
}

void Game::FloodOpen() {
  while (const std::optional<int16_t> v = PopPending()) {
    Cell& cell = At(*v);
    if (cell.Opened) continue;
    window_.DrawCell(*v, Picture::Cell0);
    cell.Opened = True;
    ++OpenedCount;
    OpenAround(*v);
  }
}

void Game::OpenAround(int16_t v) {
  const Neighbours a = NeighboursOf(v);
  for (int16_t n : {a.N, a.S, a.NE, a.E, a.SE, a.NW, a.W, a.SW}) {
    if (n == -1) continue;
    Cell& cell = At(n);
    if (StopsFlood(cell)) continue;
    if (cell.MinesAround != 0) {
      window_.DrawCell(n, CellPicture(cell.MinesAround));
      cell.Opened = True;
      ++OpenedCount;
    } else {
      PushPending(n);
    }
  }
}

void Game::PushPending(int16_t i) {
  Pending.push_back(i);
}

std::optional<int16_t> Game::PopPending() {
  if (Pending.empty()) return std::nullopt;
  const int16_t top = Pending.back();
  Pending.pop_back();
  return top;
}

void Game::LoseGame() {
  window_.StopClock();
  GameOver = True;
  window_.DrawFace(Face::Sad);
  const bool displayAll = window_.DisplayAll();
  const int n = static_cast<int>(Cells.size());
  for (int index = 0; index < n; ++index) {
    const auto i = static_cast<int16_t>(index);
    const Cell& cell = At(i);
    if (cell.Opened) continue;
    if (cell.Mine) {
      window_.DrawCell(i, Picture::Bomb);
    } else if (cell.Flagged) {
      window_.DrawCell(i, Picture::CellX);
    } else if (displayAll) {
      window_.DrawCell(i, CellPicture(cell.MinesAround));
    }
  }
}

void Game::WinGame() {
  window_.StopClock();
  GameOver = True;
  if (MinesLeft > 0) {
    const int n = static_cast<int>(Cells.size());
    for (int index = 0; index < n; ++index) {
      const auto i = static_cast<int16_t>(index);
      Cell& cell = At(i);
      if (cell.Mine && !cell.Flagged) {
        window_.DrawCell(i, Picture::Flag);
        cell.Flagged = True;
        --MinesLeft;
        window_.DrawMineCounter();
      }
    }
  }
  window_.DrawFace(Face::Cool);
  // A level read from a hand-edited file may lie outside the four slots: such a game keeps no
  // record rather than indexing past them.
  if (Level < 0 || Level >= static_cast<int32_t>(BestTime.size())) return;
  if (Seconds < BestTime[static_cast<size_t>(Level)]) {
    BestTime[static_cast<size_t>(Level)] = Seconds;
    RecordPending = True;
    window_.ShowRecordDialog();
    RecordPending = False;
  }
}

void Game::CycleMark(int16_t index) {
  Cell& cell = At(index);
  if (cell.Opened) return;
  if (cell.Flagged) {
    cell.Flagged = False;
    ++MinesLeft;
    window_.DrawMineCounter();
    if (window_.Marks()) {
      cell.Questioned = True;
      window_.DrawCell(index, Picture::QMark);
    } else {
      // A mine that was question-marked when the game was won carries both marks; drawn
      // closed, it must be closed, or a left press would pass over it unseen.
      cell.Questioned = False;
      window_.DrawCell(index, Picture::Button);
    }
  } else if (cell.Questioned) {
    cell.Questioned = False;
    window_.DrawCell(index, Picture::Button);
  } else {
    cell.Flagged = True;
    --MinesLeft;
    window_.DrawMineCounter();
    window_.DrawCell(index, Picture::Flag);
  }
}

void Game::UndoLoss() {
  OpenedCount = 0;
  const int n = static_cast<int>(Cells.size());
  for (int index = 0; index < n; ++index) {
    const auto i = static_cast<int16_t>(index);
    const Cell& cell = At(i);
    if (cell.Opened) {
      ++OpenedCount;
    } else if (cell.Flagged) {
      window_.DrawCell(i, Picture::Flag);
    } else if (cell.Questioned) {
      window_.DrawCell(i, Picture::QMark);
    } else {
      window_.DrawCell(i, Picture::Button);
    }
  }
  RecordPending = False;
  GameOver = False;
  window_.DrawFace(Face::Happy);
  window_.StartClock();
}

}  // namespace vorlund
