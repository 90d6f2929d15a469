// The splits of the run being played: a run begins at New Game (or with the
// game), is timed level by level as the timer times them, and ends at the
// victory scene, where it is kept beside the best runs of its source. A
// level loaded or chosen, or Game Over, abandons it: it keeps nothing. A
// replay watched and a play-test keep nothing either.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

#include "game/core/frame.h"
#include "game/core/run_times.h"
#include "game/core/splits.h"

namespace game {

// What a frame did, for the splits.
struct SplitFrame {
  int levelBefore = 0;
  const FrameResult& result;
  std::span<const MenuCommand> commands;  // the menu commands the frame ran
  bool watched = false;                   // a frame of a replay watched
};

// What a frame did to the run.
struct SplitNews {
  bool changed = false;  // what the panel shows changed
  bool started = false;  // New Game began a run
  bool givenUp = false;  // the run was abandoned
  std::optional<std::int64_t> splitMs;  // a level finished: the run's time so far
};

class RunSplits {
 public:
  RunSplits(QString dataFolder, bool playTest) : folder_(std::move(dataFolder)), playTest_(playTest) {}

  // The run that begins with the game, `w` before its first frame.
  void Begin(const World& w, const std::string& source);
  // After a frame of `w`, whose levels are `source`'s.
  SplitNews AfterFrame(const SplitFrame& f, const World& w, const std::string& source);

  const Splits& splits() const { return splits_; }
  const CurrentRun& run() const { return run_; }
  bool running() const { return timer_.has_value(); }

 private:
  // The splits of the source and kind played now, read when they change.
  bool Follow(const std::string& source, RunKind kind);

  QString folder_;
  bool playTest_;
  std::optional<LevelTimer> timer_;  // none: no run is timed
  CurrentRun run_;
  std::string source_;  // the source and kind whose splits are shown
  RunKind kind_ = RunKind::kPlain;
  std::string kept_;    // the name they are kept under
  Splits splits_;
};

}  // namespace game
