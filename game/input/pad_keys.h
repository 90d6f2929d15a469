// What a game controller steers, and the keyboard and the pads steering at
// once. The window reads its controllers through SDL and the page through
// the browser; both hand the buttons over in SDL's numbering.
#pragma once

#include <cstdint>

#include "game/core/frame.h"
#include "game/input/bindings.h"

namespace game {

namespace pad {

// The left stick must lean further than this share of its travel to count.
inline constexpr double kDeadZone = 0.3;

// Both at once: pressed on either.
Keys Combine(const Keys& a, const Keys& b);

}  // namespace pad

// The keys the pad gives: the stick walks, and the buttons bound to walking and jumping.
Keys PadKeys(const Controls& c, Keys stick, std::uint32_t buttons);
// Whether the pad button bound to `action` is among `buttons` (bit b: button b).
bool PadPressed(const Controls& c, int action, std::uint32_t buttons);

}  // namespace game
