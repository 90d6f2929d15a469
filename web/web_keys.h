// The page's keys and gamepads in the desktop's terms, so the page steers by
// the same controls (game/input): a KeyboardEvent.code becomes the number
// the desktop gives that key, and a gamepad of the browser's standard layout
// gives SDL's button numbers and the left stick's lean.
#pragma once

#include <cstdint>

#include "game/core/frame.h"

namespace web {

// The key's number, or game::kUnbound for a key no control can use.
int KeyOf(const char* code);
// The key with the modifiers held, as the controls keep a menu shortcut.
int WithModifiers(int key, bool ctrl, bool alt, bool shift, bool meta);

// The buttons held, bit b for SDL's button b.
std::uint32_t PadButtons(const int* buttons, int count);
// The left stick's lean beyond the dead zone.
game::Keys StickKeys(const double* axes, int count);

}  // namespace web
