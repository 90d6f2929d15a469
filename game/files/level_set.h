// A folder of level files seen as one set: its levels in the order the game
// plays them, each read on its own so one bad file never spoils the rest.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace game {

// The .lxt names of the folder (any case of the extension), in play order:
// byte order of the names, as the game plays a folder.
level::Result<std::vector<std::string>> ListLevelFolder(const std::string& folder);

// The level text of folder/name, or why it cannot be one of the set: a name
// that is not UTF-8, a link that leads out of the folder, a pipe or other
// file that is not regular, a file over 16 MiB, or a text that is no level.
level::Result<std::string> ReadSetLevel(const std::string& folder, const std::string& name);

// The name as UTF-8, each byte of an ill-formed sequence shown as U+FFFD.
std::string ShownName(const std::string& name);

}  // namespace game
