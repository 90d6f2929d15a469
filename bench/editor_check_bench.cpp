// Check Level after a one-cell edit: seconds from the end of the quiet
// period to the verdict on screen, on a 100 x 20 level with floors, gaps,
// ledges and enemies and on the built-in levels, through the editor's own
// check (worker thread, queued result); and for an edit far from every
// frame of the last check, whose verdict is kept.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

#include <sys/resource.h>

#include "editor/app/level_check.h"
#include "game/core/levels.h"

namespace {

editor::Document Walk100x20() {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, 100, 20);
  for (int col = 0; col < 100; ++col)
    if (col % 15 < 13) doc.Cell(col, 18) = 3;  // a floor with a gap of two every fifteen cells
  for (int col = 20; col < 80; col += 12)
    for (int i = 0; i < 4; ++i) doc.Cell(col + i, 14) = 4;  // ledges
  for (int col = 10; col < 95; col += 17) editor::CreateSprite(doc, col % 2 == 0 ? 4 : 3, std::int16_t(col), 16);
  return doc;
}

// The cell an edit toggles, chosen once the first verdict is in.
using PickCell = std::function<std::pair<int, int>(const editor::Document&, const editor::CheckResult&)>;

// Toggles a block at the picked cell before each verdict, timed from the
// edit; `searched` counts the edits whose verdict took a search, the others
// were the last verdict kept.
void VerdictAfterEdits(benchmark::State& state, editor::Document doc, const PickCell& pick) {
  std::function<void()> settle;
  editor::LevelCheck check(doc, [&](std::function<void()> fire) { settle = std::move(fire); });
  QEventLoop loop;
  QObject::connect(&check, &editor::LevelCheck::changed, &loop, [&] {
    if (check.phase() == editor::LevelCheck::Phase::kDone && !check.stale()) loop.quit();
  });
  check.CheckNow();
  loop.exec();  // the first verdict, before the edits
  const auto [col, row] = pick(doc, *check.result());
  std::int64_t states = 0;
  bool finishable = true;
  double worst = 0;
  int searched = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    doc.Cell(col, row) = doc.Cell(col, row) == editor::kEmptyCell ? 3 : editor::kEmptyCell;
    check.Notice();
    if (settle) {
      ++searched;
      std::exchange(settle, {})();  // the quiet period is over
      loop.exec();
    }
    worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    states = check.result()->report.states;
    finishable = finishable && check.result()->report.finishable == game::Finishable::kYes;
  }
  state.counters["states"] = double(states);
  state.counters["worst_s"] = worst;
  state.counters["finishable"] = finishable;
  state.counters["searched"] = searched;
  state.counters["col"] = col;
  state.counters["row"] = row;
}

PickCell Fixed(int col, int row) {
  return [col, row](const editor::Document&, const editor::CheckResult&) { return std::pair{col, row}; };
}

// The first empty cell, row by row from the top left, that the first
// verdict's frames never came near.
std::pair<int, int> FarFromTheFrames(const editor::Document& doc, const editor::CheckResult& first) {
  for (int row = 0; row <= doc.mapMaxRow; ++row)
    for (int col = 0; col <= doc.mapMaxCol; ++col)
      if (doc.Cell(col, row) == editor::kEmptyCell && !first.report.footprint->Has(col, row)) return {col, row};
  return {0, 0};
}

void BM_VerdictAfterOneCellEdit(benchmark::State& state) {
  VerdictAfterEdits(state, Walk100x20(), Fixed(30, 17));  // one block on the floor
}

void BM_VerdictAfterFarEdit(benchmark::State& state) { VerdictAfterEdits(state, Walk100x20(), FarFromTheFrames); }

editor::Document Builtin(benchmark::State& state) {
  editor::Document doc;
  if (!editor::LoadMap(doc, game::BuiltinLevel(static_cast<int>(state.range(0)))).ok())
    state.SkipWithError("the built-in level was refused");
  return doc;
}

// A built-in level, a block put on the floor twelve columns in and taken away.
void BM_VerdictAfterOneCellEditBuiltin(benchmark::State& state) {
  editor::Document doc = Builtin(state);
  if (state.error_occurred()) return;
  constexpr int kCol = 12;
  int row = 1;
  while (row <= doc.mapMaxRow && doc.Cell(kCol, row) == editor::kEmptyCell) ++row;
  VerdictAfterEdits(state, std::move(doc), Fixed(kCol, row - 1));
}

// A built-in level, a block put where the player never comes near.
void BM_VerdictAfterFarEditBuiltin(benchmark::State& state) {
  editor::Document doc = Builtin(state);
  if (state.error_occurred()) return;
  VerdictAfterEdits(state, std::move(doc), FarFromTheFrames);
}

// The largest level there is, open and full of ways: a floor of ledges and
// gaps over 999 x 32 cells with enemies and drops. Run it alone: its
// counter is the peak memory of the whole process.
editor::Document Wide999x32() {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, 999, 32);
  for (int col = 0; col < 999; ++col) {
    if (col % 11 < 9) doc.Cell(col, 30) = 3;
    if (col % 7 < 3) doc.Cell(col, 10 + (col / 7) % 15) = 4;
  }
  for (int col = 12; col < 990; col += 9)
    editor::CreateSprite(doc, std::int16_t(1 + col % 4), std::int16_t(col), std::int16_t(8 + col % 20));
  return doc;
}

void BM_CheckOfTheLargestLevel(benchmark::State& state) {
  const editor::Document doc = Wide999x32();
  editor::LevelCheck check(doc, [](std::function<void()>) {});
  QEventLoop loop;
  QObject::connect(&check, &editor::LevelCheck::changed, &loop, [&] {
    if (check.phase() != editor::LevelCheck::Phase::kChecking) loop.quit();
  });
  for (auto _ : state) {
    check.CheckNow();
    loop.exec();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
  state.counters["states"] = double(check.result()->report.states);
  state.counters["covered"] = check.result()->report.covered;
  state.counters["stopped"] = double(check.result()->report.stopped);
  state.SetLabel(check.Text().toStdString());
}

BENCHMARK(BM_CheckOfTheLargestLevel)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VerdictAfterOneCellEdit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_VerdictAfterOneCellEditBuiltin)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_VerdictAfterFarEdit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_VerdictAfterFarEditBuiltin)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

}  // namespace
