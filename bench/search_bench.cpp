// The solver's pace: states reached per second, each state a choice of keys
// held for a few frames of the real core, from a snapshot put back. Built-in
// levels 1 to 3 at the game's usual step, with no life to be lost.
#include <benchmark/benchmark.h>

#include "game/search/search.h"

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

}  // namespace
