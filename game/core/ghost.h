// The best run of a level raced as a ghost: where its player was at each
// moment of the attempt, and how long the attempt took.
#pragma once

#include <span>
#include <vector>

#include "game/core/replay.h"

namespace game {

struct GhostFrame {
  double elapsed = 0;  // seconds since the attempt's first frame
  float x = 0;
  float y = 0;
  bool facingRight = false;
  bool alive = false;
};

// The replay played through the core, its player after each frame; empty
// when the replay cannot start.
std::vector<GhostFrame> GhostOf(const Replay& replay);
// The ghost at `elapsed` seconds: its last frame at or before then; none
// before its first frame or once it has finished.
const GhostFrame* GhostAt(std::span<const GhostFrame> ghost, double elapsed);
// Seconds from an attempt's first frame to its last; of two finishes of a
// level, the one with fewer is the better run.
double AttemptSeconds(const Replay& replay);

}  // namespace game
