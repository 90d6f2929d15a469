// Replays of an hour at 30 frames a second: recording it (the bytes the
// recorder holds), writing it as text (the file's size) and reading it back;
// and hostile replays of 16 MiB, read and played.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

// Hostile replays of 16 MiB, read, started and played as lxt run --replay
// plays them, within the work bound. The peak memory is the process's
// resident peak, the largest of the cases run so far: run a case alone
// (--benchmark_filter) for its own figure.

// The largest level a level string holds: 999 x 999 cells of ground in runs
// of 62 and one hydrant, its spaces escaped as a replay writes them.
std::string LargestLevel(int variant) {
  std::string level = "999999";
  for (int cells = 999 * 999; cells > 0; cells -= 62) {
    level += static_cast<char>('A' + std::min(cells, 62) - 1);
    level += '4';
  }
  char record[16];
  std::snprintf(record, sizeof record, "%07d", 50051 + variant * 10000);
  return level + "\\x20\\x20" + record;
}

constexpr std::string_view kFrame = "1000 -\n";
constexpr std::string_view kEnd = "end 1000\n";

// A replay on the largest level with Infinite Lives: lines from `line`
// before frames of a standing clock, `perFrame` of them a frame, to 16 MiB.
template <typename Line>
std::string Filled(Line line, int perFrame) {
  std::string text = "brindlemark-replay 1\nlevel 1\ncustom " + LargestLevel(0) +
                     "\nlives 2\ninfinite yes\ncamera 0 0 0 0\nloop 0 10 0 0 0 0\n";
  for (int n = 1;; ++n) {
    const std::string next = n % (perFrame + 1) == 0 ? std::string(kFrame) : line(n);
    if (text.size() + next.size() + kFrame.size() + kEnd.size() > game::kMaxReplayBytes) break;
    text += next;
  }
  return text.append(kFrame).append(kEnd);
}

std::string Same(std::string line) {
  return Filled([&](int) { return line; }, 2'000'000);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Read, start and play to the end or the work bound, as lxt run does.
void Play(benchmark::State& state, const std::string& text) {
  std::string outcome;
  for (auto _ : state) {
    const level::Result<game::Replay> read = game::ReadReplay(text);
    if (!read.ok()) {
      outcome = read.reason();
      continue;
    }
    level::Result<game::ReplayGame> started = game::StartReplay(read.value());
    if (!started.ok()) {
      outcome = started.reason();
      continue;
    }
    game::ReplayGame& g = started.value();
    game::ReplayWork work(g.world);
    std::vector<game::MenuCommand> menu;
    std::size_t k = 0;
    for (bool going = true; going && k < read.value().frames.size(); ++k) {
      game::RunFrame(g.world, g.rules, game::ReplayInput(read.value(), k, menu));
      going = work.Count(g.world);
    }
    outcome = "played " + std::to_string(k) + " of " + std::to_string(read.value().frames.size()) + " frames";
  }
  state.SetLabel(outcome.substr(0, 70));
  state.counters["peak_MB"] = double(PeakKilobytes()) / 1024;
}

const std::string kRestart = "!restart\n";

void BM_RestartsInOneFrame(benchmark::State& state) { Play(state, Same(kRestart)); }
void BM_RestartsSpread(benchmark::State& state) {
  Play(state, Filled([](int) { return kRestart; }, 64));
}
void BM_LoadsInOneFrame(benchmark::State& state) { Play(state, Same("!load " + LargestLevel(0) + "\n")); }
void BM_LoadsSpread(benchmark::State& state) {
  Play(state, Filled([](int) { return "!load " + LargestLevel(0) + "\n"; }, 64));
}
void BM_DistinctLoadsSpread(benchmark::State& state) {
  Play(state, Filled([](int n) { return "!load " + LargestLevel(n) + "\n"; }, 64));
}
void BM_FramesOnly(benchmark::State& state) {
  Play(state, Filled([](int) { return std::string(kFrame); }, 2'000'000));
}
BENCHMARK(BM_RestartsInOneFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RestartsSpread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadsInOneFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadsSpread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DistinctLoadsSpread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FramesOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
