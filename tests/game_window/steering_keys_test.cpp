// The key tracker: which direction each key gives, and the rules of a poll
// (held now or went down since the last poll; each key held on its own).
#include <gtest/gtest.h>

#include <Qt>

#include "game/app/arrow_keys.h"

namespace game {

// Found by the checks through the type's own namespace.
bool operator==(const Keys& a, const Keys& b) {
  return a.left == b.left && a.up == b.up && a.right == b.right && a.down == b.down;
}
std::ostream& operator<<(std::ostream& out, const Keys& k) {
  return out << "{left " << k.left << ", up " << k.up << ", right " << k.right << ", down " << k.down << "}";
}

namespace {

struct KeyCase {
  const char* name;
  int qtKey;
  Keys polled;
};

class EachKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EachKey, GivesItsDirectionWhileHeldAndOnceAfterATap) {
  const KeyCase& c = GetParam();
  ArrowKeys keys;
  EXPECT_EQ(keys.Steers(c.qtKey), c.polled.left || c.polled.up || c.polled.right || c.polled.down);
  keys.Press(c.qtKey);
  EXPECT_EQ(keys.Poll(), c.polled);
  EXPECT_EQ(keys.Poll(), c.polled);  // still held
  keys.Release(c.qtKey);
  EXPECT_EQ(keys.Poll(), Keys{});
  keys.Press(c.qtKey);
  keys.Release(c.qtKey);
  EXPECT_EQ(keys.Poll(), c.polled);  // a tap between two polls
  EXPECT_EQ(keys.Poll(), Keys{});
}

INSTANTIATE_TEST_SUITE_P(Keys, EachKey,
                         ::testing::Values(KeyCase{"Left", Qt::Key_Left, {true, false, false, false}},
                                           KeyCase{"Up", Qt::Key_Up, {false, true, false, false}},
                                           KeyCase{"Right", Qt::Key_Right, {false, false, true, false}},
                                           KeyCase{"Down", Qt::Key_Down, {}},
                                           KeyCase{"A", Qt::Key_A, {true, false, false, false}},
                                           KeyCase{"D", Qt::Key_D, {false, false, true, false}},
                                           KeyCase{"W", Qt::Key_W, {}},
                                           KeyCase{"Space", Qt::Key_Space, {false, true, false, false}},
                                           KeyCase{"S", Qt::Key_S, {}}, KeyCase{"P", Qt::Key_P, {}},
                                           KeyCase{"Return", Qt::Key_Return, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ArrowKeys, TwoKeysOfOneDirectionAreHeldApart) {
  ArrowKeys keys;
  keys.Press(Qt::Key_Space);
  keys.Press(Qt::Key_Up);
  keys.Release(Qt::Key_Space);
  EXPECT_TRUE(keys.Poll().up);  // the Up arrow is still down
  keys.Release(Qt::Key_Up);
  EXPECT_FALSE(keys.Poll().up);
}

TEST(ArrowKeys, AllReleasedWhenFocusGoes) {
  ArrowKeys keys;
  keys.Press(Qt::Key_Left);
  keys.Press(Qt::Key_D);
  keys.Press(Qt::Key_Space);
  keys.ReleaseAll();
  EXPECT_EQ(keys.Poll(), Keys{});  // not even the presses since the last poll
}

TEST(ArrowKeys, LeftAndRightTogether) {
  ArrowKeys keys;
  keys.Press(Qt::Key_A);
  keys.Press(Qt::Key_Right);
  EXPECT_EQ(keys.Poll(), (Keys{true, false, true, false}));
}

// Bound again: the new keys steer, the old ones no longer, and nothing held
// before counts.
TEST(ArrowKeys, FollowTheControls) {
  ArrowKeys keys;
  keys.Press(Qt::Key_Up);
  const level::Result<Controls> bound = Bind(DefaultControls(), kJump, 0, Qt::Key_J, Clash::kRefuse);
  ASSERT_TRUE(bound.ok()) << bound.reason();
  keys.Bind(bound.value());
  EXPECT_EQ(keys.Poll(), Keys{});
  EXPECT_FALSE(keys.Steers(Qt::Key_Up));
  keys.Press(Qt::Key_Up);
  EXPECT_EQ(keys.Poll(), Keys{});
  keys.Press(Qt::Key_J);
  EXPECT_EQ(keys.Poll(), (Keys{false, true, false, false}));
  EXPECT_TRUE(keys.Steers(Qt::Key_Space));  // the other jump key stays
}

TEST(PadKeys, TheStickWalksAndTheBoundButtonsSteer) {
  const Controls c = DefaultControls();
  const auto bit = [](int b) { return std::uint32_t(1) << b; };
  EXPECT_EQ(PadKeys(c, Keys{true, false, false, false}, 0), (Keys{true, false, false, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(c.cells[kJump][kPadSlot])), (Keys{false, true, false, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(c.cells[kWalkRight][kPadSlot])), (Keys{false, false, true, false}));
  EXPECT_EQ(PadKeys(c, Keys{}, bit(c.cells[kPauseAction][kPadSlot])), Keys{});
  EXPECT_TRUE(PadPressed(c, kPauseAction, bit(c.cells[kPauseAction][kPadSlot])));
  EXPECT_FALSE(PadPressed(c, kRestartAction, ~std::uint32_t(0)));  // no button bound
}

}  // namespace
}  // namespace game
