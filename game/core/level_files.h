// A level file given to the game (on the command line, by Load Level or by a
// script's !load): read, and added to the levels the game can play. Kept
// apart from the core, which reads no file.
#pragma once

#include <optional>
#include <string>

#include "game/core/frame.h"
#include "game/core/world.h"
#include "level/result.h"

namespace game {

// The index of the file's level in r.customLevels; a file that cannot be read
// or decoded adds nothing, and the reason names the file.
level::Result<int> AddLevelFile(Rules& r, const std::string& path);

// Load Level with the file chooser's answer: an answer of at most one
// character is a cancel and gives no command; otherwise the command that
// plays the file's level, or why there is none.
level::Result<std::optional<MenuCommand>> LoadLevelAnswer(Rules& r, const std::string& answer);

}  // namespace game
