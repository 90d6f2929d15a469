// The page's keys and gamepads in the desktop's terms: each KeyboardEvent.code
// the default controls use gives the desktop's key, so the page steers and
// runs its controls as the desktop does; a standard-layout gamepad gives
// SDL's buttons, so A jumps and Start pauses.
#include <gtest/gtest.h>

#include <string>

#include "game/input/pad_keys.h"
#include "support/keys_checks.h"
#include "web/web_keys.h"

namespace game {
namespace {

struct CodeCase {
  const char* code;
  bool ctrl;
  bool alt;
  int action;  // kUnbound: none
};

class EachCode : public ::testing::TestWithParam<CodeCase> {};

// The action a key press runs or steers with the default controls.
TEST_P(EachCode, RunsTheDesktopsDefaultControl) {
  const CodeCase& c = GetParam();
  const int key = web::KeyOf(c.code);
  const Place found = FindBinding(DefaultControls(), 0, web::WithModifiers(key, c.ctrl, c.alt, false, false));
  EXPECT_EQ(found.action, c.action) << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EachCode,
    ::testing::Values(CodeCase{"ArrowLeft", false, false, kWalkLeft}, CodeCase{"KeyA", false, false, kWalkLeft},
                      CodeCase{"ArrowRight", false, false, kWalkRight}, CodeCase{"KeyD", false, false, kWalkRight},
                      CodeCase{"ArrowUp", false, false, kJump}, CodeCase{"Space", false, false, kJump},
                      CodeCase{"KeyW", false, false, kUnbound}, CodeCase{"ArrowDown", false, false, kUnbound},
                      CodeCase{"KeyP", false, false, kPauseAction}, CodeCase{"F2", false, false, kNewGameAction},
                      CodeCase{"KeyR", true, false, kRestartAction}, CodeCase{"KeyR", false, false, kUnbound},
                      CodeCase{"F11", false, false, kFullScreenAction},
                      CodeCase{"Enter", false, true, kFullScreenAction}, CodeCase{"Enter", false, false, kUnbound},
                      CodeCase{"KeyM", false, false, kSoundAction}, CodeCase{"KeyP", true, false, kUnbound},
                      CodeCase{"Digit2", false, false, kUnbound}, CodeCase{"F13", false, false, kUnbound},
                      CodeCase{"ShiftLeft", false, false, kUnbound}, CodeCase{"Key", false, false, kUnbound}),
    [](const auto& param) {
      return std::string(param.param.code) + (param.param.ctrl ? "_ctrl" : "") + (param.param.alt ? "_alt" : "");
    });

TEST(WebKeys, CodesGiveTheDesktopsKeys) {
  EXPECT_EQ(web::KeyOf("KeyZ"), key::Character('Z'));
  EXPECT_EQ(web::KeyOf("Digit0"), key::Character('0'));
  EXPECT_EQ(web::KeyOf("F1"), key::F(1));
  EXPECT_EQ(web::KeyOf("F12"), key::F(12));
  EXPECT_EQ(web::KeyOf("Escape"), key::kEscape);
  EXPECT_EQ(web::KeyOf("NumpadEnter"), key::kEnter);
  EXPECT_EQ(web::KeyOf("F1x"), kUnbound);
  EXPECT_EQ(web::KeyOf(""), kUnbound);
}

// Buttons of the browser's standard layout as SDL numbers them.
struct PadCase {
  const char* name;
  double x;
  int button;  // the standard layout's; -1: none
  Keys steers;
  int action;  // what the button runs with the default controls; kUnbound: none
};

class EachButton : public ::testing::TestWithParam<PadCase> {};

TEST_P(EachButton, SteersAndRunsAsOnTheDesktop) {
  const PadCase& c = GetParam();
  const double axes[2] = {c.x, 0.9};  // the stick pulled down: nothing crouches
  int buttons[17] = {};
  if (c.button >= 0) buttons[c.button] = 1;
  const Controls controls = DefaultControls();
  const std::uint32_t held = web::PadButtons(buttons, 17);
  EXPECT_EQ(PadKeys(controls, web::StickKeys(axes, 2), held), c.steers);
  for (int action = kPauseAction; action < kActionCount; ++action)
    EXPECT_EQ(PadPressed(controls, action, held), action == c.action) << action;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EachButton,
    ::testing::Values(PadCase{"still", 0, -1, {}, kUnbound}, PadCase{"inside_the_dead_zone", -0.3, -1, {}, kUnbound},
                      PadCase{"stick_left", -0.31, -1, {true, false, false, false}, kUnbound},
                      PadCase{"stick_right", 0.8, -1, {false, false, true, false}, kUnbound},
                      PadCase{"a_jumps", 0, 0, {false, true, false, false}, kUnbound},
                      PadCase{"b_does_nothing", 0, 1, {}, kUnbound},
                      PadCase{"pad_up_does_nothing", 0, 12, {}, kUnbound},
                      PadCase{"pad_left", 0, 14, {true, false, false, false}, kUnbound},
                      PadCase{"pad_right", 0, 15, {false, false, true, false}, kUnbound},
                      PadCase{"start_pauses", 0, 9, {}, kPauseAction},
                      PadCase{"back_starts_a_new_game", 0, 8, {}, kNewGameAction},
                      PadCase{"guide_does_nothing", 0, 16, {}, kUnbound}),
    [](const testing::TestParamInfo<PadCase>& p) { return std::string(p.param.name); });

TEST(PadButtons, FewAxesAndButtonsReadNothingPast) {
  const double axes[1] = {-1};
  const int buttons[1] = {1};
  EXPECT_EQ(web::PadButtons(buttons, 1), 1u << kButtonA);
  EXPECT_EQ(web::StickKeys(axes, 1), (Keys{true, false, false, false}));
  EXPECT_EQ(web::PadButtons(nullptr, 0), 0u);
  EXPECT_EQ(web::StickKeys(nullptr, 0), Keys{});
}

}  // namespace
}  // namespace game
