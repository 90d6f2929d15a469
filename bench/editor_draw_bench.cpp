// The editor's view against a plain clear of it, timed in the same run: a
// full view at 100% with 1 000 sprites, and a 999 x 32 level at 25%. Then
// the work of one mouse event of a fast drag across a 999 x 32 level: the
// stroke joined up, the view redrawn, and in the window the whole event
// with its repaint.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "editor/document/tools.h"
#include "editor/app/check_overlay.h"
#include "editor/app/check_panel.h"
#include "editor/app/draw.h"
#include "editor/app/editor_window.h"
#include "editor/app/view.h"
#include "game/core/levels.h"
#include "level/level_string.h"

namespace {

using Clock = std::chrono::steady_clock;

// The widest level a level string holds.
constexpr int kLongCols = level::kMaxField;

editor::Document Level(int cols, int rows, int sprites) {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, cols, rows);
  std::mt19937 random(7);
  for (std::uint8_t& cell : doc.mapCells) cell = random() % 3 == 0 ? editor::kEmptyCell : std::uint8_t(random() % 6);
  const std::int16_t types[] = {1, 3, 4, 5, 2};
  for (int i = 0; i < sprites; ++i)
    editor::CreateSprite(doc, types[i % 5], std::int16_t(int(random() % 43) % cols),
                         std::int16_t(int(random() % 31) % rows));
  return doc;
}

// Processor seconds of this thread: on a shared machine the wall clock also
// counts the time other programs had the processor.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds for one plain clear of the view, the yardstick of this run.
double ClearSeconds(QImage& view) {
  constexpr int kClears = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < kClears; ++i) {
    view.fill(QColor::fromRgb(pictures::kSkyColour).rgb() + std::uint32_t(i & 1));
    benchmark::DoNotOptimize(view.constBits());
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kClears;
}

void DrawView(benchmark::State& state, const editor::Document& doc, int zoom) {
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  const editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::DrawCache cache;
  editor::ViewState viewState;
  viewState.zoom = zoom;
  editor::Draw(view, doc, pics, cache, viewState);  // the pictures scaled once, as the window does
  const double clear = ClearSeconds(view);
  const auto start = Clock::now();
  for (auto _ : state) {
    editor::Draw(view, doc, pics, cache, viewState);
    benchmark::DoNotOptimize(view.constBits());
  }
  const double each = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
  state.counters["clear_us"] = clear * 1e6;
  state.counters["x_clear"] = each / clear;
}

void BM_ClearView(benchmark::State& state) {
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    view.fill(pictures::kSkyColour);
    benchmark::DoNotOptimize(view.constBits());
  }
}

void BM_DrawFullView1000Sprites(benchmark::State& state) { DrawView(state, Level(43, 31, 1000), 100); }
void BM_DrawLongLevelAtQuarter(benchmark::State& state) { DrawView(state, Level(kLongCols, 32, 200), 25); }

// One event of a drag at 60 events a second across the level: the pointer
// moves 8 cells, the stroke joins them up and the view is redrawn.
void BM_DragEventDocument(benchmark::State& state) {
  editor::Document doc = Level(kLongCols, 32, 0);
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  const editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::DrawCache cache;
  editor::ViewState viewState;
  viewState.zoom = int(state.range(0));
  editor::Cell from{0, 5};
  for (auto _ : state) {
    const editor::Cell to{(from.col + 8) % kLongCols, from.row % 2 == 0 ? 5 : 6};
    editor::PaintLine(doc, {false, 3}, from, to);
    viewState.scrollX = float(std::max(0, to.col - 20));
    editor::Draw(view, doc, pics, cache, viewState);
    from = to;
  }
}

// The same through the window: a mouse move sent as the platform sends it,
// handled, and the view repainted before the next.
void BM_DragEventWindow(benchmark::State& state) {
  QTemporaryDir folder;
  editor::EditorEnvironment env;
  env.dataFolder = folder.path();
  env.programFolder = folder.path();
  env.clock = [] { return 0.0f; };
  env.settingsFile = folder.filePath("settings.ini");
  editor::Document doc = Level(kLongCols, 32, 0);
  editor::EditorWindow window(env);
  const QString path = folder.filePath("long.lxt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no level file");
  file.write(QByteArray::fromStdString(editor::MakeString(doc).value()));
  file.close();
  window.OpenPath(path);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return state.SkipWithError("no window");
  auto* view = window.findChild<editor::LevelView*>("levelView");
  auto* bar = window.findChild<QScrollBar*>("horizontalScroll");
  const QPoint origin = view->mapTo(&window, view->contentsRect().topLeft());
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, origin + QPoint(10, 110));
  int x = 10;
  double worst = 0;
  int over8ms = 0;
  double worstProcessor = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double startProcessor = ThreadSeconds();
    x += 160;  // 8 cells at 100%
    if (x > 840) {
      x = 10;
      bar->setValue(bar->value() + 42);
    }
    QTest::mouseMove(window.windowHandle(), origin + QPoint(x, 110 + (x / 160) % 2 * 20));
    view->repaint();
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    worst = std::max(worst, spent);
    over8ms += spent > 0.008;
    worstProcessor = std::max(worstProcessor, ThreadSeconds() - startProcessor);
  }
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, origin + QPoint(x, 110));
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["events_over_8ms"] = over8ms;
  state.counters["worst_cpu_ms"] = worstProcessor * 1e3;
}

// A check's findings on a 999 x 32 level, more than any real one: every
// floor cell stood on, a route of 20 000 frames across with 400 takeoffs,
// 60 traps, 150 other sprites along 20 000 frames: drops falling and
// gremlins patrolling.
editor::CheckResult BusyResult() {
  editor::CheckResult result;
  game::LevelReport& report = result.report;
  report.finishable = game::Finishable::kYes;
  report.hasRoute = true;
  for (int row = 0; row < 32; row += 2)
    for (int col = 0; col < kLongCols; ++col) report.reach.emplace_back(col, row);
  constexpr int kFrames = 20000;
  for (int frame = 0; frame < kFrames; ++frame)
    report.path.push_back({float(frame) * kLongCols / kFrames, float(10 + 4 * std::sin(frame / 20.0))});
  for (int jump = 0; jump < 400; ++jump) report.jumps.push_back({jump * 50, 0, 0, -(jump % 12), jump % 15});
  for (int trap = 0; trap < 60; ++trap) report.traps.push_back({trap * 16, 20, 100, "R"});
  result.sprites.resize(150);
  for (std::size_t i = 0; i < result.sprites.size(); ++i) {
    result.sprites[i].def = std::uint8_t(i % 2 == 0 ? game::kDrop : game::kSmartGremlin);
    result.sprites[i].flights.emplace_back();
    for (int frame = 0; frame < kFrames; frame += 1)
      result.sprites[i].flights.back().push_back(
          i % 2 == 0 ? game::RoutePoint{float(double(i) * 6.5), float(frame % 30)}  // a drop falling again and again
                     : game::RoutePoint{float(double(i) * 6.5 + std::sin(frame / 30.0) * 3), 20});  // a patrol
  }
  return result;
}

// One event of the same drag with the check's overlay drawn over the view,
// fresh or faded; with the third argument 1 also Show Passable's tint and a
// badged pile of two sprites every third column.
void BM_DragEventWithOverlay(benchmark::State& state) {
  editor::Document doc = Level(kLongCols, 32, 0);
  const bool everything = state.range(2) != 0;
  for (int col = 0; everything && col < kLongCols; col += 3)
    for (const std::int16_t type : {game::kSmartGremlin, game::kLife})
      editor::CreateSprite(doc, type, std::int16_t(col), 8);
  const editor::CheckResult result = BusyResult();
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  const editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::DrawCache cache;
  editor::ViewState viewState;
  viewState.zoom = int(state.range(0));
  const bool stale = state.range(1) != 0;
  viewState.passable = everything;
  editor::OverlayCache overlayCache;
  editor::DrawCheckOverlay(view, result, result.report.path, stale, viewState, overlayCache);  // indexed once per result, as the window does
  editor::Cell from{0, 5};
  double worst = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const editor::Cell to{(from.col + 8) % kLongCols, from.row % 2 == 0 ? 5 : 6};
    editor::PaintLine(doc, {false, 3}, from, to);
    viewState.scrollX = float(std::max(0, to.col - 20));
    editor::Draw(view, doc, pics, cache, viewState);
    editor::DrawCheckOverlay(view, result, result.report.path, stale, viewState, overlayCache);
    from = to;
    worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst * 1e3;
}

// The view scrolled across built-in level 3 in the window while a check of
// it runs on the other threads, its earlier result drawn faded: the work of
// each scroll step and its repaint, which never waits for the search.
void BM_ScrollWhileChecking(benchmark::State& state) {
  QTemporaryDir folder;
  editor::EditorEnvironment env;
  env.dataFolder = folder.path();
  env.programFolder = folder.path();
  env.clock = [] { return 0.0f; };
  env.settingsFile = folder.filePath("settings.ini");
  env.afterQuiet = [](std::function<void()>) {};  // checks start from F7 alone
  editor::EditorWindow window(env);
  const QString path = folder.filePath("level3.lxt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no level file");
  file.write(QByteArray::fromStdString(game::BuiltinLevel(3)));
  file.close();
  window.OpenPath(path);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return state.SkipWithError("no window");
  auto* check = window.findChild<QAction*>("checkLevelAction");
  auto* panel = window.findChild<editor::CheckPanel*>();
  check->trigger();
  if (!QTest::qWaitFor([&] { return panel->check().phase() == editor::LevelCheck::Phase::kDone; }, 600000))
    return state.SkipWithError("the first check did not end");
  auto* view = window.findChild<editor::LevelView*>("levelView");
  const QPoint origin = view->mapTo(&window, view->contentsRect().topLeft());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, origin + QPoint(10, 10));  // one cell: stale
  check->trigger();  // and checked again while the view scrolls
  auto* bar = window.findChild<QScrollBar*>("horizontalScroll");
  double worst = 0;
  int over8ms = 0;
  int checking = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
    view->repaint();
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    worst = std::max(worst, spent);
    over8ms += spent > 0.008;
    checking += panel->check().phase() == editor::LevelCheck::Phase::kChecking;
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["events_over_8ms"] = over8ms;
  state.counters["while_checking"] = checking;
}

BENCHMARK(BM_ClearView);
BENCHMARK(BM_DrawFullView1000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLongLevelAtQuarter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragEventDocument)->Arg(100)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragEventWithOverlay)
    ->Args({100, 0, 0})
    ->Args({25, 0, 0})
    ->Args({100, 1, 0})
    ->Args({100, 0, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragEventWindow)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ScrollWhileChecking)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
