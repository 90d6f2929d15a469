// The arrow keys as the game polls them once per frame: a key counts as
// pressed when it is held now or went down since the previous poll, so a tap
// between two frames is not lost.
#pragma once

#include <array>
#include <optional>

#include "game/core/platform.h"

namespace game {

enum class Arrow { kLeft, kUp, kRight, kDown };

// The arrow of a Qt key code, if it is one.
std::optional<Arrow> ArrowOf(int qtKey);

class ArrowKeys {
 public:
  void Press(Arrow a);
  void Release(Arrow a);
  // Focus lost: the releases will go elsewhere, so nothing counts as held.
  void ReleaseAll();
  Keys Poll();

 private:
  std::array<bool, 4> held_{};
  std::array<bool, 4> wentDown_{};
};

}  // namespace game
