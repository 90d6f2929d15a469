// The small changes worth trying on a level that cannot be finished or has
// a trap: cheap to list, few, most promising first. None is known to help
// until a search of the changed level says so.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/core/world.h"
#include "game/search/report.h"
#include "level/level_string.h"

namespace game::search {

// Where a player is stopped (towards the exit on the right) or stuck (a
// trap, any way out), and the cells judged to stop him.
struct RepairSite {
  int col = 0;
  int row = 0;
  std::vector<std::pair<int, int>> blocking;  // (col, row)
  bool trap = false;
};

// The tile a step is made of: solid, and nothing more.
inline constexpr std::uint8_t kStepTile = 1;

// Tiles removed, steps added and sprites removed near the site, at most
// kMaxRepairCells cells each; the nearest to the site (and, when stopped,
// ahead of him) first, at most `count`.
std::vector<std::vector<CellChange>> RepairCandidates(const level::Decoded& level, const Rules& rules,
                                                      const RepairSite& site, std::size_t count);

}  // namespace game::search
