// What keeping a best run costs at a finish: the attempt and the kept file
// are each run through the core. Level 1 finished with its stored keys, and
// the same finish after ten minutes of standing still.
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/best_run.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_text.h"
#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/core/key_script.h"

namespace {

constexpr const char* kLevel1Keys =
    "R*56,RU*4,R*44,RU*4,R*40,-*4,RU*4,R*44,RU*4,R*44,RU*4,R*44,RU*4,R*44,RU*4,R*52,RU*4,R*68,RU*4,R*88,-*49";

// Level 1 played with its stored keys on lxt run's clock until it is finished.
game::Replay FinishedLevel1() {
  const game::Rules rules = game::MakeRules();
  game::World w = game::NewWorld(rules, 1);
  game::ReplayRecorder recorder;
  recorder.Begin(w);
  game::VirtualClock clock{1000, 0.04};
  const game::KeyScript keys = game::ParseKeyScript(kLevel1Keys, game::ScriptSource::CommandLine).value();
  game::ScriptPlayer script(keys);
  for (std::int64_t f = 0; f < 100000 && w.levelsFinished == 0; ++f) {
    const game::FrameInput in{clock.Reading(), script.KeysAt(f), {}};
    game::RunFrame(w, rules, in);
    recorder.Record(in, w);
    clock.Pause();
  }
  return recorder.LastAttempt(rules, clock.Reading());
}

const game::BestRunLevel kLevel1{1, nullptr};

void BM_KeepBestRun(benchmark::State& state) {
  const game::Replay run = FinishedLevel1();
  if (!game::CheckBestRun(run, kLevel1).ok()) state.SkipWithError("the run does not finish level 1");
  const std::string kept = game::WriteReplay(run);
  for (auto _ : state) benchmark::DoNotOptimize(game::KeepsAsBestRun(run, {}, kLevel1, kept));
  state.counters["frames"] = double(run.frames.size());
}
BENCHMARK(BM_KeepBestRun)->Unit(benchmark::kMillisecond);

}  // namespace
