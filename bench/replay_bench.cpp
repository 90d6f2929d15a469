// Replays of an hour at 30 frames a second: recording it (the bytes the
// recorder holds), writing it as text (the file's size) and reading it back.
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/game.h"
#include "game/core/replay.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"

namespace {

constexpr int kHourFrames = 3600 * 30;

// An hour of level 1 with changing keys and uneven frame times.
game::Replay PlayedHour() {
  const game::Rules rules = game::MakeRules();
  game::World w = game::NewWorld(rules, 1);
  game::ReplayRecorder recorder;
  recorder.Begin(w);
  double t = 1000;
  for (int f = 0; f < kHourFrames; ++f) {
    const game::FrameInput in{static_cast<float>(t), {f % 50 < 10, f % 37 < 3, f % 50 >= 10, false}, {}};
    game::RunFrame(w, rules, in);
    recorder.Record(in, w);
    t += 0.0333 + (f % 7) * 0.0011;
  }
  return recorder.WholeRun(rules, static_cast<float>(t));
}

void BM_RecordHour(benchmark::State& state) {
  const game::Rules rules = game::MakeRules();
  const game::World w = game::NewWorld(rules, 1);
  const game::FrameInput in{1000, {false, true, true, false}, {}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    game::ReplayRecorder recorder;
    recorder.Begin(w);
    for (int f = 0; f < kHourFrames; ++f) recorder.Record(in, w);
    bytes = recorder.Capacity();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["held_bytes"] = double(bytes);
}
BENCHMARK(BM_RecordHour)->Unit(benchmark::kMillisecond);

void BM_WriteHour(benchmark::State& state) {
  const game::Replay hour = PlayedHour();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = game::WriteReplay(hour);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_WriteHour)->Unit(benchmark::kMillisecond);

void BM_ReadHour(benchmark::State& state) {
  const std::string text = game::WriteReplay(PlayedHour());
  for (auto _ : state) {
    const level::Result<game::Replay> read = game::ReadReplay(text);
    if (!read.ok()) state.SkipWithError(read.reason().c_str());
    benchmark::DoNotOptimize(read.ok());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadHour)->Unit(benchmark::kMillisecond);

}  // namespace
