// Checking a play link's proof on each built-in level: its route played
// through the core, then its tightest jump measured; and that measure against
// every window measured whole. The routes are the stored ones the level
// tests play.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/levels.h"
#include "game/search/explore.h"
#include "game/search/link_proof.h"
#include "game/search/report.h"
#include "level/play_link.h"
#include "tests/support/stored_route.h"

namespace {

// From the link's text: read, checksum, replay and windows.
void CheckBuiltinLink(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string link = level::MakePlayLink("index.html", game::BuiltinLevel(n), StoredRoute(n)).value();
  game::ProofCheck check;
  for (auto _ : state) {
    const level::ReadLink read = level::ReadPlayLink(link).value();
    check = game::CheckProof(read.level, read.script);
    benchmark::DoNotOptimize(check);
  }
  if (!check.holds) state.SkipWithError("the stored route does not hold");
  state.counters["frames"] = static_cast<double>(check.frames);
  state.counters["link_chars"] = static_cast<double>(link.size());
}
BENCHMARK(CheckBuiltinLink)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The route's tightest jump: every window measured whole, as the check did
// before, against each measured only as far as it can still be the narrowest.
game::search::RoutePlay StoredRoutePlay(int n, game::SearchStart& start) {
  start.customLevel = game::BuiltinLevel(n);
  return game::search::PlayRoute(start, game::ParseKeyScript(StoredRoute(n), game::ScriptSource::CommandLine).value());
}

void EveryWindowWhole(benchmark::State& state) {
  game::SearchStart start;
  const game::search::RoutePlay route = StoredRoutePlay(static_cast<int>(state.range(0)), start);
  for (auto _ : state) {
    game::search::Stop stop{game::SearchLimits{}};
    std::int64_t states = 0;
    benchmark::DoNotOptimize(game::search::JumpWindows(start, route, stop, states));
  }
}
BENCHMARK(EveryWindowWhole)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void TightestJumpOnly(benchmark::State& state) {
  game::SearchStart start;
  const game::search::RoutePlay route = StoredRoutePlay(static_cast<int>(state.range(0)), start);
  const game::search::Stop stop{game::SearchLimits{}};
  for (auto _ : state) benchmark::DoNotOptimize(game::search::TightestJump(start, route, stop));
}
BENCHMARK(TightestJumpOnly)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
