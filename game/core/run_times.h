// The times of a run, level by level, as the game's timer tells them: a
// level's time runs on the game's clock from the first frame of its current
// try (a lost life starts it again) to the frame the player walks out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "game/core/frame.h"
#include "game/core/replay.h"
#include "game/core/replay_start.h"
#include "game/core/world.h"

namespace game {

// Seconds of the game's clock in whole milliseconds, halves to even: every
// time the game shows or keeps goes through here.
std::int64_t WholeMs(double seconds);
// Whether a finished level gets a time: the welcome level is a walk to the
// first, not a level to race.
inline bool IsTimedLevel(int level) { return level >= 1; }

struct TimedLevel {
  int level = 0;
  std::int64_t frames = 0;  // frames from the try's first to the one walked out of
  std::int64_t ms = 0;
};

// Follows a run frame by frame and times each level finished.
class LevelTimer {
 public:
  // `start`: the world before the run's first frame.
  explicit LevelTimer(const World& start);
  // After a frame that began on level `levelBefore` and left `w`.
  std::optional<TimedLevel> AfterFrame(int levelBefore, const World& w);

 private:
  std::int64_t frames_;
  int finished_;
  std::uint32_t placed_;
};

struct RunTimes {
  std::vector<TimedLevel> levels;
  std::int64_t totalMs = 0;  // the levels' times added up
  bool victory = false;      // the run reached the victory scene
  bool infiniteLives = false;
  Assists assists;           // the assists played with, if any
};

// The replay played through the core from its game (StartReplay's), timed.
// Fails when its frames ask for more work than a replay is allowed, or when
// it finishes no level to time.
level::Result<RunTimes> TimeReplay(const Replay& replay, ReplayGame game);

}  // namespace game
