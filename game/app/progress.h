// What a player has reached, kept between runs: for each level source (the
// built-in set, a level file or a folder) the furthest level reached and the
// best time of each level finished. Plain C++; the settings file keeps it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/world.h"

namespace game {

// The name of the built-in set; a level file or folder is named by its path.
inline constexpr const char* kBuiltinSource = "builtin";
// The sources kept: the least recently played is forgotten first, never the
// built-in set.
inline constexpr std::size_t kMostSources = 20;
// A best time is kept in seconds above 0 and below this.
inline constexpr double kMostSeconds = 1e6;

struct SourceProgress {
  std::string source;
  int furthest = 0;             // the furthest level reached
  std::map<int, double> best;   // level: its best time, seconds
};

// Whether a source has anything worth keeping: a best time, or a furthest
// level beyond the one its levels start on anyway.
bool HoldsSomething(const SourceProgress& s);

struct Progress {
  std::vector<SourceProgress> sources;  // the most recently played first
};

const SourceProgress* FindProgress(const Progress& p, const std::string& source);
// The name the best times of runs played with assists of `source` are kept
// under: apart from the others, so that neither ever replaces the other.
std::string AssistedSource(const std::string& source);
// Level `level` of `source` reached; whether the furthest level moved on. A
// source gets an entry only once it has something to keep.
bool ReachLevel(Progress& p, const std::string& source, int level);

// A level finished in `seconds`, and what is said of it.
struct FinishedLevel {
  int level = 0;
  double seconds = 0;
  std::optional<double> bestBefore;  // the best time before this one
  bool kept = false;                 // this time is the new best
  bool counted = true;               // false: played with infinite lives, no best kept
  bool playTest = false;             // the game was started by the editor: no best kept
  bool assisted = false;             // played with assists: kept with the assisted times
};
// Keeps the time as the level's best when it is one and the lives were counted.
FinishedLevel FinishLevel(Progress& p, const std::string& source, int level, double seconds, bool counted);

// The world as a frame found it, and what the frame changed in the progress.
struct FrameStart {
  int level = 0;
  int finished = 0;  // levelsFinished
};
struct FrameRecord {
  std::optional<FinishedLevel> finished;
  bool changed = false;  // something to keep was reached or bettered
};
// After a frame of `source`: the level now played is reached, and a level
// finished in the frame has its time kept. A play-test keeps neither, and
// its finish says so.
FrameRecord RecordFrame(Progress& p, const std::string& source, const FrameStart& start, const World& w,
                        const Rules& r, bool playTest = false);

}  // namespace game
