// The game's start-up: its command line (a level file or folder, and for
// play-testing from the editor a start cell and keys to play before the
// player takes over) and the world it starts with.
//   brindlemark [--play-test] [--start COL,ROW] [--keys SCRIPT] [--level N] [LEVEL FILE | FOLDER | PLAY LINK]
// --level N starts a folder at its Nth level, counted from 1.
// The options come first; every argument after them, one that starts with
// "-" too, is part of the level path.
#pragma once

#include <optional>
#include <string>

#include "base/result.h"
#include "game/app/level_sources.h"
#include "game/core/game.h"
#include "game/core/key_script.h"

namespace game {

struct Launch {
  std::optional<ChosenStart> start;
  KeyScript keys;  // key entries only
  bool playTest = false;  // started by the editor: no progress, best time or best run is kept
  int folderLevel = 1;    // the level of a folder to start at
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

// What refused a level file or folder given to the game, or the launch's
// start: the level file, some of a folder's files, the folder, or the
// launch's start and keys. An empty reason: nothing was refused.
struct StartFailure {
  enum Kind { kLevelFile, kFolderFiles, kFolder, kLaunch, kLink } kind = kLevelFile;
  level::Failure failure;
  std::string path;  // the level file, folder or link, named in the box that says it
};

// A level folder given to the game, on the command line or from the menu:
// its levels added to `rules` and named in `sources`, to be played from
// its first level. `problem` says which files were left out, or why the
// folder gives no level at all (then there is no source to play).
struct AddedFolder {
  std::optional<LevelSource> source;
  StartFailure problem;
};
AddedFolder AddFolder(Rules& rules, LevelSources& sources, const std::string& path);

// The world the game starts with: the level file or folder of the command
// line, then the launch's start and keys on it. What was refused is kept for
// the window to show and said in one line on standard error; the game then
// starts as it would without it.
struct GameStart {
  World world;
  StartFailure failure;
  double handOverAt = 0;  // the launch's clock after its keys; 0: none played
};
GameStart StartGame(Rules& rules, LevelSources& sources, const std::string& levelPath, const Launch& launch);

}  // namespace game
