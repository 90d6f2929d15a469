// A level file given to the game (on the command line, by Load Level or by a
// script's !load): read, and added to the levels the game can play. Kept
// apart from the core, which reads no file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "game/core/frame.h"
#include "game/core/world.h"

namespace game {

// The index of the file's level in r.customLevels; a file that cannot be read
// or decoded adds nothing, and the reason names the file.
level::Result<int> AddLevelFile(Rules& r, const std::string& path);

// Load Level with the file chooser's answer: an answer of at most one
// character is a cancel and gives no command; otherwise the command that
// plays the file's level, or why there is none.
level::Result<std::optional<MenuCommand>> LoadLevelAnswer(Rules& r, const std::string& answer);

// A level folder added to the levels the game can play.
struct FolderLevels {
  int folder = kNoFolder;              // index into Rules::folders
  std::vector<std::string> files;      // the path of each of its levels, in play order
  std::vector<std::string> skipped;    // why each file left out was, naming the file
};

// The folder's .lxt files in name order, each added as AddLevelFile adds it;
// a file that cannot be read or decoded is skipped and said in `skipped`.
// A folder that cannot be listed, or that gives no level, adds no folder
// and says why.
level::Result<FolderLevels> AddLevelFolder(Rules& r, const std::string& path);

}  // namespace game
