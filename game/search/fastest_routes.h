// The route of fewest frames through an exploration's graph, found again and
// again as the forgiving route's sweep leaves choices out: a breadth-first
// search that starts again only from the depth the choices left out change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/route_player.h"

namespace game::search {

using Edge = std::size_t;  // a choice from a state
inline Edge EdgeOf(std::int32_t node, std::uint8_t choice) {
  return static_cast<Edge>(node) * kChoices.size() + choice;
}

class FastestRoutes {
 public:
  explicit FastestRoutes(const Exploration& explored);

  void LeaveOut(Edge e);

  // The fewest frames' route through the choices not left out, ties to the
  // route a breadth-first search in choice order meets first; empty when
  // none.
  std::vector<Hop> Fastest();

 private:
  static constexpr std::int32_t kUnreached = -2;
  static constexpr std::int32_t kClean = std::numeric_limits<std::int32_t>::max();
  void Rewind(std::int32_t depth);
  void Search();

  const Exploration& explored_;
  std::vector<bool> out_;
  std::vector<bool> finishing_;         // per choice: it finishes the level
  std::vector<std::uint8_t> finishes_;  // per state: its finishing choices not left out
  std::vector<std::int32_t> parent_;
  std::vector<std::uint8_t> via_;
  std::vector<std::int32_t> depth_;
  std::vector<std::int32_t> queue_;  // the states reached, in the order reached
  std::size_t expanded_ = 0;         // of queue_
  std::int32_t deepest_ = kClean;    // the least depth of a state reached that finishes
  std::int32_t changed_ = kClean;    // the least depth whose state lost a choice that counts
};

}  // namespace game::search
