// The keys and gamepads that steer the player in the page, as the frames
// poll them: the keys of the desktop game (arrows, A and D to walk, W and
// Space to jump) by their KeyboardEvent.code, and the standard gamepad
// layout (D-pad or left stick to walk, A, B or D-pad up to jump). A
// direction counts as pressed when held now or gone down since the last poll.
#pragma once

#include <array>

#include "game/core/frame.h"

namespace web {

bool Steers(const char* code);

class WebKeys {
 public:
  void Press(const char* code);
  void Release(const char* code);
  void ReleaseAll();  // the page lost the focus: the releases go elsewhere
  game::Keys Poll();

 private:
  std::array<bool, 8> held_{};
  std::array<bool, 4> wentDown_{};
};

// One gamepad in the standard layout: axes -1 to 1, buttons down or up.
game::Keys PadKeys(const double* axes, int axisCount, const int* buttons, int buttonCount);

// Pressed on either.
game::Keys Combine(const game::Keys& a, const game::Keys& b);

}  // namespace web
