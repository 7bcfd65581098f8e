// The model's hot paths: laying an Expert field, and the worst flood (one press that opens a
// 30 x 24 field whose mines fill one corner), with a window that does nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/Game.h"

namespace {

class NullWindow : public vorlund::WindowOps {
 public:
  void DrawCell(int16_t, vorlund::Picture) override {}
  void DrawFace(vorlund::Face) override {}
  void DrawMineCounter() override {}
  void DrawTimer() override {}
  void StopClock() override {}
  void StartClock() override {}
  bool DisplayAll() const override { return false; }
  bool Marks() const override { return true; }
  void ShowRecordDialog() override {}
};

void NewGameExpert(benchmark::State& state) {
  NullWindow window;
  vorlund::Game game(window);
  game.FieldWidth = 30;
  game.FieldHeight = 16;
  game.MineCount = 99;
  game.CreateBoard();
  for (auto _ : state) {
    game.NewGame();
    benchmark::DoNotOptimize(game.Cells.data());
  }
}
BENCHMARK(NewGameExpert)->Unit(benchmark::kMicrosecond);

void WholeFieldFlood(benchmark::State& state) {
  NullWindow window;
  vorlund::Game game(window);
  game.FieldWidth = 30;
  game.FieldHeight = 24;
  std::vector<int16_t> mines;
  for (int r = 14; r < 24; ++r)
    for (int c = 20; c < 30; ++c) mines.push_back(static_cast<int16_t>(r * 30 + c));
  game.MineCount = static_cast<int16_t>(mines.size());
  game.CreateBoard();
  game.NewGameWithMines(mines);
  for (auto _ : state) {
    state.PauseTiming();
    game.StartOver();
    state.ResumeTiming();
    game.OpenCell(0);
    benchmark::DoNotOptimize(game.OpenedCount);
  }
  state.counters["opened"] = game.OpenedCount;
}
BENCHMARK(WholeFieldFlood)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
