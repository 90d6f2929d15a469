#include "game/core/run_times.h"

#include <cmath>

#include "game/core/game.h"

namespace game {

std::int64_t WholeMs(double seconds) { return static_cast<std::int64_t>(std::nearbyint(seconds * 1000)); }

// The first frame of a fresh game reads the clock that starts its level;
// a world carried on from earlier frames started its level before them.
LevelTimer::LevelTimer(const World& start)
    : frames_(start.loop.frame == 0 ? -1 : 0), finished_(start.levelsFinished), placed_(start.loop.levelsPlaced) {}

std::optional<TimedLevel> LevelTimer::AfterFrame(int levelBefore, const World& w) {
  ++frames_;
  std::optional<TimedLevel> timed;
  if (w.levelsFinished != finished_ && IsTimedLevel(levelBefore))
    timed = TimedLevel{levelBefore, frames_, WholeMs(w.finishedIn)};
  finished_ = w.levelsFinished;
  if (w.loop.levelsPlaced != placed_) frames_ = 0;  // a new try starts with this frame's reading
  placed_ = w.loop.levelsPlaced;
  return timed;
}

level::Result<RunTimes> TimeReplay(const Replay& replay, ReplayGame game) {
  World& w = game.world;
  const Rules& r = game.rules;
  LevelTimer timer(w);
  ReplayWork work(w);
  RunTimes times;
  std::vector<MenuCommand> menu;
  for (std::size_t k = 0; k < replay.frames.size(); ++k) {
    const int levelBefore = w.currentLevel;
    const FrameResult result = RunFrame(w, r, ReplayInput(replay, k, menu));
    if (!work.Count(w))
      return level::Fail("the replay asks for more work than a replay may; stopped after frame " + std::to_string(k));
    if (const std::optional<TimedLevel> timed = timer.AfterFrame(levelBefore, w)) {
      times.levels.push_back(*timed);
      times.totalMs += timed->ms;
    }
    times.victory = times.victory || result.events.Has(Event::kVictory);
    if (w.assists.Any()) times.assists = w.assists;
  }
  if (times.levels.empty()) return level::Fail("the replay finishes no level");
  times.infiniteLives = w.infiniteLives;
  return times;
}

}  // namespace game
