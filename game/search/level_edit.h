// A level string with a few cells changed: what a repair's search plays and
// what a designer gets when he applies it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/search/report.h"
#include "level/level_string.h"
#include "base/result.h"

namespace game {

// The level text a search start plays: its custom level, or else its
// built-in level.
std::string LevelTextOf(const SearchStart& start);

// `text` with `changes` made, read and written as the game reads levels. A
// sprite removal takes away the first sprite recorded on that cell; a change
// outside the grid, or a removal where no sprite stands, is refused.
level::Result<std::string> ChangedLevel(std::string_view text, const std::vector<CellChange>& changes);

// The same on a level already decoded.
level::Result<level::Decoded> ChangedLevel(level::Decoded decoded, const std::vector<CellChange>& changes);

// The level string of a decoded level, as the editor's writer makes it.
level::Result<std::string> LevelString(const level::Decoded& decoded);

}  // namespace game
