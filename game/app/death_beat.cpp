/*
 * Computes the killed player's drop during the death beat and tracks held keys, so that only a new
 * press can cut the beat short.
 */
#include "game/app/death_beat.h"

#include <algorithm>

#include "game/core/tuning.h"

namespace game {

namespace {

constexpr double kFallPull = 50;  // tiles/s²: out of a 10-row view within the beat

}  // namespace

// A hop at the jump speed, then a pull of kFallPull. At t = 0.9 the pull alone adds 50 × 0.81 / 2
// = 20.25 tiles.
double DeathBeatDrop(double t) { return kPlayerHop * double(kJumpSpeed) * t + kFallPull * t * t / 2; }

bool BeatKeys::KeySet::Has(int key) const {
  const auto end = keys.begin() + count;
  return std::find(keys.begin(), end, key) != end;
}

void BeatKeys::KeySet::Add(int key) {
  if (!Has(key) && count < keys.size()) keys[count++] = key;
}

void BeatKeys::KeySet::Remove(int key) {
  const auto end = keys.begin() + count;
  const auto found = std::find(keys.begin(), end, key);
  if (found == end) return;
  *found = *(end - 1);
  --count;
}

bool BeatKeys::Press(int key, bool autoRepeat, std::uint64_t time) {
  const bool repeated = autoRepeat || held_.Has(key) || (time != 0 && key == released_ && time == releasedAt_);
  held_.Add(key);
  return !repeated && !heldAtBeat_.Has(key);
}

void BeatKeys::Release(int key, bool autoRepeat, std::uint64_t time) {
  if (autoRepeat) return;
  held_.Remove(key);
  released_ = key;
  releasedAt_ = time;
}

}  // namespace game
