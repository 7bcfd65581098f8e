// What telling assistive technology costs the worst press: one click on a 30 x 24 field whose
// mines fill one corner opens every other cell and wins, and each cell drawn anew is a name
// change, told once the press has been drawn. WholeFieldPressToTheToolkit tells the toolkit, as
// the game does: offscreen nobody listens, the common case. WholeFieldPressCountedInProgram
// hands every event to a counter in the program instead, the window's own share of the cost.
// WholeFieldPressUntilPainted is the time until the screen shows the press, with the event loop
// running as it does in play. Under the desktop's accessibility bus with a screen reader's
// listener (bench/accessibility.sh) the events go through the toolkit's bridge onto the bus.
//   bench_accessibility [benchmark options]
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "window/MainWindow.h"

namespace {

using vorlund::ShownBoard;
using vorlund::Vorlund2;

int heard = 0;
int paints = 0;

class PaintCounter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};
bool Listening() {
  return true;
}
void Count(QAccessibleEvent*) {
  ++heard;
}

struct Board {
  QTemporaryDir dir;
  std::unique_ptr<Vorlund2> window;
};

// A window past its start-up on a Custom 30 x 24 field with 100 mines in the bottom-right
// corner; null when it could not start.
std::unique_ptr<Board> Start() {
  auto b = std::make_unique<Board>();
  const QString path = b->dir.filePath(QStringLiteral("Vorlund.vld"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) ||
      f.write("3,30,24,100,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n") < 0)
    return nullptr;
  f.close();
  b->window = std::make_unique<Vorlund2>(path);
  b->window->showBestTimes = [] {};
  if (b->window->Load()) return nullptr;
  b->window->show();
  if (!QTest::qWaitForWindowExposed(b->window.get()) ||
      !QTest::qWaitFor([&] { return b->window->firstTickDone(); }, 5000))
    return nullptr;
  std::vector<int16_t> mines;
  for (int r = 14; r < 24; ++r)
    for (int c = 20; c < 30; ++c) mines.push_back(static_cast<int16_t>(r * 30 + c));
  b->window->game().NewGameWithMines(mines);
  QCoreApplication::processEvents();
  return b;
}

enum class Until { Told, Painted };

void WholeFieldPress(benchmark::State& state, bool listener, Until until) {
  const auto listening = ShownBoard::Listening;
  const auto tell = ShownBoard::Tell;
  if (listener) {
    ShownBoard::Listening = &Listening;
    ShownBoard::Tell = &Count;
  }
  auto b = Start();
  if (!b) return state.SkipWithError("the window did not start");
  Vorlund2& w = *b->window;
  ShownBoard* shown = w.surface()->findChild<ShownBoard*>();
  w.surface()->installEventFilter(new PaintCounter(w.surface()));
  const vorlund::Layout& l = w.gameLayout();
  const QPoint cell0(l.BoardLeft + 2, l.BoardTop + 2);
  int events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.game().StartOver();
    QCoreApplication::processEvents();
    heard = 0;
    const int painted = paints;
    state.ResumeTiming();
    QTest::mousePress(w.surface(), Qt::LeftButton, Qt::NoModifier, cell0);
    QTest::mouseRelease(w.surface(), Qt::LeftButton, Qt::NoModifier, cell0);
    if (until == Until::Told) {
      w.surface()->flush();  // the pixels, as the event's end makes them
      shown->Announce();
    } else {
      QDeadlineTimer limit(5000);
      while (paints == painted && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    events = heard;
    state.ResumeTiming();
  }
  if (w.game().OpenedCount != 30 * 24 - 100)
    state.SkipWithError("the press did not open the field");
  state.counters["events"] = events;
  state.counters["active"] = QAccessible::isActive();
  ShownBoard::Listening = listening;
  ShownBoard::Tell = tell;
}

void WholeFieldPressToTheToolkit(benchmark::State& state) {
  WholeFieldPress(state, false, Until::Told);
}
BENCHMARK(WholeFieldPressToTheToolkit)->Unit(benchmark::kMicrosecond);

void WholeFieldPressCountedInProgram(benchmark::State& state) {
  WholeFieldPress(state, true, Until::Told);
}
BENCHMARK(WholeFieldPressCountedInProgram)->Unit(benchmark::kMicrosecond);

void WholeFieldPressUntilPainted(benchmark::State& state) {
  WholeFieldPress(state, false, Until::Painted);
}
BENCHMARK(WholeFieldPressUntilPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
