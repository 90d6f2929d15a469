#include "game/search/exploration.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game::search {

namespace {

constexpr std::size_t kMostBatch = 4;  // small batches keep close to the best-first order
constexpr std::size_t kBatchShare = 8;  // the batch's snapshots may hold an eighth of the memory bound
constexpr int kChoiceCount = static_cast<int>(kChoices.size());
// The choices without Up: each is stepped, then its choice with Up, as one
// task of a batch.
constexpr std::array<int, 3> kBases = {0, 2, 3};

std::vector<std::unique_ptr<StartedGame>> Games(const SearchStart& start, Stop& stop) {
  std::vector<std::unique_ptr<StartedGame>> games;
  games.push_back(std::make_unique<StartedGame>(start, KeyScript{}, [&stop] { return stop.Now(0); }));
  // The others only step snapshots of the first, which is past start.after.
  SearchStart bare = start;
  bare.after = {};
  for (int t = 1; t < stop.limits().threads; ++t) games.push_back(std::make_unique<StartedGame>(bare));
  return games;
}

}  // namespace

struct Exploration::Stepped {
  Advanced advanced;
  bool skipped = false;  // frozen: keys are not read, one choice is enough
  bool same = false;     // ends as the choice without Up: not stepped
  std::uint64_t key = 0;
  Node node;
  Snapshot snapshot;
};

Exploration::Exploration(const SearchStart& start, Stop& stop, const CellBox* box)
    : start_(start), stop_(stop), games_(Games(start, stop)), distance_(games_.front()->g, games_.front()->rules),
      framesPerChoice_(FramesPerChoice(start.step)),
      batchSize_(std::clamp<std::size_t>(
          stop.limits().memoryBytes / kBatchShare / (kChoices.size() * SnapshotBytes(games_.front()->g)), 1,
          kMostBatch)),
      open_(stop.limits().memoryBytes / kOpenShare, SnapshotBytes(games_.front()->g)),
      crew_(static_cast<int>(games_.size()) - 1), box_(box), width_(games_.front()->g.mapMaxCol + 1),
      height_(games_.front()->g.mapMaxRow + 1) {}

Exploration::~Exploration() = default;

Node Exploration::Describe(const World& g) const {
  const Sprite& p = g.sprites[0];
  Node n;
  n.free = p.deathStage == kNormal && !g.frozen;
  n.stands = (p.contacts & kContactBelow) != 0 && p.vy == 0;
  n.col = static_cast<std::int32_t>(Int(p.x));
  n.row = static_cast<std::int32_t>(Int(p.y));
  return n;
}

std::int32_t Exploration::Record(const Node& node, std::uint64_t key, const PathStep& step) {
  const auto at = static_cast<std::int32_t>(nodes_.size());
  index_.emplace(key, at);
  nodes_.push_back(node);
  steps_.push_back(step);
  keys_.push_back(key);
  links_.insert(links_.end(), kChoices.size(), -1);
  return at;
}

void Exploration::Queue(std::int32_t node, Snapshot& snapshot) {
  // Towards the exit, but first where no way seems to lead there: the
  // likely traps, small places that are soon explored.
  const double seconds = double(steps_[node].total) * start_.step;
  const double distance = distance_.At(snapshot.world.sprites[0]);
  const double priority = distance == ExitDistance::kNoWay ? -1 : distance + kTimeWeight * seconds;
  if (open_.Push(snapshot, node, priority)) dropped_ = true;
}

void Exploration::Run(const std::function<void(std::int64_t, std::int64_t)>& progress) {
  StartedGame& first = *games_.front();
  if (first.ready) {
    exitInReach_ = ExitInReach(first.g, first.rules);  // before the game steps other states
    Snapshot root;
    SaveSnapshot(first, root);
    Queue(Record(Describe(first.g), PlayerKey(first.g), {}), root);
  }
  while (first.ready && !open_.empty() && !stalled_) {
    if (stop_.Now(states_) || stop_.Over(Bytes() + open_.Bytes())) break;
    ExpandBatch();
    if (progress) progress(states_, static_cast<std::int64_t>(open_.size() * kChoices.size()));
  }
  covered_ = first.ready && open_.empty() && !dropped_ && !stalled_ && !halted_;
  open_.Clear();
  batch_ = {};
  children_ = {};
}

void Exploration::ExpandBatch() {
  batch_.clear();
  // Under a bound on states, a batch takes no more states than the bound
  // leaves room for: the bound is passed by one state's choices at most.
  std::size_t most = batchSize_;
  if (const std::int64_t bound = stop_.limits().states; bound > 0) {
    const auto room = static_cast<std::size_t>(std::max<std::int64_t>(bound - states_, 1));
    most = std::min(most, (room + kChoices.size() - 1) / kChoices.size());
  }
  while (batch_.size() < most && !open_.empty()) batch_.push_back(open_.PopBest());
  children_.resize(batch_.size() * kChoices.size());
  crew_.Run(batch_.size() * kBases.size(), [&](int t, std::size_t task) {
    Expand(task / kBases.size(), kBases[task % kBases.size()], *games_[static_cast<std::size_t>(t)]);
  });
  // A batch cut short by the stop is dropped whole: its states stay unexpanded.
  const bool halted = std::any_of(children_.begin(), children_.end(),
                                  [](const Stepped& c) { return c.advanced.outcome == Outcome::kHalted; });
  if (halted) {
    halted_ = true;
    static_cast<void>(stop_.Now(states_));  // keeps the reason
  } else {
    for (std::size_t i = 0; i < batch_.size(); ++i) Merge(i);
  }
  for (const OpenList::Entry& e : batch_) open_.Release(e);
}

void Exploration::Expand(std::size_t index, int base, StartedGame& game) {
  const Snapshot& from = open_.SnapshotOf(batch_[index]);
  Stepped* children = &children_[index * kChoices.size()];
  for (const int choice : {base, WithUp(base)}) {
    Stepped& c = children[choice];
    c.advanced = {};
    c.skipped = from.world.frozen && choice != kNoKey;
    c.same = !c.skipped && choice != base && !children[base].skipped && !children[base].advanced.upRead;
    if (c.skipped || c.same) continue;
    PutBack(from, game);
    c.advanced = Advance(game, kChoices[static_cast<std::size_t>(choice)], framesPerChoice_, stop_);
    if (c.advanced.outcome != Outcome::kGoing) continue;
    c.key = PlayerKey(game.g);
    // A state known before the batch is merged without its snapshot; the
    // index is not written while a batch is stepped.
    if (index_.contains(c.key)) continue;
    c.node = Describe(game.g);
    SaveSnapshot(game, c.snapshot);
  }
}

void Exploration::Merge(std::size_t index) {
  const std::int32_t from = batch_[index].node;
  nodes_[from].expanded = true;
  Stepped* children = &children_[index * kChoices.size()];
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    Stepped& c = children[choice];
    if (c.skipped) continue;
    if (c.same) {
      const auto base = std::find_if(kBases.begin(), kBases.end(), [&](int b) { return WithUp(b) == choice; });
      links_[static_cast<std::size_t>(from) * kChoices.size() + static_cast<std::size_t>(choice)] = Child(from, *base);
      continue;
    }
    ++states_;
    if (c.advanced.stalled) stalled_ = true;
    const PathStep step{from, static_cast<std::uint8_t>(choice), c.advanced.ran,
                        steps_[from].total + c.advanced.ran};
    if (c.advanced.outcome != Outcome::kGoing) {
      nodes_[from].escapes = true;
      if (c.advanced.outcome == Outcome::kFinished) {
        finishes_.push_back({from, step.choice, step.frames, step.total});
        if (finish_.node < 0 || step.total < finish_.total) finish_ = finishes_.back();
      }
      continue;
    }
    const auto known = index_.find(c.key);
    std::int32_t to = known == index_.end() ? -1 : known->second;
    if (to < 0) {
      to = Record(c.node, c.key, step);
      if (box_ == nullptr || box_->Holds(c.node.col, c.node.row)) Queue(to, c.snapshot);
    }
    links_[static_cast<std::size_t>(from) * kChoices.size() + static_cast<std::size_t>(choice)] = to;
  }
}

std::string Exploration::FinishScript() const {
  const PathStep last{finish_.node, finish_.choice, finish_.frames, finish_.total};
  return ScriptOf(steps_, finish_.node, &last);
}

std::size_t Exploration::Bytes() const {
  std::size_t bytes = HeldBytes(nodes_) + HeldBytes(steps_) + HeldBytes(links_) + HeldBytes(batch_) +
                      HeldBytes(keys_) + HeldBytes(finishes_);
  bytes += index_.bucket_count() * sizeof(void*) + index_.size() * (sizeof(std::pair<std::uint64_t, std::int32_t>) + 2 * sizeof(void*));
  for (const Stepped& c : children_) bytes += sizeof(Stepped) + c.snapshot.world.mapCells.capacity() + HeldBytes(c.snapshot.world.sprites);
  for (const auto& game : games_) bytes += sizeof(StartedGame) + SnapshotBytes(game->g);
  return bytes;
}

}  // namespace game::search
