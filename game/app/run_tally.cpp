#include "game/app/run_tally.h"

#include <cmath>
#include <cstdio>

namespace game {

void StartRun(RunTally& tally, double clock) { tally = {clock, 0}; }

void CountFrame(RunTally& tally, int livesBefore, int livesAfter, bool died) {
  if (livesAfter < livesBefore)
    tally.livesLost += livesBefore - livesAfter;
  else if (died)
    ++tally.livesLost;
}

std::string VictoryLine(const RunTally& tally, double clock) {
  const long seconds = std::lround(std::floor(clock - tally.start));
  char line[96];
  std::snprintf(line, sizeof line, "%ld:%02ld \u00b7 lives lost: %d \u00b7 F2: play again", seconds / 60, seconds % 60,
                tally.livesLost);
  return line;
}

}  // namespace game
