// One frame of the game core on a crowded level (the victory scene, 228
// sprites), on the welcome level, on level 2 (a few dozen sprites on a tall
// level), on level 3 (the heaviest for the searches) and on a wide level of
// 16 000 sprites spread over floors, against a frame budget of 40 ms. Every
// allocation during the measured frames is counted: a frame makes none. Then
// the contacts alone, sprites near each other against every pair. Also the
// load of a level at the sprite counter's limit, and the refusal of a 16 MB
// level of 2 million records. And a snapshot of level 3, taken and put back
// as the searches do.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/core/world.h"
#include "level/level_string.h"
#include "tests/support/counting_new.h"
#include "support/crowded_level.h"

namespace {

constexpr int kSpreadWidth = 999;
constexpr int kSpreadHeight = 100;
constexpr int kFloorEvery = 5;  // rows

// Replaces the world by floors kFloorEvery rows apart across a level of
// kSpreadWidth x kSpreadHeight cells (more than a level string can hold, so
// built here), with `sprites` sprites (the player first) put at random on
// every floor but the player's: gremlins of both kinds, extra lives and
// hydrants with their drops. Nothing reaches the player on the first floor,
// so he never dies and the world is never reloaded.
void SpreadWorld(game::World& g, const game::Rules& r, int sprites) {
  g.mapMaxCol = kSpreadWidth - 1;
  g.mapMaxRow = kSpreadHeight - 1;
  g.mapCells.assign(kSpreadWidth * kSpreadHeight, level::kEmptyCell);
  for (int row = kFloorEvery - 1; row < kSpreadHeight; row += kFloorEvery)
    for (int col = 0; col < kSpreadWidth; ++col) g.mapCells[static_cast<std::size_t>(row * kSpreadWidth + col)] = 3;
  g.lastSprite = -1;
  game::CreateSprite(g, r, game::kPlayer, game::kStartCol, game::kStartRow);
  std::mt19937 random(13);
  std::uniform_real_distribution<float> x(12, kSpreadWidth - 12);
  std::uniform_int_distribution<int> floor(2, kSpreadHeight / kFloorEvery);
  constexpr int kKinds[] = {game::kDumbGremlin, game::kDumbGremlin, game::kSmartGremlin, game::kLife, game::kHydrant};
  std::uniform_int_distribution<int> kind(0, 4);
  while (g.lastSprite + 1 < sprites) {
    const int def = kKinds[kind(random)];
    game::CreateSprite(g, r, def, x(random), static_cast<float>(floor(random) * kFloorEvery - 2));
  }
}

// A game on a virtual clock with no keys.
struct Played {
  game::Rules rules = game::MakeRules();
  game::World g;
  game::VirtualClock clock{1000, 0.04};
  game::ScriptPlayer script;

  void Frame() { benchmark::DoNotOptimize(game::RunScriptedFrame(g, rules, clock, script)); }
};

// A started game on built-in level `level`, or on the spread world when given sprites.
void Start(Played& game, int level, int spread) {
  game.g = game::NewWorld(game.rules, level);
  if (spread > 0) SpreadWorld(game.g, game.rules, spread);
  for (int i = 0; i < 50; ++i) game.Frame();  // past the first frames' launches and falls
}

void RunLevel(benchmark::State& state, int level, int spread = 0) {
  Played game;
  Start(game, level, spread);
  const game::World& g = game.g;
  const long long before = counting_new::allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) game.Frame();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const long long made = counting_new::allocations.load() - before;
  const double frames = static_cast<double>(state.iterations());
  state.counters["sprites"] = g.lastSprite + 1;
  state.counters["allocations/frame"] = static_cast<double>(made) / frames;
  state.counters["%_of_40ms"] = 100 * spent.count() / frames / 0.040;
}

void BM_FrameVictoryLevel(benchmark::State& state) { RunLevel(state, game::kVictoryPassage); }
void BM_FrameWelcomeLevel(benchmark::State& state) { RunLevel(state, 0); }
void BM_FrameLevel2(benchmark::State& state) { RunLevel(state, 2); }
void BM_FrameLevel3(benchmark::State& state) { RunLevel(state, 3); }
void BM_FrameSpreadLevel(benchmark::State& state) { RunLevel(state, 0, static_cast<int>(state.range(0))); }

// DoPhysics alone, again and again on the same world: range(0) picks the
// pairs (0 nearby, 1 every), range(1) the spread world's sprites (0: the
// victory scene).
void BM_Contacts(benchmark::State& state) {
  Played game;
  const int spread = static_cast<int>(state.range(1));
  Start(game, spread > 0 ? 0 : game::kVictoryPassage, spread);
  const auto pairs = state.range(0) == 0 ? game::SpritePairs::kNearby : game::SpritePairs::kEvery;
  for (auto _ : state) game::DoPhysics(game.g, game.rules, 0.04f, pairs);
  state.counters["sprites"] = game.g.lastSprite + 1;
}

BENCHMARK(BM_FrameVictoryLevel);
BENCHMARK(BM_FrameWelcomeLevel);
BENCHMARK(BM_FrameLevel2);
BENCHMARK(BM_FrameLevel3);
BENCHMARK(BM_FrameSpreadLevel)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Contacts)->ArgNames({"every", "spread"})->ArgsProduct({{0, 1}, {0, 4000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Contacts)->ArgNames({"every", "spread"})->Args({0, 16000})->Unit(benchmark::kMicrosecond);

// A level of 32 766 smart gremlins on one cell: its first frames, in which
// the stack falls onto its floor, each of it landing in turn, and chases the
// player. Against the 40 ms budget per frame.
constexpr int kMostRecords = 32766;  // with the player, the sprite counter's limit

void BM_FramesOfAStackLanding(benchmark::State& state) {
  Played game;
  const level::Result<int> custom =
      game::AddCustomLevel(game.rules, testsupport::StackedLevel(game::kSmartGremlin, kMostRecords));
  if (!custom.ok()) return state.SkipWithError("the stacked level was refused");
  game.g = game::NewWorld(game.rules, 0, custom.value());
  game.Frame();
  const game::World start = game.g;
  const double clock = game.clock.t;
  const float fallenFrom = start.sprites[1].y;
  constexpr int kFrames = 12;
  for (auto _ : state) {
    state.PauseTiming();
    game.g = start;
    game.clock.t = clock;
    state.ResumeTiming();
    for (int n = 0; n < kFrames; ++n) game.Frame();
  }
  if (game.g.sprites[1].y == fallenFrom) state.SkipWithError("the stack never landed");
  state.counters["frames"] = kFrames;
  state.counters["ms/frame"] = benchmark::Counter(kFrames / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}

BENCHMARK(BM_FramesOfAStackLanding)->Unit(benchmark::kMillisecond);

void LoadLevel(benchmark::State& state, int records, bool loads) {
  const std::string map = testsupport::CrowdedLevel({{game::kDumbGremlin, records}});
  const game::Rules rules = game::MakeRules();
  game::World g;
  for (auto _ : state) {
    const level::Result<> loaded = game::LoadMap(g, rules, map);
    if (loaded.ok() != loads) state.SkipWithError("the level was not taken as expected");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.size()));
  state.counters["sprites"] = g.lastSprite + 1;
}

void BM_LoadAtTheSpriteLimit(benchmark::State& state) { LoadLevel(state, kMostRecords, true); }
void BM_RefuseTwoMillionRecords(benchmark::State& state) { LoadLevel(state, 2'000'000, false); }

BENCHMARK(BM_LoadAtTheSpriteLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTwoMillionRecords)->Unit(benchmark::kMillisecond);

// A snapshot is a copy of the world: taken into a world of the same level
// and put back, its storage is reused, so neither allocates.
void BM_SnapshotLevel3(benchmark::State& state) {
  Played game;
  Start(game, 3, 0);
  game::World snapshot = game.g;
  const long long before = counting_new::allocations.load();
  for (auto _ : state) {
    snapshot = game.g;
    game.g = snapshot;
    benchmark::ClobberMemory();
  }
  state.counters["allocations/copy"] = static_cast<double>(counting_new::allocations.load() - before) / double(state.iterations());
  state.counters["bytes"] = static_cast<double>(sizeof(game::World) + game.g.mapCells.size() +
                                                sizeof(game::Sprite) * game.g.sprites.size());
}

BENCHMARK(BM_SnapshotLevel3);

}  // namespace
