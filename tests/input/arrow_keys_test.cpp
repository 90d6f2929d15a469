// The key tracker: which direction each key gives, and the rules of a poll
// (held now or went down since the last poll; each key held on its own).
#include <gtest/gtest.h>

#include "game/input/arrow_keys.h"
#include "support/keys_checks.h"

namespace game {
namespace {

struct KeyCase {
  const char* name;
  int key;
  Keys polled;
};

class EachKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EachKey, GivesItsDirectionWhileHeldAndOnceAfterATap) {
  const KeyCase& c = GetParam();
  ArrowKeys keys;
  EXPECT_EQ(keys.Steers(c.key), c.polled.left || c.polled.up || c.polled.right || c.polled.down);
  keys.Press(c.key);
  EXPECT_EQ(keys.Poll(), c.polled);
  EXPECT_EQ(keys.Poll(), c.polled);  // still held
  keys.Release(c.key);
  EXPECT_EQ(keys.Poll(), Keys{});
  keys.Press(c.key);
  keys.Release(c.key);
  EXPECT_EQ(keys.Poll(), c.polled);  // a tap between two polls
  EXPECT_EQ(keys.Poll(), Keys{});
}

INSTANTIATE_TEST_SUITE_P(Keys, EachKey,
                         ::testing::Values(KeyCase{"Left", key::kLeft, {true, false, false, false}},
                                           KeyCase{"Up", key::kUp, {false, true, false, false}},
                                           KeyCase{"Right", key::kRight, {false, false, true, false}},
                                           KeyCase{"Down", key::kDown, {}},
                                           KeyCase{"A", key::Character('A'), {true, false, false, false}},
                                           KeyCase{"D", key::Character('D'), {false, false, true, false}},
                                           KeyCase{"W", key::Character('W'), {}},
                                           KeyCase{"Space", key::kSpace, {false, true, false, false}},
                                           KeyCase{"S", key::Character('S'), {}}, KeyCase{"P", key::Character('P'), {}},
                                           KeyCase{"Return", key::kReturn, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ArrowKeys, TwoKeysOfOneDirectionAreHeldApart) {
  ArrowKeys keys;
  keys.Press(key::kSpace);
  keys.Press(key::kUp);
  keys.Release(key::kSpace);
  EXPECT_TRUE(keys.Poll().up);  // the Up arrow is still down
  keys.Release(key::kUp);
  EXPECT_FALSE(keys.Poll().up);
}

TEST(ArrowKeys, AllReleasedWhenFocusGoes) {
  ArrowKeys keys;
  keys.Press(key::kLeft);
  keys.Press(key::Character('D'));
  keys.Press(key::kSpace);
  keys.ReleaseAll();
  EXPECT_EQ(keys.Poll(), Keys{});  // not even the presses since the last poll
}

TEST(ArrowKeys, LeftAndRightTogether) {
  ArrowKeys keys;
  keys.Press(key::Character('A'));
  keys.Press(key::kRight);
  EXPECT_EQ(keys.Poll(), (Keys{true, false, true, false}));
}

// Bound again: the new keys steer, the old ones no longer, and nothing held
// before counts.
TEST(ArrowKeys, FollowTheControls) {
  ArrowKeys keys;
  keys.Press(key::kUp);
  Controls c = DefaultControls();
  c.cells[kJump][0] = key::Character('J');
  keys.Bind(c);
  EXPECT_EQ(keys.Poll(), Keys{});
  EXPECT_FALSE(keys.Steers(key::kUp));
  keys.Press(key::kUp);
  EXPECT_EQ(keys.Poll(), Keys{});
  keys.Press(key::Character('J'));
  EXPECT_EQ(keys.Poll(), (Keys{false, true, false, false}));
  EXPECT_TRUE(keys.Steers(key::kSpace));  // the other jump key stays
}

}  // namespace
}  // namespace game
