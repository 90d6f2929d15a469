/*
 * Times a run from New Game to victory through a LevelTimer and keeps it with the splits of its
 * source and kind. AfterFrame reads each played frame's commands. New Game begins a run; loading
 * or starting a level, or Game Over, drops the timer; the victory event saves the run unless this
 * is a play-test. Follow loads the splits file only when the source or kind changes, and it
 * updates source_, kind_, kept_ and splits_ together.
 */
#include "game/app/run_splits.h"

#include <algorithm>
#include <cstdio>

#include "game/app/splits_file.h"

namespace game {

void RunSplits::Begin(const World& w, const std::string& source) {
  timer_.emplace(w);
  // The kind is set from the assists and Infinite Lives in effect when the run starts, and the run
  // starts with no levels.
  run_ = {KindOf(w.assists.Any(), w.infiniteLives), {}};
  Follow(source, run_.kind);
}

// Compared before anything is made: a frame allocates nothing here.
bool RunSplits::Follow(const std::string& source, RunKind kind) {
  // The kept_.empty() check makes the first call load the splits even when the source and kind
  // match the defaults.
  if (source == source_ && kind == kind_ && !kept_.empty()) return false;
  source_ = source;
  kind_ = kind;
  kept_ = SplitsSource(source, kind);
  splits_ = LoadSplits(SplitsPath(folder_, kept_));
  return true;
}

SplitNews RunSplits::AfterFrame(const SplitFrame& f, const World& w, const std::string& source) {
  SplitNews news;
  // Frames of a watched replay leave the run and its timer as they are.
  if (f.watched) return news;
  const auto is = [&](MenuCommand::Kind kind) {
    return std::any_of(f.commands.begin(), f.commands.end(), [kind](const MenuCommand& c) { return c.kind == kind; });
  };
  // New Game restarts the run whatever was being timed, and returns before this frame's level
  // timing.
  if (is(MenuCommand::kNewGame)) {
    Begin(w, source);
    news.changed = news.started = true;
    return news;
  }
  if (timer_ && (is(MenuCommand::kLoadLevel) || is(MenuCommand::kStartLevel) || w.gameOverShown)) {
    timer_.reset();  // abandoned: it keeps nothing
    news.changed = news.givenUp = true;
  }
  if (!timer_) return news;
  // A run once played with assists or Infinite Lives stays of that kind.
  run_.kind = std::max(run_.kind, KindOf(w.assists.Any(), w.infiniteLives));
  // A kind that rose mid-run switches to that kind's splits file here.
  news.changed = Follow(source, run_.kind);
  if (const std::optional<TimedLevel> timed = timer_->AfterFrame(f.levelBefore, w)) {
    run_.levels.push_back(*timed);
    // splitMs is the sum of every level timed so far: 41327 and 38900 give 80227.
    std::int64_t total = 0;
    for (const TimedLevel& level : run_.levels) total += level.ms;
    news.splitMs = total;
    news.changed = true;
  }
  if (f.result.events.Has(Event::kVictory)) {
    timer_.reset();
    if (!playTest_) {
      (void)KeepFinishedRun(splits_, run_);
      // The splits are written after KeepFinishedRun whatever it returned. A failed write is only
      // reported on stderr, and the run ends either way.
      if (const level::Result<> saved = SaveSplits(SplitsPath(folder_, kept_), splits_); !saved.ok())
        std::fprintf(stderr, "brindlemark: the splits could not be kept: %s\n", saved.reason().c_str());
    }
    news.changed = true;
  }
  return news;
}

}  // namespace game
