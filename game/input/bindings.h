// The player's controls as plain data: for each action two keys and a pad
// button, and the defaults the game starts with, on the desktop and in the
// page alike. Keys are the numbers Qt gives them (what the settings file
// keeps), with the modifiers added for the actions that are menu shortcuts;
// pad buttons are the controller's button numbers.
#pragma once

#include <array>

namespace game {

namespace key {
inline constexpr int kSpace = 0x20;
inline constexpr int kEscape = 0x01000000;
inline constexpr int kReturn = 0x01000004;
inline constexpr int kEnter = 0x01000005;  // on the keypad
inline constexpr int kLeft = 0x01000012;
inline constexpr int kUp = 0x01000013;
inline constexpr int kRight = 0x01000014;
inline constexpr int kDown = 0x01000015;
inline constexpr int kF1 = 0x01000030;
inline constexpr int kShift = 0x02000000;
inline constexpr int kControl = 0x04000000;
inline constexpr int kAlt = 0x08000000;
inline constexpr int kMeta = 0x10000000;
// A letter or digit key is its capital character.
constexpr int Character(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int F(int n) { return kF1 + n - 1; }
}  // namespace key

// The controller's buttons, in SDL's game-controller numbering.
enum PadButton : int { kButtonA, kButtonB, kButtonX, kButtonY, kButtonBack, kButtonGuide, kButtonStart,
                       kButtonLeftStick, kButtonRightStick, kButtonLeftShoulder, kButtonRightShoulder,
                       kButtonPadUp, kButtonPadDown, kButtonPadLeft, kButtonPadRight, kPadButtons };

enum Action : int { kWalkLeft, kWalkRight, kJump, kPauseAction, kNewGameAction, kRestartAction, kFullScreenAction,
                    kSoundAction, kActionCount };
inline constexpr int kKeySlots = 2;
inline constexpr int kPadSlot = kKeySlots;  // the slot after the keys
inline constexpr int kSlots = kKeySlots + 1;
inline constexpr int kUnbound = -1;

// cells[a][0..1]: the keys of action a, cells[a][kPadSlot]: its pad button;
// kUnbound where none.
struct Controls {
  std::array<std::array<int, kSlots>, kActionCount> cells{};
  bool operator==(const Controls&) const = default;
};

Controls DefaultControls();

// Where a value is bound: the action and slot, or kUnbound as the action.
struct Place {
  int action = kUnbound;
  int slot = kUnbound;
};
// Keys are looked for among the key slots, pad buttons in the pad slot;
// kUnbound is found nowhere.
Place FindBinding(const Controls& c, int slot, int value);

}  // namespace game
