// The game's command line: a level file, and for play-testing from the
// editor a start cell and keys to play before the player takes over.
//   brindlemark [--start COL,ROW] [--keys SCRIPT] [LEVEL FILE]
// The options come first; every argument after them, one that starts with
// "-" too, is part of the level path.
#pragma once

#include <optional>
#include <string>

#include "game/core/game.h"
#include "game/core/key_script.h"
#include "level/result.h"

namespace game {

struct Launch {
  std::optional<ChosenStart> start;
  KeyScript keys;  // key entries only
};

struct GameCommandLine {
  std::string levelPath;  // empty: none
  Launch launch;
};

// Or why the options cannot be read.
level::Result<GameCommandLine> ReadGameCommandLine(int argc, const char* const* argv);

// The world the launch asks for on `rules` (the level file already added as
// `custom`, or none): the chosen start, then the keys played on the virtual
// clock that the searches use, so the player is where the search found him.
// Returns the clock's reading after the keys, for the window's clock to go
// on from; a start outside the level is refused with nothing played.
struct LaunchedWorld {
  World world;
  double clock = 0;  // seconds; 0 when no keys were played
};
level::Result<LaunchedWorld> LaunchWorld(Rules& rules, int custom, const Launch& launch);

}  // namespace game
