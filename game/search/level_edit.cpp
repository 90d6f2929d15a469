/*
 * Rewrites a level's text with cells set or sprites removed. The text is decoded as the game reads
 * it, each change is applied in turn to the decoded grid or sprite records, and the result is
 * written back through the editor's writer. The first change that fails ends the edit, and only
 * the failure comes back.
 */
#include "game/search/level_edit.h"

#include <algorithm>
#include <cstddef>

#include "game/core/levels.h"

namespace game {

std::string LevelTextOf(const SearchStart& start) {
  return start.customLevel.empty() ? BuiltinLevel(start.builtin) : start.customLevel;
}

level::Result<level::Decoded> ChangedLevel(level::Decoded decoded, const std::vector<CellChange>& changes) {
  for (const CellChange& change : changes) {
    // Both kinds of change need the cell inside the grid, so a removal on an outside cell fails
    // here rather than at the sprite search below.
    if (!decoded.Cell(change.col, change.row)) return level::Fail("a repair's cell lies outside the level");
    if (!change.removesSprite) {
      // Cells are stored row by row: with width 10, column 3 of row 2 is index 23.
      decoded.cells[static_cast<std::size_t>(change.row) * static_cast<std::size_t>(decoded.width) +
                    static_cast<std::size_t>(change.col)] = change.value;
      continue;
    }
    // Only the first record on the cell goes; a second sprite on it needs a second change.
    const auto on = std::find_if(decoded.records.begin(), decoded.records.end(), [&](const level::Record& r) {
      return r.x == change.col && r.y == change.row;
    });
    if (on == decoded.records.end()) return level::Fail("no sprite stands on a repair's cell");
    decoded.records.erase(on);
  }
  return decoded;
}

level::Result<std::string> LevelString(const level::Decoded& decoded) {
  // Slot 0 is the player's marker, which the writer never writes.
  std::vector<level::EditorSprite> sprites(decoded.records.size() + 1);
  for (std::size_t i = 0; i < decoded.records.size(); ++i) {
    const level::Record& r = decoded.records[i];
    // Each record moves up one slot to leave slot 0 free, and is written as a present sprite at
    // its cell in float coordinates.
    sprites[i + 1] = {true, float(r.x), float(r.y), r.def};
  }
  // The view takes the largest column and row index, one less than the width and height.
  const level::DocumentView view{decoded.width - 1, decoded.height - 1, decoded.cells, sprites};
  return level::WriteString(view);
}

level::Result<std::string> ChangedLevel(std::string_view text, const std::vector<CellChange>& changes) {
  level::Result<level::Decoded> decoded = level::Decode(text, level::Reader::Game);
  if (!decoded.ok()) return decoded.failure();
  level::Result<level::Decoded> changed = ChangedLevel(std::move(decoded.value()), changes);
  if (!changed.ok()) return changed.failure();
  return LevelString(changed.value());
}

}  // namespace game
