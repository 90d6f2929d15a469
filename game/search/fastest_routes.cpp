// Why starting again from a depth gives what a search from the start gives:
// the states of a depth are reached from those one shallower, in their
// order, so leaving out a choice of a state at depth d changes nothing at
// depth d or less. Every choice that ends neither the level nor a life takes
// the same frames and a finish at most as many, so the fewest choices make
// the fewest frames: no state deeper than the first that finishes needs
// reaching.
#include "game/search/fastest_routes.h"

#include <algorithm>

namespace game::search {

namespace {

std::size_t At(std::int32_t n) { return static_cast<std::size_t>(n); }

}  // namespace

FastestRoutes::FastestRoutes(const Exploration& explored)
    : explored_(explored), out_(explored.nodes().size() * kChoices.size()),
      finishing_(explored.nodes().size() * kChoices.size()), finishes_(explored.nodes().size()),
      parent_(explored.nodes().size(), kUnreached), via_(explored.nodes().size()), depth_(explored.nodes().size()) {
  for (const Finish& f : explored.finishes()) {
    finishing_[EdgeOf(f.node, f.choice)] = true;
    ++finishes_[At(f.node)];
  }
}

void FastestRoutes::LeaveOut(Edge e) {
  if (out_[e]) return;
  out_[e] = true;
  const auto from = static_cast<std::int32_t>(e / kChoices.size());
  if (finishing_[e]) --finishes_[At(from)];
  if (parent_[At(from)] == kUnreached) return;  // met afresh if ever reached
  // A finish left out can leave the search to go deeper; another choice
  // counts where the search reached its state by it.
  const std::int32_t to = explored_.Child(from, static_cast<int>(e % kChoices.size()));
  const bool counts = finishing_[e] || (to >= 0 && parent_[At(to)] == from && via_[At(to)] == e % kChoices.size());
  if (counts) changed_ = std::min(changed_, depth_[At(from)]);
}

void FastestRoutes::Rewind(std::int32_t depth) {
  const auto deeper = [&](std::int32_t n, std::int32_t d) { return depth_[At(n)] < d; };
  const auto layer = std::partition_point(queue_.begin(), queue_.end(), [&](std::int32_t n) { return deeper(n, depth); });
  const auto after = std::partition_point(layer, queue_.end(), [&](std::int32_t n) { return deeper(n, depth + 1); });
  for (auto n = after; n != queue_.end(); ++n) parent_[At(*n)] = kUnreached;
  expanded_ = static_cast<std::size_t>(layer - queue_.begin());
  queue_.erase(after, queue_.end());
  deepest_ = kClean;
  for (const std::int32_t n : queue_)
    if (finishes_[At(n)] > 0) deepest_ = std::min(deepest_, depth_[At(n)]);
}

void FastestRoutes::Search() {
  for (; expanded_ < queue_.size(); ++expanded_) {
    const std::int32_t n = queue_[expanded_];
    if (depth_[At(n)] >= deepest_) break;
    for (std::uint8_t c = 0; c < kChoices.size(); ++c) {
      const std::int32_t child = explored_.Child(n, c);
      if (child < 0 || parent_[At(child)] != kUnreached || out_[EdgeOf(n, c)]) continue;
      parent_[At(child)] = n;
      via_[At(child)] = c;
      depth_[At(child)] = depth_[At(n)] + 1;
      queue_.push_back(child);
      if (finishes_[At(child)] > 0) deepest_ = std::min(deepest_, depth_[At(child)]);
    }
  }
}

std::vector<Hop> FastestRoutes::Fastest() {
  if (parent_.empty()) return {};
  if (queue_.empty()) {
    queue_.push_back(0);
    parent_[0] = -1;
    depth_[0] = 0;
    Rewind(0);
  } else if (changed_ != kClean) {
    Rewind(changed_);
  }
  changed_ = kClean;
  Search();
  const Finish* best = nullptr;
  std::int64_t bestFrames = 0;
  for (const Finish& f : explored_.finishes()) {
    if (parent_[At(f.node)] == kUnreached || out_[EdgeOf(f.node, f.choice)]) continue;
    const std::int64_t frames = std::int64_t{depth_[At(f.node)]} * explored_.framesPerChoice() + f.frames;
    if (best == nullptr || frames < bestFrames) {
      best = &f;
      bestFrames = frames;
    }
  }
  if (best == nullptr) return {};
  std::vector<Hop> hops{{best->node, best->choice, -1, best->frames}};
  for (std::int32_t n = best->node; parent_[At(n)] >= 0; n = parent_[At(n)])
    hops.push_back({parent_[At(n)], via_[At(n)], n, explored_.framesPerChoice()});
  std::reverse(hops.begin(), hops.end());
  return hops;
}

}  // namespace game::search
