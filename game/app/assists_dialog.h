// Game > Assists...: the game speed, the jump forgiveness and No hurt.
#pragma once

#include <optional>

#include "game/core/assists.h"

class QWidget;

namespace game {

// The assists the player chose, starting from `now`; none when cancelled.
std::optional<Assists> AskAssists(QWidget* owner, const Assists& now);

}  // namespace game
