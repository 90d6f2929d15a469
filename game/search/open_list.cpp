/*
 * Keeps waiting search states in a min-heap ordered by priority, then by push order, each entry
 * naming a pooled snapshot slot. Push fills a slot, by saving the game or by swapping, and Queue
 * heaps the entry. PopBest hands out the lowest, and the caller's Release returns its slot to the
 * free list. When the heap passes the entry bound set from the byte budget, the worse half is
 * dropped and their slots are emptied and freed.
 */
#include "game/search/open_list.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace game::search {

// With mostBytes 1000 and snapshotBytes 300, the bound is 3 entries. A zero snapshot size divides
// by 1, and a budget smaller than one snapshot still allows 1 entry.
OpenList::OpenList(std::size_t mostBytes, std::size_t snapshotBytes)
    : mostOpen_(std::max<std::size_t>(1, mostBytes / std::max<std::size_t>(1, snapshotBytes))),
      snapshotBytes_(snapshotBytes) {}

std::uint32_t OpenList::FreeSlot() {
  if (free_.empty()) {
    pool_.emplace_back();
    return static_cast<std::uint32_t>(pool_.size() - 1);
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

bool OpenList::Push(StartedGame& game, std::int32_t node, double priority) {
  const std::uint32_t slot = FreeSlot();
  SaveSnapshot(game, pool_[slot]);
  return Queue(node, priority, slot);
}

bool OpenList::Push(Snapshot& snapshot, std::int32_t node, double priority) {
  const std::uint32_t slot = FreeSlot();
  std::swap(pool_[slot], snapshot);
  return Queue(node, priority, slot);
}

bool OpenList::Queue(std::int32_t node, double priority, std::uint32_t slot) {
  open_.push_back({priority, order_++, node, slot});
  std::push_heap(open_.begin(), open_.end(), std::greater<>());
  if (open_.size() <= mostOpen_) return false;
  DropWorstHalf();
  return true;
}

OpenList::Entry OpenList::PopBest() {
  std::pop_heap(open_.begin(), open_.end(), std::greater<>());
  const Entry best = open_.back();
  open_.pop_back();
  return best;
}

// Released slots still count here, since only Clear shrinks the pool.
std::size_t OpenList::Bytes() const {
  return pool_.size() * snapshotBytes_ + open_.capacity() * sizeof(Entry) + free_.capacity() * sizeof(std::uint32_t);
}

void OpenList::Clear() {
  pool_ = {};
  free_ = {};
  open_ = {};
}

void OpenList::DropWorstHalf() {
  // Sorting puts the best entries first, so the second half holds the worse ones.
  std::sort(open_.begin(), open_.end(), [](const Entry& a, const Entry& b) { return b > a; });
  // The dropped snapshots' room is let go: the pool must not keep it.
  for (std::size_t i = (open_.size() + 1) / 2; i < open_.size(); ++i) {
    pool_[open_[i].slot] = Snapshot{};
    free_.push_back(open_[i].slot);
  }
  open_.resize((open_.size() + 1) / 2);
  std::make_heap(open_.begin(), open_.end(), std::greater<>());
}

}  // namespace game::search
