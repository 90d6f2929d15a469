// What a controller steers with the default controls, and the keyboard and
// the pads steering at once.
#include <gtest/gtest.h>

#include "game/input/pad_keys.h"
#include "support/keys_checks.h"

namespace game {
namespace {

TEST(PadKeys, TheStickWalksAndTheBoundButtonsSteer) {
  const Controls c = DefaultControls();
  const auto bit = [](int b) { return std::uint32_t(1) << b; };
  EXPECT_EQ(PadKeys(c, Keys{true, false, false, false}, 0), (Keys{true, false, false, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(kButtonA)), (Keys{false, true, false, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(kButtonB) | bit(kButtonPadUp)), Keys{});  // only A jumps
  EXPECT_EQ(PadKeys(c, Keys{}, bit(kButtonPadRight)), (Keys{false, false, true, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(kButtonStart)), Keys{});
  EXPECT_TRUE(PadPressed(c, kPauseAction, bit(kButtonStart)));
  EXPECT_FALSE(PadPressed(c, kRestartAction, ~std::uint32_t(0)));  // no button bound
}

TEST(PadKeys, KeyboardAndPadCombine) {
  const Keys keyboard{true, false, false, true};
  const Keys pad{false, true, false, false};
  EXPECT_EQ(pad::Combine(keyboard, pad), (Keys{true, true, false, true}));
  EXPECT_EQ(pad::Combine(Keys{}, Keys{}), Keys{});
}

}  // namespace
}  // namespace game
