// The player's times and levels as the window shows them, in the language
// spoken.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "game/app/progress.h"
#include "game/app/run_tally.h"

namespace game {

// Seconds with one decimal: "41.3 s" ("41,3 s" in German).
QString SecondsText(double seconds);
// A time to the millisecond, as the timer shows it: "41.327 s".
QString MillisecondsText(std::int64_t ms);
// "Level 2: 41.327 s (best 38.900 s)", "(new best)" or "(infinite lives: no best time)",
// and "· assisted" after it when played with assists.
QString FinishLine(const FinishedLevel& f);
// A line of a run played with assists: "41.3 s · assisted".
QString AssistedLine(const QString& line);
// The Levels list's lines, level `first` to the furthest reached but no
// further than `last`, the source's last level: "Level 2    best 38.9 s",
// with "· assisted best 30.1 s" when `assisted` (the assisted runs' times)
// holds one.
QStringList LevelLines(const SourceProgress* progress, int first, int last,
                       const SourceProgress* assisted = nullptr);
// Under the victory pane: the run's time in minutes and seconds and the lives
// lost, "2:05 · lives lost: 1 · F2: play again".
QString VictoryLine(const RunTally& tally, double clock);

}  // namespace game
