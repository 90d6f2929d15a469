#include "game/app/death_beat.h"

#include "game/core/numbers.h"

namespace game {

namespace {

constexpr double kFallPull = 50;  // tiles/s²: out of a 10-row view within the beat

}  // namespace

double DeathBeatDrop(double t) { return kPlayerHop * double(kJumpSpeed) * t + kFallPull * t * t / 2; }

}  // namespace game
