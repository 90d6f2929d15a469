// The open list of the best-first searches: the states still to expand,
// the most promising first, each with a snapshot of the game in a pool of
// reused slots. When the snapshots would take too much memory, the least
// promising half is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/world.h"
#include "game/search/search.h"

namespace game::search {

class OpenList {
 public:
  struct Entry {
    double priority;     // lowest first
    std::int64_t order;  // earlier first among equals
    std::int32_t node;
    std::uint32_t slot;  // its snapshot
    bool operator>(const Entry& o) const { return priority != o.priority ? priority > o.priority : order > o.order; }
  };

  // Sizes the pool for the level `g` plays.
  explicit OpenList(const World& g);

  bool empty() const { return open_.empty(); }
  // Queues `node` with a snapshot of `game`; true when that dropped the
  // least promising half.
  bool Push(StartedGame& game, std::int32_t node, double priority);
  Entry PopBest();
  // Valid until the next Push, which may grow the pool.
  const Snapshot& SnapshotOf(const Entry& e) const { return pool_[e.slot]; }
  // Gives the entry's snapshot slot back once it is expanded.
  void Release(const Entry& e) { free_.push_back(e.slot); }

 private:
  void DropWorstHalf();

  std::size_t mostOpen_ = 0;
  std::vector<Snapshot> pool_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> open_;
  std::int64_t order_ = 0;
};

}  // namespace game::search
