// One frame of the game core on a crowded level (the victory scene, 228
// sprites) and on the welcome level, against a frame budget of 40 ms. Every
// allocation during the measured frames is counted: a frame makes none.
// Also the load of a level at the sprite counter's limit, which a death
// repeats, and the refusal of a 16 MB level of 2 million records.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "support/crowded_level.h"

namespace {

std::atomic<long> allocations{0};

void RunLevel(benchmark::State& state, int level) {
  game::State g;
  game::HeadlessPlatform platform(1000, 0.04, {});
  g.platform = &platform;
  g.currentLevel = static_cast<std::int16_t>(level);
  game::StartGameLoop(g);
  for (int i = 0; i < 50; ++i) game::RunFrame(g);  // past the first frames' launches and falls
  const long before = allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) game::RunFrame(g);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const long made = allocations.load() - before;
  const double frames = static_cast<double>(state.iterations());
  state.counters["sprites"] = g.lastSprite + 1;
  state.counters["allocations/frame"] = static_cast<double>(made) / frames;
  state.counters["%_of_40ms"] = 100 * spent.count() / frames / 0.040;
}

void BM_FrameVictoryLevel(benchmark::State& state) { RunLevel(state, game::kVictoryPassage); }
void BM_FrameWelcomeLevel(benchmark::State& state) { RunLevel(state, 0); }

BENCHMARK(BM_FrameVictoryLevel);
BENCHMARK(BM_FrameWelcomeLevel);

void LoadLevel(benchmark::State& state, int records, bool loads) {
  const std::string map = testsupport::CrowdedLevel({{game::kDumbGremlin, records}});
  game::State g;
  game::DefineTiles(g);
  game::DefineSprites(g);
  for (auto _ : state) {
    const level::Result<> loaded = game::LoadMap(g, map);
    if (loaded.ok() != loads) state.SkipWithError("the level was not taken as expected");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.size()));
  state.counters["sprites"] = g.lastSprite + 1;
}

void BM_LoadAtTheSpriteLimit(benchmark::State& state) { LoadLevel(state, 32766, true); }
void BM_RefuseTwoMillionRecords(benchmark::State& state) { LoadLevel(state, 2'000'000, false); }

BENCHMARK(BM_LoadAtTheSpriteLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTwoMillionRecords)->Unit(benchmark::kMillisecond);

}  // namespace

// Replaced to count; GCC takes the pairing of the replaced new with free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
