// The controls' rules: one binding per key or pad button, swapped or refused;
// keys the game keeps; and always a key to walk right and to jump.
#include <gtest/gtest.h>

#include <Qt>

#include "game/app/controls.h"

namespace game {
namespace {

int At(const Controls& c, int action, int slot) { return c.cells[std::size_t(action)][std::size_t(slot)]; }

// No key and no pad button is bound twice.
void ExpectNoDoubles(const Controls& c) {
  for (int action = 0; action < kActionCount; ++action)
    for (int slot = 0; slot < kSlots; ++slot) {
      const int value = At(c, action, slot);
      if (value == kUnbound) continue;
      const Place found = FindBinding(c, slot, value);
      EXPECT_EQ(found.action, action) << "bound twice: " << value;
      EXPECT_EQ(found.slot, slot) << "bound twice: " << value;
    }
}

struct BindCase {
  const char* name;
  int action;
  int slot;
  int value;
  Clash clash;
  const char* refused;  // a word of the reason; null: bound
};

class BindControl : public ::testing::TestWithParam<BindCase> {};

TEST_P(BindControl, BindsSwapsOrRefuses) {
  const BindCase& c = GetParam();
  const Controls before = DefaultControls();
  const level::Result<Controls> after = Bind(before, c.action, c.slot, c.value, c.clash);
  if (c.refused) {
    ASSERT_FALSE(after.ok());
    EXPECT_NE(after.reason().find(c.refused), std::string::npos) << after.reason();
    return;
  }
  ASSERT_TRUE(after.ok()) << after.reason();
  EXPECT_EQ(At(after.value(), c.action, c.slot), c.value);
  ExpectNoDoubles(after.value());
  EXPECT_TRUE(CheckPlayable(after.value()).ok());
  // A swap gives the other place this slot's old value.
  const Place other = FindBinding(before, c.slot, c.value);
  if (c.value != kUnbound && other.action != kUnbound && (other.action != c.action || other.slot != c.slot)) {
    EXPECT_EQ(At(after.value(), other.action, other.slot), At(before, c.action, c.slot));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BindControl,
    ::testing::Values(
        BindCase{"FreeKey", kJump, 1, Qt::Key_W, Clash::kRefuse, nullptr},
        BindCase{"SameKeyAgain", kJump, 0, Qt::Key_Up, Clash::kRefuse, nullptr},
        BindCase{"UsedKeyRefused", kPauseAction, 0, Qt::Key_Space, Clash::kRefuse, "Jump"},
        BindCase{"UsedKeySwapped", kPauseAction, 0, Qt::Key_Space, Clash::kSwap, nullptr},
        BindCase{"KeysBetweenSlotsOfOneAction", kJump, 1, Qt::Key_Up, Clash::kSwap, nullptr},
        BindCase{"SwapGivesTheOtherAnEmptySlot", kNewGameAction, 1, Qt::Key_Up, Clash::kSwap, nullptr},
        BindCase{"PadButtonSwapped", kRestartAction, kPadSlot, 0, Clash::kSwap, nullptr},
        BindCase{"PadButtonRefused", kRestartAction, kPadSlot, 0, Clash::kRefuse, "Jump"},
        BindCase{"NoSuchPadButton", kJump, kPadSlot, 40, Clash::kSwap, "button"},
        BindCase{"EscapeIsKept", kJump, 1, Qt::Key_Escape, Clash::kSwap, "full screen"},
        BindCase{"ContinueKeyIsKept", kPauseAction, 1, Qt::Key_C, Clash::kSwap, "Continue"},
        BindCase{"CtrlOIsKept", kPauseAction, 1, QKeyCombination(Qt::ControlModifier, Qt::Key_O).toCombined(),
                 Clash::kSwap, "Load Level"},
        BindCase{"ClearOneJumpKey", kJump, 0, kUnbound, Clash::kRefuse, nullptr},
        BindCase{"ClearThePadJump", kJump, kPadSlot, kUnbound, Clash::kRefuse, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BindControl, NeverLeavesNoKeyToWalkRightOrJump) {
  Controls c = DefaultControls();
  c = Bind(c, kJump, 1, kUnbound, Clash::kRefuse).value();
  const level::Result<Controls> noJump = Bind(c, kJump, 0, kUnbound, Clash::kRefuse);
  ASSERT_FALSE(noJump.ok());
  EXPECT_NE(noJump.reason().find("Jump"), std::string::npos);
  // Nor by a swap: Up taken by Pause gives Jump Pause's empty second slot.
  const level::Result<Controls> swapped = Bind(c, kPauseAction, 1, Qt::Key_Up, Clash::kSwap);
  ASSERT_FALSE(swapped.ok());
  EXPECT_NE(swapped.reason().find("Jump"), std::string::npos);
  c = Bind(c, kWalkRight, 1, kUnbound, Clash::kRefuse).value();
  const level::Result<Controls> noRight = Bind(c, kWalkRight, 0, kUnbound, Clash::kRefuse);
  ASSERT_FALSE(noRight.ok());
  EXPECT_NE(noRight.reason().find("Walk right"), std::string::npos);
  // Walking left can go: the levels are still played to the right.
  c = Bind(c, kWalkLeft, 0, kUnbound, Clash::kRefuse).value();
  EXPECT_TRUE(Bind(c, kWalkLeft, 1, kUnbound, Clash::kRefuse).ok());
}

TEST(BindControl, TheDefaultsArePlayable) {
  EXPECT_TRUE(CheckPlayable(DefaultControls()).ok());
  EXPECT_EQ(PadButtonName(6), "Start");
  EXPECT_EQ(PadButtonName(kPadButtons), "");
}

}  // namespace
}  // namespace game
