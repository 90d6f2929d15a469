/*
 * Decides whether a replay is a level's best run and whether it replaces the kept one. CheckStart
 * refuses on the replay's start and header alone. CheckBestRun then runs every frame through the
 * core and requires the level to finish on the last frame. KeepsAsBestRun applies that check to
 * the attempt and to the kept file, then compares their times.
 */
#include "game/core/best_run.h"

#include <vector>

#include "game/core/game.h"
#include "game/core/ghost.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"

namespace game {

namespace {

level::Result<> CheckStart(const Replay& run, const BestRunLevel& level) {
  const ReplayStart& s = run.start;
  // For a custom level, the replay must begin on a custom level whose stored text equals this
  // level's string.
  const bool sameText = level.customText ? s.custom != kNoCustomLevel &&
                                               run.levels[static_cast<std::size_t>(s.custom)] == *level.customText
                                         : s.custom == kNoCustomLevel;
  const bool sameLevel = s.level == level.level && sameText;
  if (!sameLevel) return level::Fail("it is a run of another level");
  if (s.infiniteLives) return level::Fail("it was played with infinite lives");
  // Assisted and unassisted bests are kept apart, so a mismatch in either direction is refused.
  if (s.assists.Any() != level.assisted)
    return level::Fail(level.assisted ? "it was played without assists" : "it was played with assists");
  if (run.chosen) return level::Fail("it starts on a chosen cell");
  if (!run.commands.empty()) return level::Fail("a menu command was played in it");
  if (run.frames.empty()) return level::Fail("it has no frame");
  return level::Done{};
}

}  // namespace

level::Result<> CheckBestRun(const Replay& run, const BestRunLevel& level) {
  if (const level::Result<> start = CheckStart(run, level); !start.ok()) return start;
  level::Result<ReplayGame> started = StartReplay(run);
  if (!started.ok()) return level::Fail(started.reason());
  ReplayGame& g = started.value();
  // Finishing is seen as any change from this count.
  const int finishedBefore = g.world.levelsFinished;
  std::vector<MenuCommand> menu;
  for (std::size_t k = 0; k < run.frames.size(); ++k) {
    RunFrame(g.world, g.rules, ReplayInput(run, k, menu));
    // With 300 frames, a change at k = 299 is done; a change at k = 150 is refused.
    if (g.world.levelsFinished != finishedBefore)
      return k + 1 == run.frames.size() ? level::Result<>(level::Done{})
                                        : level::Fail("it goes on after it finishes its level");
  }
  return level::Fail("it does not finish its level");
}

bool KeepsAsBestRun(const Replay& attempt, const AttemptOrigin& origin, const BestRunLevel& level,
                    std::optional<std::string_view> keptFile) {
  if (origin.playTest || origin.takenOver || !CheckBestRun(attempt, level).ok()) return false;
  if (!keptFile) return true;
  const level::Result<Replay> kept = ReadReplay(*keptFile);
  // An unreadable or failing kept file is replaced, whatever its time.
  if (!kept.ok() || !CheckBestRun(kept.value(), level).ok()) return true;  // untrusted: never compared
  // Strictly less: an equal time keeps the old run.
  return AttemptSeconds(attempt) < AttemptSeconds(kept.value());
}

}  // namespace game
