// The open list of the best-first searches: the states still to expand,
// the most promising first, each with a snapshot of the game in a pool of
// reused slots. When the snapshots would pass their share of the memory
// bound, the least promising half is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

  // Holds at most `mostBytes` of snapshots of `snapshotBytes` each, and at
  // least one.
  OpenList(std::size_t mostBytes, std::size_t snapshotBytes);

  bool empty() const { return open_.empty(); }
  std::size_t size() const { return open_.size(); }
  // Queues `node` with a snapshot of `game`; true when that dropped the
  // least promising half.
  bool Push(StartedGame& game, std::int32_t node, double priority);
  // The same with a snapshot already taken: its room is swapped for a free
  // slot's, so nothing is copied.
  bool Push(Snapshot& snapshot, std::int32_t node, double priority);
  Entry PopBest();
  // Valid until the next Push, which may grow the pool.
  const Snapshot& SnapshotOf(const Entry& e) const { return pool_[e.slot]; }
  // Gives the entry's snapshot slot back once it is expanded.
  void Release(const Entry& e) { free_.push_back(e.slot); }
  // What the pool and the list hold.
  std::size_t Bytes() const;
  // Lets go of every snapshot.
  void Clear();

 private:
  std::uint32_t FreeSlot();
  bool Queue(std::int32_t node, double priority, std::uint32_t slot);
  void DropWorstHalf();

  std::size_t mostOpen_ = 1;
  std::size_t snapshotBytes_ = 0;
  std::vector<Snapshot> pool_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> open_;
  std::int64_t order_ = 0;
};

}  // namespace game::search
