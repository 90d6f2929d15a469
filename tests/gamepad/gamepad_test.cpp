// Game controllers, driven through SDL's virtual joystick: the mapping of
// buttons and stick to the keys, the dead zone, "held now or went down since
// the previous poll", Start and Back, and controllers plugged in and out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/gamepad/gamepad.h"

namespace game::pad {
namespace {

// A virtual controller plugged in for the test's life, or until unplugged.
class VirtualPad {
 public:
  VirtualPad() {
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(index);
    EXPECT_NE(stick_, nullptr) << SDL_GetError();
    index_ = SDL_JoystickGetDeviceInstanceID(index);
  }
  ~VirtualPad() { Unplug(); }

  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick_, b, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();  // as the driver would deliver it, before the next poll
  }
  void StickX(double share) {
    SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(share * SDL_JOYSTICK_AXIS_MAX));
    SDL_JoystickUpdate();
  }
  void Unplug() {
    if (!stick_) return;
    SDL_JoystickClose(stick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == index_) SDL_JoystickDetachVirtual(i);
    stick_ = nullptr;
  }

 private:
  SDL_Joystick* stick_ = nullptr;
  SDL_JoystickID index_ = -1;
};

std::string Text(const PadPoll& p) {
  std::string s;
  if (p.keys.left) s += 'L';
  if (p.keys.up) s += 'U';
  if (p.keys.right) s += 'R';
  if (p.keys.down) s += 'D';
  if (p.start) s += 'S';
  if (p.back) s += 'B';
  return s.empty() ? "-" : s;
}

struct ButtonCase {
  const char* name;
  SDL_GameControllerButton button;
  const char* pressed;  // what a poll reports while it is held
};

class Buttons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(Buttons, HeldCountsAndATapBetweenPollsIsNotLost) {
  const ButtonCase& c = GetParam();
  Gamepads pads("test");
  VirtualPad pad;
  pads.Poll();
  ASSERT_EQ(pads.Connected(), 1);
  pad.Button(c.button, true);
  EXPECT_EQ(Text(pads.Poll()), c.pressed);
  const bool edge = c.button == SDL_CONTROLLER_BUTTON_START || c.button == SDL_CONTROLLER_BUTTON_BACK;
  EXPECT_EQ(Text(pads.Poll()), edge ? "-" : c.pressed) << "still held";
  pad.Button(c.button, false);
  EXPECT_EQ(Text(pads.Poll()), "-");
  pad.Button(c.button, true);
  pad.Button(c.button, false);
  EXPECT_EQ(Text(pads.Poll()), c.pressed) << "a tap between two polls";
  EXPECT_EQ(Text(pads.Poll()), "-");
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, Buttons,
    ::testing::Values(ButtonCase{"A", SDL_CONTROLLER_BUTTON_A, "U"}, ButtonCase{"B", SDL_CONTROLLER_BUTTON_B, "U"},
                      ButtonCase{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, "U"},
                      ButtonCase{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, "L"},
                      ButtonCase{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "R"},
                      ButtonCase{"DpadDownDoesNothing", SDL_CONTROLLER_BUTTON_DPAD_DOWN, "-"},
                      ButtonCase{"XDoesNothing", SDL_CONTROLLER_BUTTON_X, "-"},
                      ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, "S"},
                      ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, "B"}),
    [](const ::testing::TestParamInfo<ButtonCase>& c) { return std::string(c.param.name); });

struct StickCase {
  double x;
  const char* pressed;
};

class Stick : public ::testing::TestWithParam<StickCase> {};

TEST_P(Stick, WalksBeyondTheDeadZoneOnly) {
  Gamepads pads("test");
  VirtualPad pad;
  pads.Poll();
  pad.StickX(GetParam().x);
  EXPECT_EQ(Text(pads.Poll()), GetParam().pressed) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(DeadZone, Stick,
                         ::testing::Values(StickCase{0, "-"}, StickCase{0.25, "-"}, StickCase{-0.29, "-"},
                                           StickCase{0.32, "R"}, StickCase{-0.32, "L"}, StickCase{1, "R"},
                                           StickCase{-1, "L"}));

TEST(Stick, AFlickBetweenPollsIsNotLost) {
  Gamepads pads("test");
  VirtualPad pad;
  pads.Poll();
  pad.StickX(-0.8);
  pad.StickX(0);
  EXPECT_EQ(Text(pads.Poll()), "L");
  EXPECT_EQ(Text(pads.Poll()), "-");
}

TEST(Pads, PluggedInAndOutWhileRunningAndTwoCombine) {
  Gamepads pads("test");
  EXPECT_EQ(Text(pads.Poll()), "-");
  EXPECT_EQ(pads.Connected(), 0);
  VirtualPad first;
  pads.Poll();
  EXPECT_EQ(pads.Connected(), 1);
  VirtualPad second;
  pads.Poll();
  EXPECT_EQ(pads.Connected(), 2);
  first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  second.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Text(pads.Poll()), "LU");
  first.Unplug();  // pulled out with Left held: Left ends
  EXPECT_EQ(Text(pads.Poll()), "U");
  EXPECT_EQ(pads.Connected(), 1);
  second.Unplug();
  EXPECT_EQ(Text(pads.Poll()), "-");
  EXPECT_EQ(pads.Connected(), 0);
  VirtualPad again;  // and plugged in again
  again.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(Text(pads.Poll()), "R");
  EXPECT_EQ(pads.Connected(), 1);
}

TEST(Pads, KeyboardAndPadCombine) {
  const Keys keyboard{true, false, false, false};
  const Keys pad{false, true, false, false};
  const Keys both = Combine(keyboard, pad);
  EXPECT_TRUE(both.left && both.up && !both.right && !both.down);
}

}  // namespace
}  // namespace game::pad
