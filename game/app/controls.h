// The rules of changing the player's controls (game/input/bindings.h holds
// them) and their names in the language spoken: the window applies them, the
// Controls dialog edits them.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "base/result.h"
#include "game/input/bindings.h"

namespace game {

struct ActionInfo {
  const char* name;     // in English; ActionName gives it in the language spoken
  const char* setting;  // its group in the settings file
  bool steers;          // held as the frames poll it, no modifiers
};
extern const std::array<ActionInfo, kActionCount> kActionInfo;

// An action's name as the dialog and the help show it.
QString ActionName(int action);
// A controller button's name: "A", "Start", "D-pad Up".
QString PadButtonName(int button);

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
