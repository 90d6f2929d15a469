// Splits: a run's level times against the personal best and the best time
// ever played on each level (the gold segments). A run is timed from New
// Game to the victory scene; only a finished run changes what is kept, so a
// run abandoned halfway keeps nothing. Runs with assists and runs with
// Infinite Lives are kept apart from the others and from each other.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "game/core/run_times.h"

namespace game {

// In order of weight: a run of several kinds is of the heaviest.
enum class RunKind : std::uint8_t { kPlain, kAssisted, kInfiniteLives };
// Infinite Lives weighs more than assists: such a run is never a race of lives.
RunKind KindOf(bool assisted, bool infiniteLives);
// The name splits of `source` played as `kind` are kept under.
std::string SplitsSource(const std::string& source, RunKind kind);

// What is kept for one source and kind: level number to milliseconds.
struct Splits {
  std::map<int, std::int64_t> personalBest;  // the levels of the fastest finished run
  std::map<int, std::int64_t> bestSegments;  // each level's fastest time in a finished run
};

struct CurrentRun {
  RunKind kind = RunKind::kPlain;
  std::vector<TimedLevel> levels;  // in the order finished
};

// Milliseconds the personal best took in all; 0 when there is none.
std::int64_t PersonalBestMs(const Splits& s);
// The sum of best segments over the personal best's levels: the best run
// possible from the times played. 0 when there is no personal best.
std::int64_t SumOfBestMs(const Splits& s);

// A finished run (the victory scene reached) kept: its better segments, and
// the run itself when it beats the personal best or there is none. Says
// whether it became the personal best.
bool KeepFinishedRun(Splits& s, const CurrentRun& run);

// One line of the splits panel: the level, the run's time so far and the
// personal best's at the end of that level, and the difference when both are.
struct SplitRow {
  int level = 0;
  std::optional<std::int64_t> current;  // cumulative ms of the run at this level's finish
  std::optional<std::int64_t> best;     // cumulative ms of the personal best
  std::optional<std::int64_t> delta;    // current less best: negative is ahead
  bool gold = false;                    // this level's time in the run beats the best segment
};
// The rows of levels first to last.
std::vector<SplitRow> SplitRows(const Splits& s, const CurrentRun& run, int first, int last);

// The text a splits file holds; what is read refuses a damaged text whole
// (the file is small and rewritten whole, so nothing of it is worth guessing).
inline constexpr std::string_view kSplitsMagic = "brindlemark-splits 1";
inline constexpr std::size_t kMaxSplitsBytes = 64 * 1024;
inline constexpr std::int64_t kMostSplitMs = 1'000'000'000;  // about 11 days: no level takes longer
std::string WriteSplits(const Splits& s);
level::Result<Splits> ReadSplits(std::string_view text);

}  // namespace game
