// The default controls: no key and no pad button bound twice, keys and pad
// buttons looked for apart, so a key's number never finds a button, and an
// empty slot found for no value.
#include <gtest/gtest.h>

#include "game/input/bindings.h"

namespace game {
namespace {

TEST(Bindings, TheDefaultsBindNothingTwice) {
  const Controls c = DefaultControls();
  for (int action = 0; action < kActionCount; ++action)
    for (int slot = 0; slot < kSlots; ++slot) {
      const int value = c.cells[std::size_t(action)][std::size_t(slot)];
      if (value == kUnbound) continue;
      const Place found = FindBinding(c, slot, value);
      EXPECT_EQ(found.action, action) << "bound twice: " << value;
      EXPECT_EQ(found.slot, slot) << "bound twice: " << value;
    }
}

TEST(Bindings, KeysAndPadButtonsAreFoundApart) {
  Controls c = DefaultControls();
  c.cells[kSoundAction][1] = kButtonA;  // a key whose number is A's
  EXPECT_EQ(FindBinding(c, kPadSlot, kButtonA).action, kJump);
  EXPECT_EQ(FindBinding(c, 0, kButtonA).action, kSoundAction);
  EXPECT_EQ(FindBinding(c, 1, kButtonA).slot, 1);
  EXPECT_EQ(FindBinding(c, 0, key::kControl | key::Character('R')).action, kRestartAction);
  EXPECT_EQ(FindBinding(c, 0, key::Character('R')).action, kUnbound);  // without Ctrl
  EXPECT_EQ(FindBinding(c, kPadSlot, kButtonB).action, kUnbound);
  EXPECT_EQ(FindBinding(c, 0, kUnbound).action, kUnbound);  // Pause has an empty slot
  EXPECT_EQ(FindBinding(c, kPadSlot, kUnbound).action, kUnbound);
}

}  // namespace
}  // namespace game
