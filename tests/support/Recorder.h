// A window that remembers what the model asked of it, as readable lines, so that a test can
// assert exactly what was drawn and in which order.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "model/Game.h"

namespace vorlund::test {

inline QString PictureName(Picture p) {
  static const char* const names[] = {"Button", "Flag",  "QMark", "Cell0",     "Cell1",
                                      "Cell2",  "Cell3", "Cell4", "Cell5",     "Cell6",
                                      "Cell7",  "Cell8", "Bomb",  "Explosion", "CellX"};
  return QString::fromLatin1(names[static_cast<int>(p)]);
}

inline QString FaceName(Face f) {
  static const char* const names[] = {"HappyFace", "SurprisedFace", "SadFace", "CoolFace"};
  return QString::fromLatin1(names[static_cast<int>(f)]);
}

class Recorder : public WindowOps {
 public:
  // Lines look like "cell 12 Flag", "face SadFace", "mines -2", "timer 0", "stop", "start",
  // "record". Counter lines carry the value at the moment of the redraw.
  QStringList log;
  Game* game = nullptr;
  bool displayAll = false;
  bool marks = true;
  bool clockOn = false;
  std::function<void()> onRecord;
  // What the board shows now: the last picture drawn at each cell (nothing yet: empty), the
  // face and the mine counter's value.
  std::vector<std::optional<Picture>> shown;
  std::optional<Face> face;
  std::optional<int> minesShown;

  void DrawCell(int16_t index, Picture picture) override {
    log << QStringLiteral("cell %1 %2").arg(index).arg(PictureName(picture));
    if (index >= 0) {
      if (static_cast<size_t>(index) >= shown.size()) shown.resize(static_cast<size_t>(index) + 1);
      shown[static_cast<size_t>(index)] = picture;
    }
  }
  void DrawFace(Face f) override {
    log << QStringLiteral("face ") + FaceName(f);
    face = f;
  }
  void DrawMineCounter() override {
    log << QStringLiteral("mines %1").arg(game->MinesLeft);
    minesShown = game->MinesLeft;
  }
  void DrawTimer() override { log << QStringLiteral("timer %1").arg(game->Seconds); }
  void StopClock() override {
    clockOn = false;
    log << QStringLiteral("stop");
  }
  void StartClock() override {
    clockOn = true;
    log << QStringLiteral("start");
  }
  bool DisplayAll() const override { return displayAll; }
  bool Marks() const override { return marks; }
  void ShowRecordDialog() override {
    log << QStringLiteral("record %1").arg(game->RecordPending ? "pending" : "not pending");
    if (onRecord) onRecord();
  }

  // Only the lines that start with the given word.
  QStringList only(const QString& word) const {
    QStringList out;
    for (const QString& line : log) {
      if (line.startsWith(word + QLatin1Char(' ')) || line == word) out << line;
    }
    return out;
  }
};

// A fresh game with its recorder, a board of the given size and the given mines laid by hand;
// the log starts empty after the field is laid.
struct Fixture {
  Recorder window;
  Game game{window};

  Fixture(int16_t width, int16_t height, std::initializer_list<int16_t> mines) {
    window.game = &game;
    game.FieldWidth = width;
    game.FieldHeight = height;
    game.MineCount = static_cast<int16_t>(mines.size());
    game.CreateBoard();
    std::vector<int16_t> list(mines);
    game.NewGameWithMines(list);
    window.log.clear();
  }
};

}  // namespace vorlund::test
