// The player's controls: for each action two keys and a pad button. Keys are
// Qt key codes, with the modifiers for the actions that are menu shortcuts;
// pad buttons are the controller's button numbers. Plain data and rules: the
// window applies them, the Controls dialog edits them.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "level/result.h"

namespace game {

enum Action : int { kWalkLeft, kWalkRight, kJump, kPauseAction, kNewGameAction, kRestartAction, kFullScreenAction,
                    kSoundAction, kActionCount };
inline constexpr int kKeySlots = 2;
inline constexpr int kPadSlot = kKeySlots;  // the slot after the keys
inline constexpr int kSlots = kKeySlots + 1;
inline constexpr int kUnbound = -1;
// The controller buttons that can be bound: A to D-pad right.
inline constexpr int kPadButtons = 15;

struct ActionInfo {
  const char* name;     // in English; ActionName gives it in the language spoken
  const char* setting;  // its group in the settings file
  bool steers;          // held as the frames poll it, no modifiers
};
extern const std::array<ActionInfo, kActionCount> kActionInfo;

// cells[a][0..1]: the keys of action a, cells[a][kPadSlot]: its pad button;
// kUnbound where none.
struct Controls {
  std::array<std::array<int, kSlots>, kActionCount> cells{};
  bool operator==(const Controls&) const = default;
};

Controls DefaultControls();

// An action's name as the dialog and the help show it.
QString ActionName(int action);
// A controller button's name: "A", "Start", "D-pad Up".
QString PadButtonName(int button);

// Where a value is bound: the action and slot, or kUnbound as the action.
struct Place {
  int action = kUnbound;
  int slot = kUnbound;
};
Place FindBinding(const Controls& c, int slot, int value);

// What to do when the value is already bound elsewhere: move the other
// binding to this slot's old value, or refuse.
enum class Clash { kSwap, kRefuse };

// The controls with `value` (or kUnbound, to clear) in the slot. Refused with
// a reason: a value bound elsewhere when asked to refuse, a key the game
// keeps for itself, and any change that leaves no key to walk right or jump.
level::Result<Controls> Bind(const Controls& c, int action, int slot, int value, Clash clash);
// Why the controls cannot be played, or Done.
level::Result<> CheckPlayable(const Controls& c);

}  // namespace game
