#include "game/search/open_list.h"

#include <algorithm>
#include <functional>

namespace game::search {

namespace {

constexpr std::size_t kSnapshotMemory = std::size_t{256} << 20;

}  // namespace

OpenList::OpenList(const World& g) {
  const std::size_t bytes =
      sizeof(Snapshot) + g.MapCells.size() + sizeof(Sprite) * g.Sprites.size();
  mostOpen_ = std::max<std::size_t>(1024, kSnapshotMemory / bytes);
}

bool OpenList::Push(StartedGame& game, std::int32_t node, double priority) {
  std::uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(pool_.size());
    pool_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  SaveSnapshot(game, pool_[slot]);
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

void OpenList::DropWorstHalf() {
  std::sort(open_.begin(), open_.end(), [](const Entry& a, const Entry& b) { return b > a; });
  for (std::size_t i = open_.size() / 2; i < open_.size(); ++i) free_.push_back(open_[i].slot);
  open_.resize(open_.size() / 2);
  std::make_heap(open_.begin(), open_.end(), std::greater<>());
}

}  // namespace game::search
