// Where a level that cannot be finished stops a player: the cell nearest the
// exit that any explored state stood in, and the cells judged to stop him
// there.
#pragma once

#include <utility>
#include <vector>

#include "game/search/exploration.h"

namespace game::search {

struct StuckPlace {
  bool known = false;  // some state stood on a floor
  int col = 0;
  int row = 0;
  std::vector<std::pair<int, int>> blocking;  // (col, row)
};

// Nearest the exit by the cells to it, then furthest right, then highest.
// What stops him is judged from the tiles ahead, towards the exit on the
// right: a wall or ledge within a jump's height in the next columns, or else
// the floor missing in front of him.
StuckPlace FurthestPlace(const Exploration& explored);

}  // namespace game::search
