// The searches' pace on built-in levels 1 to 3 at the game's usual step:
// the solver (states reached per second, each state a choice of keys held for
// a few frames of the real core, from a snapshot put back), and the whole
// report (one exploration covering every state reached, the route, the traps
// and the jumps' windows) on one thread and on two; how soon a cancelled
// report returns; and what sharing one batch between two threads costs
// beyond its work.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "game/search/crew.h"
#include "game/search/report.h"
#include "game/search/search.h"
#include "support/changed_builtin.h"
#include "support/crowded_level.h"

namespace {

void BM_SolveBuiltin(benchmark::State& state) {
  game::SearchStart start;
  start.builtin = static_cast<int>(state.range(0));
  std::int64_t states = 0;
  game::SolveResult result;
  game::SearchLimits limits;
  limits.seconds = 60;
  for (auto _ : state) {
    result = game::Solve(start, limits, true);
    states += result.states;
  }
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
  state.counters["states"] = static_cast<double>(result.states);
  state.counters["frames"] = static_cast<double>(result.frames);
  state.counters["found"] = result.found ? 1 : 0;
}

BENCHMARK(BM_SolveBuiltin)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The solver keeping lives on level 1 with the gap at columns 41 to 47 dug
// out, wider than a jump: no finish, every state of its own seen.
void BM_SolveExhausted(benchmark::State& state) {
  game::SearchStart start;
  start.customLevel = testsupport::BuiltinWithCells(1, {41, 47, 11, 15}, level::kEmptyCell);
  game::SearchLimits limits;
  limits.seconds = 600;
  game::SolveResult result;
  for (auto _ : state) result = game::Solve(start, limits, true);
  state.counters["states"] = static_cast<double>(result.states);
  state.counters["exhausted"] = result.exhausted ? 1 : 0;
}

BENCHMARK(BM_SolveExhausted)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

// Wall time is the figure that counts here: two threads share the work.
void BM_ReportBuiltin(benchmark::State& state) {
  game::SearchStart start;
  start.builtin = static_cast<int>(state.range(0));
  game::SearchLimits limits;
  limits.seconds = 600;
  limits.threads = static_cast<int>(state.range(1));
  game::LevelReport report;
  for (auto _ : state) report = game::MakeReport(start, limits, 1500);
  state.counters["states"] = static_cast<double>(report.states);
  state.counters["covered"] = report.covered ? 1 : 0;
  state.counters["finishable"] = report.finishable == game::Finishable::kYes ? 1 : 0;
  state.counters["traps"] = static_cast<double>(report.traps.size());
  state.counters["jumps"] = static_cast<double>(report.jumps.size());
}

BENCHMARK(BM_ReportBuiltin)
    ->ArgsProduct({{1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A level that cannot be finished: built-in level 1 with a wall from top to
// bottom at column range(0), 95 walling off the exit. The verdict, the place
// and the repairs tried, on one thread; verdict_s is the wall time until the
// repairs are begun.
void BM_ReportNotFinishable(benchmark::State& state) {
  game::SearchStart start;
  start.customLevel = testsupport::BuiltinWithColumn(1, static_cast<int>(state.range(0)), 4);
  game::SearchLimits limits;
  limits.seconds = 600;
  game::LevelReport report;
  double verdict = 0;  // seconds to the verdict and the place, before the repairs are tried
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    verdict = 0;
    report = game::MakeReport(start, limits, 1500, [&](const game::ReportProgress& p) {
      if (p.stage == game::ReportStage::kRepairs && verdict == 0) verdict = since();
    });
    if (verdict == 0) verdict = since();
  }
  state.counters["verdict_s"] = verdict;
  state.counters["states"] = static_cast<double>(report.states);
  state.counters["covered"] = report.covered ? 1 : 0;
  state.counters["finishable"] = report.finishable == game::Finishable::kYes ? 1 : 0;
  state.counters["repairs"] = static_cast<double>(report.repairs.size());
}

BENCHMARK(BM_ReportNotFinishable)
    ->Arg(30)
    ->Arg(95)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A report on 32 766 smart gremlins stacked on one cell, its frames the
// costliest a level string can make, cancelled after range(0) ms: the time
// from setting the cancel flag to the report's return.
void BM_CancelReport(benchmark::State& state) {
  game::SearchStart start;
  start.customLevel = testsupport::StackedLevel(game::kSmartGremlin, 32766);
  std::atomic<bool> cancel{false};
  game::SearchLimits limits;
  limits.seconds = 600;
  limits.cancel = &cancel;
  for (auto _ : state) {
    cancel = false;
    std::chrono::steady_clock::time_point asked;
    std::thread search([&] { benchmark::DoNotOptimize(game::MakeReport(start, limits, 1500)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    asked = std::chrono::steady_clock::now();
    cancel = true;
    search.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
  }
}

BENCHMARK(BM_CancelReport)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// One batch of the exploration's size (four states, three tasks each), each
// task a fixed sum standing for a little play: the time per batch on one
// thread and on two tells what waking a helper and waiting for it costs.
void BM_CrewBatch(benchmark::State& state) {
  constexpr std::size_t kTasks = 12;
  const auto work = static_cast<std::uint64_t>(state.range(1));
  game::search::Crew crew(static_cast<int>(state.range(0)));
  std::atomic<std::uint64_t> total{0};
  for (auto _ : state)
    crew.Run(kTasks, [&](int, std::size_t task) {
      std::uint64_t sum = task;
      for (std::uint64_t i = 0; i < work; ++i) sum = sum * 6364136223846793005ULL + i;
      total.fetch_add(sum, std::memory_order_relaxed);
    });
  benchmark::DoNotOptimize(total.load());
}

BENCHMARK(BM_CrewBatch)->ArgsProduct({{0, 1}, {0, 4000}})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
