// The keys that steer the player as the game polls them once per frame: the
// arrows, A and D to walk, W and Space to jump. A direction counts as pressed
// when one of its keys is held now or went down since the previous poll, so
// a tap between two frames is not lost.
#pragma once

#include <array>
#include <cstddef>

#include "game/core/frame.h"

namespace game {

enum class Arrow { kLeft, kUp, kRight, kDown };

struct SteeringKey {
  int qtKey;
  Arrow arrow;
};

// Every key that steers, with the direction it gives.
extern const std::array<SteeringKey, 8> kSteeringKeys;

bool Steers(int qtKey);

class ArrowKeys {
 public:
  // A key went down or came up; keys that steer nothing are ignored. Each
  // key is held on its own: releasing W leaves Up held while the Up arrow is.
  void Press(int qtKey);
  void Release(int qtKey);
  // Focus lost: the releases will go elsewhere, so nothing counts as held.
  void ReleaseAll();
  Keys Poll();

 private:
  std::array<bool, kSteeringKeys.size()> held_{};
  std::array<bool, 4> wentDown_{};
};

}  // namespace game
