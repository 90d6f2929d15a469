// Attempts at the levels as the page tells them (a level arrived at, a life
// lost, a finish and its time), and a proved link's route as a ghost over
// its level.
#pragma once

#include <cstdint>
#include <vector>

namespace web {

// Races the custom level `customLevel` from now on (kNoCustomLevel: none).
void RaceLink(int customLevel);
// After each frame, read at `reading`, with `finishedBefore` levels finished
// before it: a new attempt noted; a level arrived at, a life lost, a level
// finished said to the page.
void FollowRace(float reading, int finishedBefore);
// Where a route's player is after one of its frames.
struct GhostPose {
  float x = 0;
  float y = 0;
  bool facingRight = false;
};
// The ghost of a route, a pose a frame `step` seconds apart, raced over the
// link's level from each attempt's first frame; none when empty.
void ShowGhost(std::vector<GhostPose> poses, double step);
// The ghost, faint, over the canvas's bytes of the frame.
void DrawGhost(std::uint8_t* rgba);

}  // namespace web
