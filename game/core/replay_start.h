// The game a replay plays: its rules and its first world, and the bounds on
// the work its frames may ask for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/result.h"
#include "game/core/replay.h"
#include "game/core/world.h"
#include "level/level_string.h"

namespace game {

// The game at the start of a replay: the rules with its levels, the world.
// Each distinct level string is decoded once, and the levels together hold
// at most kMostReplayCells cells, so a replay's memory stays bounded.
struct ReplayGame {
  Rules rules;
  World world;
};
level::Result<ReplayGame> StartReplay(const Replay& replay);

// 64 of the largest levels a level string holds (999 x 999): 64 MB.
inline constexpr std::size_t kMostReplayCells = 64 * std::size_t{level::kMaxField} * level::kMaxField;

// The work a replay's frames ask for, counted as they are played: each frame
// moves every sprite once, and each level placed (a restart, a death, Load
// Level) writes its cells, a cell being far cheaper than a sprite's move. A
// file can ask for hours of frames on a crowded level; a bound on this work
// keeps a program that plays replays through as fast as it can (lxt run)
// from being held for minutes. A unit takes 0.1 to 1 microseconds here.
inline constexpr std::uint64_t kMostReplayWork = 2'000'000;

class ReplayWork {
 public:
  explicit ReplayWork(const World& start) : placed_(start.loop.levelsPlaced) {}
  // After a frame: false once the frames played ask for more than the bound.
  bool Count(const World& after);

 private:
  static constexpr std::uint64_t kCellsPerUnit = 1024;
  std::uint64_t used_ = 0;
  std::uint32_t placed_;
};

// The pause before the frame after frame k when watching a replay at
// `speed` times its pace: the time between their readings, never longer than
// the pacing's longest pause.
int WatchedPauseMs(const Replay& replay, std::size_t k, int speed);

}  // namespace game
