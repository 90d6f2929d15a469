// A start of the player's own choosing, for play-testing a level from any
// cell: read from "COL,ROW", checked against the level a game begins on.
#pragma once

#include <string_view>

#include "base/result.h"
#include "game/core/world.h"

namespace game {

// "COL,ROW": two whole numbers, 0 or more, and nothing else.
level::Result<ChosenStart> ReadStartCell(std::string_view text);

// Makes `cell` the start of the level NewWorld(r, level, custom) begins on;
// a cell outside that level changes nothing and says why.
level::Result<> ChooseStart(Rules& r, int level, int custom, ChosenStart cell);

// Where the player starts the level w is on.
ChosenStart StartOf(const World& w, const Rules& r);

}  // namespace game
