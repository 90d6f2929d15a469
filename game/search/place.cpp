/*
 * Picks, among explored nodes that stand and are free, the one with the smallest exit distance,
 * breaking ties by larger column, then smaller row. It then looks for solid cells up to kAhead
 * columns to the right, from kJumpRows above his row down to it. Only when none are found does it
 * list the empty floor cells one row below, going right until solid floor, kGapReach columns or
 * the map edge.
 */
#include "game/search/place.h"

#include <tuple>

#include "game/core/game.h"

namespace game::search {

namespace {

constexpr int kAhead = 3;     // columns ahead a wall or ledge is looked for
constexpr int kJumpRows = 3;  // rows above his feet a jump clears
constexpr int kGapReach = 8;  // columns of missing floor named at most

// Cells off the map, and values at or past kTileValues, count as not solid.
bool Solid(const World& g, const Rules& r, int col, int row) {
  if (col < 0 || row < 0 || col > g.mapMaxCol || row > g.mapMaxRow) return false;
  const std::uint8_t cell = g.Cell(col, row);
  return cell < kTileValues && (r.tileDefs[cell].flags & kSolid) != 0;
}

}  // namespace

StuckPlace FurthestPlace(const Exploration& explored) {
  StuckPlace place;
  const ExitDistance& distance = explored.distance();
  std::tuple<double, int, int> best;
  for (const Node& n : explored.nodes()) {
    if (!n.stands || !n.free) continue;
    const std::tuple<double, int, int> rank{distance.AtCell(n.col, n.row), -n.col, n.row};
    // The first qualifying node is always taken; on a full tie, the earlier node stays.
    if (place.known && !(rank < best)) continue;
    best = rank;
    place.known = true;
    place.col = n.col;
    place.row = n.row;
  }
  if (!place.known) return place;
  const World& g = explored.started().g;
  const Rules& r = explored.started().rules;
  // Standing at column 5, row 10, it checks columns 6 to 8 over rows 7 to 10.
  for (int c = place.col + 1; c <= place.col + kAhead; ++c)
    for (int row = place.row - kJumpRows; row <= place.row; ++row)
      if (Solid(g, r, c, row)) place.blocking.emplace_back(c, row);
  for (int c = place.col + 1; place.blocking.empty() && c <= place.col + kGapReach && c <= g.mapMaxCol; ++c) {
    if (Solid(g, r, c, place.row + 1)) break;
    place.blocking.emplace_back(c, place.row + 1);
  }
  return place;
}

}  // namespace game::search
