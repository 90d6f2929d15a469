/*
 * Builds the default controls and finds which action and slot a key or button is bound to.
 */
#include "game/input/bindings.h"

namespace game {

Controls DefaultControls() {
  Controls c;
  // Rows follow the Action order; the columns are the two key slots, then the pad slot.
  c.cells = {{
      {key::kLeft, key::Character('A'), kButtonPadLeft},
      {key::kRight, key::Character('D'), kButtonPadRight},
      {key::kUp, key::kSpace, kButtonA},
      {key::Character('P'), kUnbound, kButtonStart},
      {key::F(2), kUnbound, kButtonBack},
      {key::kControl | key::Character('R'), kUnbound, kUnbound},
      {key::F(11), key::kAlt | key::kReturn, kUnbound},
      {key::Character('M'), kUnbound, kUnbound},
  }};
  return c;
}

Place FindBinding(const Controls& c, int slot, int value) {
  if (value == kUnbound) return {};  // an empty slot binds nothing
  const bool pad = slot == kPadSlot;
  for (int action = 0; action < kActionCount; ++action)
    for (int s = pad ? kPadSlot : 0; s < (pad ? kSlots : kKeySlots); ++s)
      if (c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(s)] == value) return {action, s};
  return {};
}

}  // namespace game
