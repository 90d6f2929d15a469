// The best run of a level: a finished attempt (the player walked out of the
// level) played without Infinite Lives, assists or play-testing, kept only
// when it is faster than the one kept. A kept file is trusted only when its
// replay, run through the core, finishes its level in the time it claims; a
// file that does not is never compared, whatever its length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "game/core/replay.h"

namespace game {

// The level a best run is of: its number, and for a custom or folder level
// its string.
struct BestRunLevel {
  int level = 0;
  const std::string* customText = nullptr;  // null: a built-in level
  bool assisted = false;  // the assisted runs' best, kept apart
};

// Done when the replay is a best run of the level: it starts on that level,
// placed at its own start with the lives counted and no menu command played,
// and run through the core it walks out of the level in its last frame and
// not before. Otherwise why not.
level::Result<> CheckBestRun(const Replay& run, const BestRunLevel& level);

// How an attempt was played, beyond what its replay holds.
struct AttemptOrigin {
  bool playTest = false;   // the game was started by the editor
  bool takenOver = false;  // it began as a replay watched, then taken over
};

// Whether the attempt is kept as the level's best run in place of the file
// kept for it (its text; none when there is no file).
bool KeepsAsBestRun(const Replay& attempt, const AttemptOrigin& origin, const BestRunLevel& level,
                    std::optional<std::string_view> keptFile);

}  // namespace game
