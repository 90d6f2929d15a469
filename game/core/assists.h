// Assists: what a player may ask of the game to make it kinder. The core
// applies them only when the world carries them, so with none on every frame
// is the game's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace game {

// Frames a jump may be pressed after walking off a floor, or before landing.
inline constexpr int kMostForgiveness = 6;
// The window's clock runs at this share of real time, percent.
inline constexpr int kFullSpeed = 100;
inline constexpr int kSlowestSpeed = 50;
inline constexpr int kSpeedStep = 10;

struct Assists {
  std::uint8_t forgiveness = 0;  // frames, 0 to kMostForgiveness
  bool noHurt = false;           // gremlins and drops cost no life; falling out still does
  // Percent; the core never reads it: the window's clock runs slower, and a
  // replay keeps it to say how the run was played.
  std::uint8_t speed = kFullSpeed;

  bool Any() const { return forgiveness != 0 || noHurt || speed != kFullSpeed; }
  bool operator==(const Assists&) const = default;
};

// "forgiveness=N,speed=P,nohurt", any of the three in any order, each once;
// "" for none. A value out of range or an unknown word is refused with why.
level::Result<Assists> ReadAssists(std::string_view text);
// The same form, the assists that are on only: "" when none is.
std::string AssistsText(const Assists& assists);

}  // namespace game
