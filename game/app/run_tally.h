// What the victory scene tells of a run: its time on the game's clock and the
// lives it lost.
#pragma once

namespace game {

struct RunTally {
  double start = 0;  // the game's clock when the run began, seconds
  int livesLost = 0;
};

void StartRun(RunTally& tally, double clock);
// After a frame: the lives before and after it, and whether the player died in
// it (a death with infinite lives costs no life but counts).
void CountFrame(RunTally& tally, int livesBefore, int livesAfter, bool died);

}  // namespace game
