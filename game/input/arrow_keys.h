// The keys that steer the player as the game polls them once per frame: the
// keys bound to walking left and right and to jumping. A direction counts as
// pressed when one of its keys is held now or went down since the previous
// poll, so a tap between two frames is not lost.
#pragma once

#include <array>
#include <cstddef>

#include "game/input/bindings.h"
#include "game/core/frame.h"

namespace game {

enum class Arrow { kLeft, kUp, kRight };

struct SteeringKey {
  int key = kUnbound;
  Arrow arrow = Arrow::kLeft;
};

inline constexpr std::size_t kSteeringSlots = 3 * kKeySlots;

// The steering keys of the controls, kUnbound where a slot has none.
std::array<SteeringKey, kSteeringSlots> SteeringKeys(const Controls& c);

class ArrowKeys {
 public:
  explicit ArrowKeys(const Controls& c = DefaultControls()) { Bind(c); }

  // New bindings: nothing counts as held until pressed again.
  void Bind(const Controls& c);
  bool Steers(int key) const;
  // A key went down or came up; keys that steer nothing are ignored. Each
  // key is held on its own: releasing Space leaves Up held while the Up arrow is.
  void Press(int key);
  void Release(int key);
  // Focus lost: the releases will go elsewhere, so nothing counts as held.
  void ReleaseAll();
  Keys Poll();

 private:
  std::size_t RowOf(int key) const;

  std::array<SteeringKey, kSteeringSlots> table_{};
  std::array<bool, kSteeringSlots> held_{};
  std::array<bool, 3> wentDown_{};
};

}  // namespace game
