// The real main window, offscreen. The worst press: one click on a 30 x 24 field whose mines fill
// one corner opens every other cell, each drawn into the back buffer with its repaint requested,
// and wins. Beside it, what the start-up spends on pictures and on a whole first board.
//   bench_window [--ratio=R] [benchmark options]
// runs at device pixel ratio R (the toolkit's QT_SCALE_FACTOR; 1 unless given), where the back
// buffer, the pictures and the paint are R times as large each way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "pictures/Pictures.h"
#include "window/MainWindow.h"

namespace {

using vorlund::Vorlund2;

// 10 x 10 mines in the bottom-right corner, as in the model's flood benchmark.
std::vector<int16_t> CornerMines() {
  std::vector<int16_t> mines;
  for (int r = 14; r < 24; ++r)
    for (int c = 20; c < 30; ++c) mines.push_back(static_cast<int16_t>(r * 30 + c));
  return mines;
}

struct Started {
  QTemporaryDir dir;
  std::unique_ptr<Vorlund2> window;
  int paints = 0;
  QString error;
};

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(int& count) : count_(count) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int& count_;
};

// Runs the event loop until pred holds; unlike QTest::qWaitFor it never sleeps in steps, so
// the time is what the window needed.
template <typename Pred>
bool WaitUntil(Pred pred, int ms) {
  QDeadlineTimer limit(ms);
  while (!pred()) {
    if (limit.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

// A window on a Custom 30 x 24 field (or as the settings line says), past its start-up tick,
// with the corner field laid.
std::unique_ptr<Started> StartWindow(
    const QByteArray& settings =
        "3,30,24,100,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#") {
  auto s = std::make_unique<Started>();
  const QString path = s->dir.filePath(QStringLiteral("Vorlund.vld"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(settings + "\r\n") < 0) {
    s->error = QStringLiteral("cannot write the settings file");
    return s;
  }
  f.close();
  s->window = std::make_unique<Vorlund2>(path);
  s->window->showBestTimes = [] {};  // a Custom win is never a record; keep any dialog away
  s->window->surface()->installEventFilter(new PaintCounter(s->paints));
  if (s->window->Load()) {
    s->error = QStringLiteral("the settings were refused");
    return s;
  }
  s->window->show();
  if (!QTest::qWaitForWindowExposed(s->window.get()) ||
      !WaitUntil([&] { return s->window->firstTickDone(); }, 2000)) {
    s->error = QStringLiteral("the window did not start");
    return s;
  }
  if (s->window->game().CellCount() == 30 * 24) s->window->game().NewGameWithMines(CornerMines());
  QCoreApplication::processEvents();
  return s;
}

QPoint CellPoint(Vorlund2& w, int index) {
  const int columns = w.game().FieldWidth;
  return QPoint((index % columns) * w.sprites().CellWidth + w.gameLayout().BoardLeft + 2,
                (index / columns) * w.sprites().CellHeight + w.gameLayout().BoardTop + 2);
}

// Whether the buffer shows the picture over the cell, as the pictures library draws it at the
// cell's device size.
bool BufferShows(Vorlund2& w, int index, vorlund::Sprite picture) {
  vorlund::Surface& s = *w.surface();
  s.flush();
  const QPoint at = CellPoint(w, index) - QPoint(2, 2);
  const QRect box = s.deviceRect(QRect(at, QSize(w.sprites().CellWidth, w.sprites().CellHeight)));
  const vorlund::pictures::Image drawn =
      vorlund::pictures::Render(picture, s.ratio(), box.width(), box.height());
  const QImage& buffer = s.buffer();
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x)
      if ((buffer.pixel(box.x() + x, box.y() + y) | 0xFF000000u) != drawn.at(x, y)) return false;
  return true;
}

// The press really flooded and won, and the back buffer shows it.
QString CheckWon(Vorlund2& w) {
  const vorlund::Game& g = w.game();
  if (g.OpenedCount != 30 * 24 - 100 || !g.GameOver) return QStringLiteral("the press did not win");
  if (!BufferShows(w, 0, w.sprites().PicCell[0])) return QStringLiteral("cell 0 is not drawn open");
  if (!BufferShows(w, 13 * 30 + 19, w.sprites().PicCell[1]))
    return QStringLiteral("the cell beside the mines does not show its 1");
  if (!BufferShows(w, 23 * 30 + 29, w.sprites().PicFlag))
    return QStringLiteral("the last mine is not flagged");
  return {};
}

void Press(Vorlund2& w) {
  const QPoint at = CellPoint(w, 0);
  QTest::mousePress(w.surface(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(w.surface(), Qt::LeftButton, Qt::NoModifier, at);
}

// Press and release on cell 0: the flood, the drawing into the back buffer and the update
// requests. The paint itself comes later, from the event loop.
void WindowWholeFieldPress(benchmark::State& state) {
  auto s = StartWindow();
  if (!s->error.isEmpty()) return state.SkipWithError(qPrintable(s->error));
  Vorlund2& w = *s->window;
  for (auto _ : state) {
    state.PauseTiming();
    w.game().StartOver();
    QCoreApplication::processEvents();  // each press starts with nothing left to paint
    state.ResumeTiming();
    Press(w);
    // The pixels are made once the event is done; they belong to the press.
    w.surface()->flush();
  }
  if (const QString e = CheckWon(w); !e.isEmpty()) return state.SkipWithError(qPrintable(e));
  state.counters["opened"] = w.game().OpenedCount;
  state.counters["ratio"] = w.surface()->ratio();
}
BENCHMARK(WindowWholeFieldPress)->Unit(benchmark::kMicrosecond);

// The same, until the surface's paint event has copied the buffer into the window's store.
void WindowWholeFieldPressAndPaint(benchmark::State& state) {
  auto s = StartWindow();
  if (!s->error.isEmpty()) return state.SkipWithError(qPrintable(s->error));
  Vorlund2& w = *s->window;
  for (auto _ : state) {
    state.PauseTiming();
    w.game().StartOver();
    QCoreApplication::processEvents();
    const int before = s->paints;
    state.ResumeTiming();
    Press(w);
    if (!WaitUntil([&] { return s->paints != before; }, 2000))
      return state.SkipWithError("no paint after the press");
  }
  if (const QString e = CheckWon(w); !e.isEmpty()) return state.SkipWithError(qPrintable(e));
}
BENCHMARK(WindowWholeFieldPressAndPaint)->Unit(benchmark::kMicrosecond);

// A paint of the whole surface alone: the copy of the back buffer into the window's store.
void WindowPaintWholeSurface(benchmark::State& state) {
  auto s = StartWindow();
  if (!s->error.isEmpty()) return state.SkipWithError(qPrintable(s->error));
  Vorlund2& w = *s->window;
  QCoreApplication::processEvents();
  for (auto _ : state) {
    const int before = s->paints;
    w.surface()->refresh();
    if (!WaitUntil([&] { return s->paints != before; }, 2000))
      return state.SkipWithError("no paint after the refresh");
  }
}
BENCHMARK(WindowPaintWholeSurface)->Unit(benchmark::kMicrosecond);

// What start-up spends on drawing the pictures: the 30 of the normal set, each at the device size
// of a box at the surface's corner.
void DrawNormalPictures(benchmark::State& state) {
  const qreal r = qApp->devicePixelRatio();
  std::vector<uint32_t> pixels;
  for (auto _ : state)
    for (int i = 0; i < vorlund::pictures::SetSize; ++i) {
      const auto key = static_cast<vorlund::Sprite>(i);
      const vorlund::pictures::Size size = vorlund::pictures::DeviceSize(key, r, 0, 0);
      pixels.resize(static_cast<size_t>(size.width) * size.height);
      vorlund::pictures::Render(key, r, size.width, size.height, pixels.data(), size.width);
      benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(DrawNormalPictures)->Unit(benchmark::kMicrosecond);

// The window moved to a screen of another ratio: Expert with Big Buttons drawn again, its
// pictures first, at a ratio a quarter above the window's own and back.
void WindowRatioChange(benchmark::State& state) {
  auto s = StartWindow("2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#TRUE#");
  if (!s->error.isEmpty()) return state.SkipWithError(qPrintable(s->error));
  Vorlund2& w = *s->window;
  const qreal own = w.surface()->ratio(), other = own + 0.25;
  bool away = false;
  for (auto _ : state) {
    away = !away;
    w.surface()->setRatio(away ? other : own);
    w.surface()->flush();
  }
  state.counters["ratio"] = own;
}
BENCHMARK(WindowRatioChange)->Unit(benchmark::kMillisecond);

// A whole window start on Expert, offscreen: construction, settings, pictures, first board.
void WindowStartExpert(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vorlund.vld"));
  for (auto _ : state) {
    {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the settings");
      f.write("2,30,16,99,#TRUE#,0,0,999,999,999,\"\",\"\",\"\",#FALSE#,#FALSE#\r\n");
    }
    Vorlund2 w(path);
    if (w.Load()) return state.SkipWithError("the settings were refused");
    w.show();
    if (!WaitUntil([&] { return w.firstTickDone(); }, 2000))
      return state.SkipWithError("no start-up tick");
    QCoreApplication::processEvents();
    state.PauseTiming();
    w.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(WindowStartExpert)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_SCALE_FACTOR", "1");
  // Our own option, taken out before the benchmark library reads the rest.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg.startsWith("--ratio="))
      qputenv("QT_SCALE_FACTOR", arg.mid(8));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
