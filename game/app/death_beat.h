// The beat the window holds the game for when the player loses a life: the
// stunned player hops and falls away out of the view over the held frame.
#pragma once

namespace game {

inline constexpr double kDeathBeatSeconds = 0.9;

// How far below the place of death the falling player is, in tiles, `t`
// seconds into the beat: the killed player's hop, then a fall that leaves
// the view from any row before the beat ends.
double DeathBeatDrop(double t);

}  // namespace game
