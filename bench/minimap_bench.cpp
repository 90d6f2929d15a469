// The minimap on a 999 x 32 level: its redraw while the view is dragged
// (the strip's picture kept, the shown part, the sprites, a route of 20 000
// frames and 60 traps drawn again), while a stroke paints 8 cells an event,
// its first drawing when a level opens, and in the window a drag on the
// strip itself: each event moves the view, which is drawn again with the
// minimap and repainted.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <random>

#include "editor/app/editor_window.h"
#include "editor/app/minimap.h"
#include "editor/app/view.h"
#include "editor/document/tools.h"
#include "level/level_string.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongCols = level::kMaxField;
constexpr int kStripWidth = editor::kViewWidth + 2 * editor::kViewFrame;

editor::Document Level(int sprites) {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, kLongCols, 32);
  std::mt19937 random(7);
  for (std::uint8_t& cell : doc.mapCells) cell = random() % 3 == 0 ? editor::kEmptyCell : std::uint8_t(random() % 6);
  const std::int16_t types[] = {1, 3, 4, 5};
  for (int i = 0; i < sprites; ++i)
    editor::CreateSprite(doc, types[i % 4], std::int16_t(random() % kLongCols), std::int16_t(random() % 32));
  return doc;
}

struct Marks {
  std::vector<game::RoutePoint> route;
  std::vector<game::Trap> traps;
};

Marks BusyMarks() {
  Marks marks;
  constexpr int kFrames = 20000;
  for (int frame = 0; frame < kFrames; ++frame)
    marks.route.push_back({float(frame) * kLongCols / kFrames, float(10 + 4 * std::sin(frame / 20.0))});
  for (int trap = 0; trap < 60; ++trap) marks.traps.push_back({trap * 16, 20, 100, "R"});
  return marks;
}

struct StripBench {
  editor::Document doc = Level(200);
  Marks marks = BusyMarks();
  editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::Minimap strip{pics, nullptr};
  StripBench() { strip.resize(kStripWidth, 32); }
  void Show(int col) { strip.Show(doc, {col, 0, 43, 30}, {&marks.route, &marks.traps}); }
};

void BM_MinimapViewDrag(benchmark::State& state) {
  StripBench bench;
  bench.Show(0);
  int col = 0;
  for (auto _ : state) {
    col = (col + 3) % (kLongCols - 43);
    bench.Show(col);
    benchmark::DoNotOptimize(bench.strip.Strip().constBits());
  }
}

void BM_MinimapPaintDrag(benchmark::State& state) {
  StripBench bench;
  bench.Show(0);
  editor::Cell from{0, 5};
  for (auto _ : state) {
    const editor::Cell to{(from.col + 8) % kLongCols, from.row % 2 == 0 ? 5 : 6};
    editor::PaintLine(bench.doc, {false, std::int16_t(1 + to.col % 5)}, from, to);
    bench.Show(std::max(0, to.col - 20));
    from = to;
  }
}

void BM_MinimapOpeningALevel(benchmark::State& state) {
  StripBench bench;
  for (auto _ : state) {
    editor::Minimap fresh(bench.pics, nullptr);
    fresh.resize(kStripWidth, 32);
    fresh.Show(bench.doc, {0, 0, 43, 30}, {&bench.marks.route, &bench.marks.traps});
    benchmark::DoNotOptimize(fresh.Strip().constBits());
  }
}

// A drag on the strip in the window: each mouse move jumps the view, which
// is drawn again (view, overlay, minimap) and repainted before the next.
void BM_MinimapDragWindow(benchmark::State& state) {
  QTemporaryDir folder;
  editor::EditorEnvironment env;
  env.dataFolder = folder.path();
  env.programFolder = folder.path();
  env.clock = [] { return 0.0f; };
  env.settingsFile = folder.filePath("settings.ini");
  env.afterQuiet = [](std::function<void()>) {};  // no check: the drawing alone
  const QString path = folder.filePath("long.lxt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no level file");
  file.write(QByteArray::fromStdString(editor::MakeString(Level(200)).value()));
  file.close();
  editor::EditorWindow window(env);
  window.OpenPath(path);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return state.SkipWithError("no window");
  window.findChild<QAction*>("minimapAction")->setChecked(true);
  auto* strip = window.findChild<editor::Minimap*>("minimap");
  auto* view = window.findChild<editor::LevelView*>("levelView");
  const QPoint origin = strip->mapTo(&window, QPoint(0, 0));
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, origin + QPoint(10, 10));
  int x = 10;
  double worst = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    x = x + 7 > strip->width() - 10 ? 10 : x + 7;
    QTest::mouseMove(window.windowHandle(), origin + QPoint(x, 10 + x % 12));
    view->repaint();
    strip->repaint();
    worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
  }
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, origin + QPoint(x, 10));
  state.counters["worst_ms"] = worst * 1e3;
}

}  // namespace

BENCHMARK(BM_MinimapViewDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapPaintDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapOpeningALevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapDragWindow)->Unit(benchmark::kMicrosecond);
