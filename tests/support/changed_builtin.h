// A built-in level with one column of cells changed: a wall across the way,
// or a gap filled, for the searches' tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "level/level_string.h"

namespace testsupport {

// Built-in level `n` with every cell of column `col` set to `value`; empty
// when the level cannot be read or written.
inline std::string BuiltinWithColumn(int n, int col, std::uint8_t value) {
  level::Result<level::Decoded> decoded = level::Decode(game::BuiltinLevel(n), level::Reader::Game);
  if (!decoded.ok()) return {};
  level::Decoded& d = decoded.value();
  for (int row = 0; row < d.height; ++row) d.cells[static_cast<std::size_t>(row * d.width + col)] = value;
  std::vector<level::EditorSprite> sprites{{true, game::kStartCol, game::kStartRow, game::kPlayer}};
  for (const level::Record& r : d.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::Result<std::string> text = level::MakeString({d.width - 1, d.height - 1, d.cells, sprites});
  return text.ok() ? text.value() : std::string();
}

}  // namespace testsupport
