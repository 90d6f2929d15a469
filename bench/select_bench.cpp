// The selection's commands through the editor window on a 999 x 32 level
// holding 1000 sprites, the whole level selected: Copy to the clipboard,
// Paste from it placed with a click (one step), and one mouse event of a
// move drag: the level moved afresh, the view redrawn and repainted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <chrono>

#include "editor/app/editor_window.h"
#include "editor/app/view.h"

namespace {

using Clock = std::chrono::steady_clock;

editor::Document WideLevel() {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, 999, 32);
  for (int row = 0; row <= doc.mapMaxRow; ++row)
    for (int col = 0; col <= doc.mapMaxCol; ++col) doc.Cell(col, row) = std::uint8_t((col / 3 + row) % 7);
  for (int i = 0; i < 1000; ++i)
    editor::CreateSprite(doc, std::int16_t(1 + i % 5), std::int16_t(i * 7 % 999), std::int16_t(i % 32));
  return doc;
}

// A shown editor window on the wide level, everything selected.
struct Bench {
  Bench() {
    env.dataFolder = folder.path();
    env.programFolder = folder.path();
    env.clock = [] { return 0.0f; };
    env.settingsFile = folder.filePath("settings.ini");
    env.marching = [](bool, std::function<void()>) {};
    window = std::make_unique<editor::EditorWindow>(env);
    const QString path = folder.filePath("wide.lxt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QByteArray::fromStdString(editor::MakeString(WideLevel()).value()));
    file.close();
    window->OpenPath(path);
    window->show();
    ready = QTest::qWaitForWindowExposed(window.get());
    view = window->findChild<editor::LevelView*>("levelView");
    Trigger("selectToolAction");
    Trigger("selectAllAction");
  }
  void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
  QPoint InWindow(QPoint drawable) const { return view->mapTo(window.get(), drawable + view->contentsRect().topLeft()); }

  QTemporaryDir folder;
  editor::EditorEnvironment env;
  std::unique_ptr<editor::EditorWindow> window;
  editor::LevelView* view = nullptr;
  bool ready = false;
};

void BM_WindowCopy(benchmark::State& state) {
  Bench bench;
  if (!bench.ready) return state.SkipWithError("no window");
  for (auto _ : state) bench.Trigger("copyAction");
  state.counters["text_bytes"] = double(QGuiApplication::clipboard()->text().size());
}

void BM_WindowPaste(benchmark::State& state) {
  Bench bench;
  if (!bench.ready) return state.SkipWithError("no window");
  bench.Trigger("copyAction");
  const QPoint corner = bench.InWindow({5, 5});
  for (auto _ : state) {
    bench.Trigger("pasteAction");
    QTest::mouseClick(bench.window->windowHandle(), Qt::LeftButton, {}, corner);
    state.PauseTiming();
    bench.Trigger("undoAction");
    state.ResumeTiming();
  }
}

// One event of a drag of the whole level's selection: each moves it a cell
// further from where the press found it.
void BM_MoveDragEvent(benchmark::State& state) {
  Bench bench;
  if (!bench.ready) return state.SkipWithError("no window");
  QWindow* handle = bench.window->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {}, bench.InWindow({10, 110}));
  int step = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    step = (step + 1) % 20;
    QTest::mouseMove(handle, bench.InWindow({10 + step * 20, 110}));
    bench.view->repaint();
    worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
  }
  QTest::mouseRelease(handle, Qt::LeftButton, {}, bench.InWindow({10 + step * 20, 110}));
  state.counters["worst_ms"] = worst * 1e3;
}

BENCHMARK(BM_WindowCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPaste)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDragEvent)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
