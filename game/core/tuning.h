// The numbers that make the game feel as it does, in one place, with their
// units. Changing one changes every trace and replay ever recorded: the
// golden runs say so at once.
#pragma once

#include <cstdint>

namespace game {

// The world.
inline constexpr double kGravity = 6;  // tiles per second per second, on every falling sprite
// A jump's upward speed, tiles per second. Kept in single precision, as the
// world stores it, so every jump reaches the same height.
inline constexpr float kJumpSpeed = 5.1f;
inline constexpr double kPlayerHop = -1.5;  // the killed player's hop, times kJumpSpeed
inline constexpr double kOtherHop = -0.5;   // any other killed sprite's hop, times kJumpSpeed
inline constexpr double kHurtProtection = 2.5;  // seconds a hit sprite cannot be hurt again
inline constexpr double kStunnedTime = 1;       // seconds a killed sprite lies still before it hops
inline constexpr double kFallingTime = 3;       // seconds a sprite falls away before it is removed
inline constexpr double kLeftBound = -10;       // tiles left of column 0 where a sprite is killed
inline constexpr double kRightMargin = 40;      // tiles beyond the last column where a sprite is killed

// The other sprites' ways.
inline constexpr double kShotInterval = 2.5;  // seconds between a hydrant's drops
inline constexpr double kChaseRangeX = 6;     // tiles: a smart gremlin chases a player nearer than this...
inline constexpr double kChaseRangeY = 4;     // ...and this
// Tiles: within this a chaser stops turning, so it does not shiver under the
// player. Single precision, as the positions it compares.
inline constexpr float kChaserDeadZone = 0.1f;
inline constexpr double kStepBack = 0.1;  // seconds of travel a patroller steps back off a ledge

// A game and a level.
inline constexpr std::int16_t kStartLives = 2;  // lives of a new game
inline constexpr float kStartCol = 3;           // where the player starts every level, tiles
inline constexpr float kStartRow = 3;
inline constexpr int kExitMargin = 8;  // tiles before the last column where the player walks out

// The view and its camera.
inline constexpr int kViewCols = 16;  // tiles the view shows across
inline constexpr int kViewRows = 10;  // and down
inline constexpr double kLookAhead = 0.2;  // seconds of the player's velocity the camera leads by
inline constexpr double kSmoothing = 0.2;  // share of the remaining distance the camera covers each frame

// The frame loop's pacing: it aims at 20 to 30 frames per clock second, and
// no frame moves the world by more than a quarter second.
inline constexpr double kMaxFactor = 0.25;  // seconds
inline constexpr int kMostFramesPerSecond = 30;
inline constexpr int kFewestFramesPerSecond = 20;
inline constexpr int kFirstPauseMs = 10;  // the pause after the first frame
// The pause grows only after a clock second of more than 30 frames, which
// pauses above 33 ms cannot give, so the window's pause stays near 35 ms;
// the pause of the fewest frames a second bounds it, with room for a clock
// read coarsely after days of play. (A virtual clock stepped finer than the
// window ever runs can lengthen it further; no replay is recorded so.)
inline constexpr int kLongestPauseMs = 1000 / kFewestFramesPerSecond;

}  // namespace game
