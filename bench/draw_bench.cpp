// Drawing one frame of the game's view against the frame budget of 40 ms:
// the crowded victory scene with its text over the dots, and the welcome
// level, whose pane drifts with the camera.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/view/render.h"

namespace {

void DrawLevel(benchmark::State& state, int level) {
  const game::Rules rules = game::MakeRules();
  game::World g = game::NewWorld(rules, level);
  game::VirtualClock clock{1000, 0.04};
  game::ScriptPlayer script;
  for (int i = 0; i < 50; ++i) game::RunScriptedFrame(g, rules, clock, script);  // the camera settled, the sprites moving
  g.lives = 3;
  const auto frame = std::make_unique<game::Frame>();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    game::DrawFrame(*frame, g, rules);
    g.loop.now = static_cast<float>(double(g.loop.now) + 0.04);
    benchmark::DoNotOptimize(frame->pixels.data());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  int visible = 0;
  for (int i = 0; i <= g.lastSprite; ++i)
    visible += g.sprites[i].alive && g.sprites[i].x >= g.cameraX - 1 && g.sprites[i].x <= g.cameraX + game::kViewCols + 1;
  state.counters["sprites_drawn"] = visible;
  state.counters["%_of_40ms"] = 100 * spent.count() / static_cast<double>(state.iterations()) / 0.040;
}

void BM_DrawVictoryScene(benchmark::State& state) { DrawLevel(state, game::kVictoryPassage); }
void BM_DrawWelcomeLevel(benchmark::State& state) { DrawLevel(state, 0); }

BENCHMARK(BM_DrawVictoryScene);
BENCHMARK(BM_DrawWelcomeLevel);

}  // namespace
