// A built-in level with a block of cells changed: a wall across the way, or
// a gap widened, for the searches' tests and benchmarks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "level/level_string.h"

namespace testsupport {

// Columns col0 to col1 and rows row0 to row1, both ends in; rows past the
// level's last stop there.
struct CellBlock {
  int col0 = 0;
  int col1 = 0;
  int row0 = 0;
  int row1 = 1 << 20;
};

// Built-in level `n` with every cell of `block` set to `value`; empty when
// the level cannot be read or written.
inline std::string BuiltinWithCells(int n, const CellBlock& block, std::uint8_t value) {
  level::Result<level::Decoded> decoded = level::Decode(game::BuiltinLevel(n), level::Reader::Game);
  if (!decoded.ok()) return {};
  level::Decoded& d = decoded.value();
  for (int row = block.row0; row <= std::min(block.row1, d.height - 1); ++row)
    for (int col = block.col0; col <= block.col1; ++col)
      d.cells[static_cast<std::size_t>(row * d.width + col)] = value;
  std::vector<level::EditorSprite> sprites{{true, game::kStartCol, game::kStartRow, game::kPlayer}};
  for (const level::Record& r : d.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::Result<std::string> text = level::MakeString({d.width - 1, d.height - 1, d.cells, sprites});
  return text.ok() ? text.value() : std::string();
}

// The same with one whole column set: a wall from top to bottom.
inline std::string BuiltinWithColumn(int n, int col, std::uint8_t value) {
  return BuiltinWithCells(n, {col, col}, value);
}

}  // namespace testsupport
