// The page's steering: a tap between two polls is not lost, each key is held
// on its own, losing the focus lets go, and a gamepad walks and jumps as on
// the desktop.
#include <gtest/gtest.h>

#include "web/web_keys.h"

namespace {

bool Same(const game::Keys& a, const game::Keys& b) {
  return a.left == b.left && a.up == b.up && a.right == b.right && a.down == b.down;
}

TEST(WebKeys, TapBetweenPollsCountsOnce) {
  web::WebKeys keys;
  keys.Press("ArrowRight");
  keys.Release("ArrowRight");
  EXPECT_TRUE(Same(keys.Poll(), {false, false, true, false}));
  EXPECT_TRUE(Same(keys.Poll(), {}));
}

TEST(WebKeys, EachKeyIsHeldOnItsOwn) {
  web::WebKeys keys;
  keys.Press("KeyW");
  keys.Press("Space");
  keys.Release("KeyW");
  keys.Poll();
  EXPECT_TRUE(Same(keys.Poll(), {false, true, false, false}));  // Space still up
  keys.Release("Space");
  EXPECT_TRUE(Same(keys.Poll(), {}));
}

// As on the desktop: the releases go elsewhere, so nothing counts as held
// or as gone down.
TEST(WebKeys, LosingTheFocusLetsGoOfEverything) {
  web::WebKeys keys;
  keys.Press("KeyA");
  keys.Press("ArrowUp");
  keys.ReleaseAll();
  EXPECT_TRUE(Same(keys.Poll(), {}));
}

TEST(WebKeys, OtherKeysSteerNothing) {
  web::WebKeys keys;
  EXPECT_FALSE(web::Steers("KeyP"));
  EXPECT_TRUE(web::Steers("ArrowDown"));
  keys.Press("KeyP");
  EXPECT_TRUE(Same(keys.Poll(), {}));
}

struct PadCase {
  const char* name;
  double x;
  int button;  // -1: none
  game::Keys keys;
};

class PadKeys : public testing::TestWithParam<PadCase> {};

TEST_P(PadKeys, StandardLayout) {
  const PadCase c = GetParam();
  const double axes[2] = {c.x, 0.9};  // the stick pulled down: nothing crouches
  int buttons[17] = {};
  if (c.button >= 0) buttons[c.button] = 1;
  EXPECT_TRUE(Same(web::PadKeys(axes, 2, buttons, 17), c.keys));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PadKeys,
    testing::Values(PadCase{"still", 0, -1, {}}, PadCase{"inside_the_dead_zone", -0.3, -1, {}},
                    PadCase{"stick_left", -0.31, -1, {true, false, false, false}},
                    PadCase{"stick_right", 0.8, -1, {false, false, true, false}},
                    PadCase{"a_jumps", 0, 0, {false, true, false, false}},
                    PadCase{"b_jumps", 0, 1, {false, true, false, false}},
                    PadCase{"pad_up_jumps", 0, 12, {false, true, false, false}},
                    PadCase{"pad_left", 0, 14, {true, false, false, false}},
                    PadCase{"pad_right", 0, 15, {false, false, true, false}}),
    [](const testing::TestParamInfo<PadCase>& p) { return std::string(p.param.name); });

TEST(PadKeysEdge, FewAxesAndButtonsReadNothingPast) {
  const double axes[1] = {-1};
  const int buttons[1] = {0};
  EXPECT_TRUE(Same(web::PadKeys(axes, 1, buttons, 1), {true, false, false, false}));
  EXPECT_TRUE(Same(web::PadKeys(nullptr, 0, nullptr, 0), {}));
}

}  // namespace
