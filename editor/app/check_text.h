// The check's progress and verdict in the plain words of the status bar.
#pragma once

#include <QString>

#include "game/search/report.h"

namespace editor {

// The exploration is bounded by this many states: how far it has come is
// its share of the first kExploringPercent, by the bound or by the states
// explored of those reached, whichever is further.
inline constexpr std::int64_t kCheckStates = 3'000'000;
inline constexpr int kExploringPercent = 60;

// The narrowest takeoff window of the route, in frames; 0 when it has no jump.
int TightestJump(const game::LevelReport& report);

// Seconds of play to a tenth, written as the language writes numbers: "28.1", "28,1".
QString PlaySeconds(double seconds);

// "Checking… 40 %: exploring the level, 12 000 states".
int CheckPercent(const game::ReportProgress& progress);
QString ProgressText(int percent, game::ReportStage stage, std::int64_t states);

// "Finishable: 28.1 s of play, tightest jump 6 frames", "Not finishable:
// nothing reaches the right-hand end", "Undecided: the search ran out of
// time", followed by the traps found: "2 places where a player is stuck for
// good". `step` is the seconds of one frame of the route.
QString VerdictText(const game::LevelReport& report, double step);

}  // namespace editor
