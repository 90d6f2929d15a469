// Checking a play link's proof on each built-in level: its route played
// through the core, then its takeoffs' windows measured. The routes are the
// stored ones the level tests play.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/levels.h"
#include "game/search/link_proof.h"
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

}  // namespace
