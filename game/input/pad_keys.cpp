/*
 * Maps a controller's stick and button bits to walking and jumping keys, and merges two key sets.
 */
#include "game/input/pad_keys.h"

namespace game {

Keys pad::Combine(const Keys& a, const Keys& b) {
  return {a.left || b.left, a.up || b.up, a.right || b.right, a.down || b.down};
}

bool PadPressed(const Controls& c, int action, std::uint32_t buttons) {
  const int button = c.cells[static_cast<std::size_t>(action)][kPadSlot];
  // A bound button outside 0 to 31 has no bit in the mask, so it never reads as pressed.
  return button >= 0 && button < 32 && (buttons & (1u << button)) != 0;
}

Keys PadKeys(const Controls& c, Keys stick, std::uint32_t buttons) {
  return Keys{stick.left || PadPressed(c, kWalkLeft, buttons), PadPressed(c, kJump, buttons),
              stick.right || PadPressed(c, kWalkRight, buttons), false};
}

}  // namespace game
