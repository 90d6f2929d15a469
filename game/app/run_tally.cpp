/*
 * Counts the lives a run loses, frame by frame, from the game's clock at its start.
 */
#include "game/app/run_tally.h"

namespace game {

void StartRun(RunTally& tally, double clock) { tally = {clock, 0}; }

void CountFrame(RunTally& tally, int livesBefore, int livesAfter, bool died) {
  // A fall from 3 lives to 1 adds 2. A death with no fall in lives adds 1.
  if (livesAfter < livesBefore)
    tally.livesLost += livesBefore - livesAfter;
  else if (died)
    ++tally.livesLost;
}

}  // namespace game
