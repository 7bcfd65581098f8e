// The game model: the field, its cells and the rules. No toolkit in here; every visible change
// goes out through WindowOps, so the window and the tests see exactly the same calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlund {

// Booleans of the game state are 16-bit: -1 for true, 0 for false, any nonzero reads as true.
inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

struct Cell {
  int16_t Mine = False;
  int16_t Opened = False;
  int16_t Questioned = False;
  int16_t Flagged = False;
  int16_t MinesAround = 0;
};

// The picture slots the model draws into cells. Cell0..Cell8 are contiguous so that
// CellPicture(k) is plain arithmetic.
enum class Picture : uint8_t {
  Button,
  Flag,
  QMark,
  Cell0,
  Cell1,
  Cell2,
  Cell3,
  Cell4,
  Cell5,
  Cell6,
  Cell7,
  Cell8,
  Bomb,
  Explosion,
  CellX,
};

constexpr Picture CellPicture(int minesAround) {
  return static_cast<Picture>(static_cast<int>(Picture::Cell0) + minesAround);
}

enum class Face : uint8_t { Happy, Surprised, Sad, Cool };

// What the model asks of the window.
class WindowOps {
 public:
  virtual ~WindowOps() = default;
  virtual void DrawCell(int16_t index, Picture picture) = 0;
  virtual void DrawFace(Face face) = 0;
  virtual void DrawMineCounter() = 0;
  virtual void DrawTimer() = 0;
  virtual void StopClock() = 0;
  virtual void StartClock() = 0;
  virtual bool DisplayAll() const = 0;
  virtual bool Marks() const = 0;
  // Shows the best times dialog for a new record; returns when it has closed.
  virtual void ShowRecordDialog() = 0;
};

inline constexpr int32_t Beginner = 0;
inline constexpr int32_t Intermediate = 1;
inline constexpr int32_t Expert = 2;
inline constexpr int32_t Custom = 3;

struct LevelPreset {
  int16_t FieldWidth;
  int16_t FieldHeight;
  int16_t MineCount;
};

// Indexed by Level 0 to 2; Custom takes its values from the custom field dialog.
inline constexpr std::array<LevelPreset, 3> LevelPresets{{{8, 8, 10}, {16, 16, 40}, {30, 16, 99}}};

inline constexpr int16_t NoRecord = 999;

// Limits of a field the rest of the program relies on.
inline constexpr int16_t MinColumns = 8, MaxColumns = 30;
inline constexpr int16_t MinRows = 8, MaxRows = 24;
inline constexpr int16_t MinMines = 10;
// 92% of the cells, rounded to the nearest whole number (the exact value never ends in a half).
constexpr int16_t MaxMines(int rows, int columns) {
  return static_cast<int16_t>((rows * columns * 92 + 50) / 100);
}
constexpr bool FieldWithinLimits(int columns, int rows, int mines) {
  return columns >= MinColumns && columns <= MaxColumns && rows >= MinRows && rows <= MaxRows &&
         mines >= MinMines && mines <= MaxMines(rows, columns);
}

class RandomSource;

class Game {
 public:
  // Without a random source every field is laid from a fresh seed taken from the clock; with
  // one, the fields follow its draws (it must outlive the game).
  explicit Game(WindowOps& window, RandomSource* random = nullptr)
      : window_(window), random_(random) {}

  // ---- shared state -------------------------------------------------------------------------
  int32_t Level = Beginner;
  int16_t FieldWidth = 8;
  int16_t FieldHeight = 8;
  int16_t MineCount = 10;
  int16_t OpenedCount = 0;
  int16_t MinesLeft = 0;
  int16_t Seconds = 0;
  int16_t GameOver = False;
  int16_t Started = False;
  int16_t RecordPending = False;
  // Slot 3 (Custom) holds 0 for the whole run, so no Custom game is ever a record.
  std::array<int16_t, 4> BestTime{NoRecord, NoRecord, NoRecord, 0};
  std::array<std::string, 4> BestName;  // UTF-8
  int16_t WindowLeft = 0;               // twips
  int16_t WindowTop = 0;                // twips
  std::vector<Cell> Cells;
  std::vector<int16_t> Pending;

  // ---- board --------------------------------------------------------------------------------
  // Board set-up's share of the model: an empty work list and a fresh, zeroed board.
  void CreateBoard();
  bool HasBoard() const { return !Cells.empty(); }
  int CellCount() const { return FieldWidth * FieldHeight; }

  // Each lookup gives the index of one neighbour of cell i, or -1 off the board (no wrapping).
  int16_t NeighbourN(int16_t i) const;
  int16_t NeighbourNE(int16_t i) const;
  int16_t NeighbourE(int16_t i) const;
  int16_t NeighbourSE(int16_t i) const;
  int16_t NeighbourS(int16_t i) const;
  int16_t NeighbourSW(int16_t i) const;
  int16_t NeighbourW(int16_t i) const;
  int16_t NeighbourNW(int16_t i) const;
  // In the order the flood visits them, so it can walk them as they lie.
  struct Neighbours {
    int16_t N = -1, S = -1, NE = -1, E = -1, SE = -1, NW = -1, W = -1, SW = -1;
  };
  // All eight lookups at once. Every lookup reads the field size afresh and rejects indices past
  // the board; indices below 0 are never passed. Counting and flooding make thousands of
  // lookups, so the answers for the current size come from a table rather than a division.
  Neighbours NeighboursOf(int16_t i) const {
    if (i > CellCount() - 1) return Neighbours{};
    if (tableWidth_ != FieldWidth || tableHeight_ != FieldHeight) RebuildNeighbourTable();
    return neighbourTable_[static_cast<size_t>(i)];
  }

  // ---- laying a field -----------------------------------------------------------------------
  void NewGame();
  void ClearField();
  void LayMines();
  void CountNeighbours();
  void ResetGame();
  void StartOver();
  // A field chosen by hand: the given cells hold the mines, then counting and the reset run as
  // in NewGame. For tests and benchmarks that need a known field.
  void NewGameWithMines(std::span<const int16_t> mines);

  // ---- opening ------------------------------------------------------------------------------
  void OpenCell(int16_t i);
  void FloodOpen();
  void OpenAround(int16_t v);
  void PushPending(int16_t i);
  std::optional<int16_t> PopPending();  // nullopt: the list is empty

  // ---- end of game, marks, undo -------------------------------------------------------------
  void LoseGame();
  void WinGame();
  void CycleMark(int16_t index);
  void UndoLoss();

 private:
  Cell& At(int16_t i) { return Cells[static_cast<size_t>(i)]; }
  WindowOps& window_;
  RandomSource* random_;
  // The lookups of every cell for the field size they were made for; remade whenever the size
  // read at a lookup differs.
  void RebuildNeighbourTable() const;
  mutable std::vector<Neighbours> neighbourTable_;
  mutable int16_t tableWidth_ = 0, tableHeight_ = 0;
};

}  // namespace vorlund
