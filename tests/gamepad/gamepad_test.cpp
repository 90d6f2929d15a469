// Game controllers, driven through SDL's virtual joystick: the buttons and
// the stick, the dead zone, "held now or went down since the previous poll",
// and controllers plugged in and out.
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

// The stick's lean, then each button pressed by its number, "*" when it went
// down since the previous poll.
std::string Text(const PadPoll& p) {
  std::string s;
  if (p.stick.left) s += 'L';
  if (p.stick.right) s += 'R';
  for (int b = 0; b < 32; ++b)
    if (p.buttons & (1u << b)) s += "[" + std::to_string(b) + ((p.wentDown & (1u << b)) ? "*]" : "]");
  return s.empty() ? "-" : s;
}

class Buttons : public ::testing::TestWithParam<SDL_GameControllerButton> {};

TEST_P(Buttons, HeldCountsAndATapBetweenPollsIsNotLost) {
  const SDL_GameControllerButton button = GetParam();
  const std::string held = "[" + std::to_string(int(button)) + "]";
  const std::string wentDown = "[" + std::to_string(int(button)) + "*]";
  Gamepads pads;
  VirtualPad pad;
  pads.Poll();
  ASSERT_EQ(pads.Connected(), 1);
  pad.Button(button, true);
  EXPECT_EQ(Text(pads.Poll()), wentDown);
  EXPECT_EQ(Text(pads.Poll()), held) << "still held";
  pad.Button(button, false);
  EXPECT_EQ(Text(pads.Poll()), "-");
  pad.Button(button, true);
  pad.Button(button, false);
  EXPECT_EQ(Text(pads.Poll()), wentDown) << "a tap between two polls";
  EXPECT_EQ(Text(pads.Poll()), "-");
}

INSTANTIATE_TEST_SUITE_P(EachKind, Buttons,
                         ::testing::Values(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X,
                                           SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                           SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK));

struct StickCase {
  double x;
  const char* pressed;
};

class Stick : public ::testing::TestWithParam<StickCase> {};

TEST_P(Stick, WalksBeyondTheDeadZoneOnly) {
  Gamepads pads;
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
  Gamepads pads;
  VirtualPad pad;
  pads.Poll();
  pad.StickX(-0.8);
  pad.StickX(0);
  EXPECT_EQ(Text(pads.Poll()), "L");
  EXPECT_EQ(Text(pads.Poll()), "-");
}

TEST(Pads, PluggedInAndOutWhileRunningAndTwoCombine) {
  Gamepads pads;
  EXPECT_EQ(Text(pads.Poll()), "-");
  EXPECT_EQ(pads.Connected(), 0);
  VirtualPad first;
  pads.Poll();
  EXPECT_EQ(pads.Connected(), 1);
  VirtualPad second;
  pads.Poll();
  EXPECT_EQ(pads.Connected(), 2);
  first.StickX(-1);
  second.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Text(pads.Poll()), "L[0*]");
  first.Unplug();  // pulled out leaning left: Left ends
  EXPECT_EQ(Text(pads.Poll()), "[0]");
  EXPECT_EQ(pads.Connected(), 1);
  second.Unplug();
  EXPECT_EQ(Text(pads.Poll()), "-");
  EXPECT_EQ(pads.Connected(), 0);
  VirtualPad again;  // and plugged in again
  again.StickX(1);
  EXPECT_EQ(Text(pads.Poll()), "R");
  EXPECT_EQ(pads.Connected(), 1);
}

}  // namespace
}  // namespace game::pad
