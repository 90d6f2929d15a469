// The trap finder. It explores the states the keys reach, best-first as the
// solver does but merging states by the player alone, and records which
// state each choice leads to. A state from which no path of the graph leads
// to the level's end or a lost life (nor to a state left unexplored) is
// stuck; one such state per cell is then checked on its own, from the exact
// game state, by a search bounded by the horizon.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "game/search/explore.h"
#include "game/search/open_list.h"

namespace game {

namespace {

using search::OpenList;
using search::Outcome;
using search::PathStep;

constexpr double kTimeWeight = 0.25;
constexpr double kWaitBucketSeconds = 2;  // the confirming search tells states apart by this much waiting
constexpr int kChoices = static_cast<int>(search::kChoices.size());
constexpr double kExploringShare = 0.75;  // of the budget; the rest checks the stuck places

// What the exploration knows of a state.
struct Seen {
  bool expanded = false;
  bool escapes = false;   // a choice from it ends the level or the player's life
  bool free = false;      // alive and not frozen: a trap could be here
  bool stands = false;
  int col = 0;
  int row = 0;
};

class TrapFinder {
 public:
  TrapFinder(const SearchStart& start, int horizon)
      : start_(start), horizon_(horizon), game_(start), distance_(game_.g, game_.rules),
        framesPerChoice_(search::FramesPerChoice(start.step)), open_(game_.g) {
    steps_.push_back({});
    Record(search::PlayerKey(game_.g));
    Push(0);
  }

  TrapsResult Run(double budgetSeconds) {
    const search::Budget budget(budgetSeconds);
    const search::Budget exploring(budgetSeconds * kExploringShare);
    TrapsResult result;
    while (!open_.empty() && !exploring.Over()) Expand(open_.PopBest());
    result.covered = open_.empty() && !dropped_;
    for (std::int32_t node : StuckOnePerPlace()) {
      const int verdict = Confirm(node, budget);
      if (verdict < 0) result.covered = false;
      if (verdict > 0)
        result.traps.push_back({seen_[node].col, seen_[node].row, steps_[node].total, search::ScriptOf(steps_, node)});
    }
    result.states = states_;
    result.seconds = budget.Spent();
    return result;
  }

 private:
  std::int32_t Record(std::uint64_t key) {
    const auto node = static_cast<std::int32_t>(seen_.size());
    index_.emplace(key, node);
    const Sprite& p = game_.g.Player();
    Seen s;
    s.free = p.deathStage == kNormal && !game_.g.frozen;
    s.stands = (p.contacts & kContactBelow) != 0 && p.vy == 0;
    s.col = static_cast<int>(Int(p.x));
    s.row = static_cast<int>(Int(p.y));
    seen_.push_back(s);
    children_.insert(children_.end(), kChoices, -1);
    return node;
  }

  void Push(std::int32_t node) {
    // Towards the exit, but first where no way seems to lead there: the
    // likely traps, small places that are soon explored.
    const double seconds = double(steps_[node].total) * start_.step;
    const double distance = distance_.At(game_.g.Player());
    const double priority = distance == search::ExitDistance::kNoWay ? -1 : distance + kTimeWeight * seconds;
    if (open_.Push(game_, node, priority)) dropped_ = true;
  }

  void Expand(const OpenList::Entry& from) {
    const bool frozen = open_.SnapshotOf(from).world.frozen;
    seen_[from.node].expanded = true;
    for (int choice = 0; choice < kChoices; ++choice) {
      if (frozen && choice != search::kNoKey) continue;
      RestoreSnapshot(open_.SnapshotOf(from), game_);
      int ran = 0;
      const Outcome outcome = search::Advance(game_, search::kChoices[choice], framesPerChoice_, ran);
      ++states_;
      if (outcome != Outcome::kGoing) {
        seen_[from.node].escapes = true;
        continue;
      }
      const std::uint64_t key = search::PlayerKey(game_.g);
      const auto known = index_.find(key);
      std::int32_t node = known == index_.end() ? -1 : known->second;
      if (node < 0) {
        steps_.push_back({from.node, static_cast<std::uint8_t>(choice), ran, steps_[from.node].total + ran});
        node = Record(key);
        Push(node);
      }
      children_[static_cast<std::size_t>(from.node) * kChoices + choice] = node;
    }
    open_.Release(from);
  }

  // States from which no path leads out, where the player stands, and the
  // earliest of them in each place (cells side by side or one above the
  // other are one place).
  std::vector<std::int32_t> StuckOnePerPlace() const {
    const std::vector<bool> out = LeadingOut();
    std::vector<std::int32_t> stuck;
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(seen_.size()); ++n)
      if (!out[n] && seen_[n].free && seen_[n].stands) stuck.push_back(n);
    std::sort(stuck.begin(), stuck.end(), [&](std::int32_t a, std::int32_t b) {
      return steps_[a].total != steps_[b].total ? steps_[a].total < steps_[b].total : a < b;
    });
    std::vector<std::int32_t> places;
    std::vector<std::int32_t> reached;  // every stuck state so far, to join places
    for (std::int32_t n : stuck) {
      bool joins = false;
      for (std::int32_t m : reached)
        joins = joins || (std::abs(seen_[n].col - seen_[m].col) <= 1 && std::abs(seen_[n].row - seen_[m].row) <= 1);
      reached.push_back(n);
      if (!joins) places.push_back(n);
    }
    return places;
  }

  // The states from which a path of the graph leads to the level's end, a
  // lost life, or a state not explored.
  std::vector<bool> LeadingOut() const {
    const auto count = static_cast<std::int32_t>(seen_.size());
    std::vector<std::vector<std::int32_t>> parents(seen_.size());
    for (std::int32_t n = 0; n < count; ++n)
      for (int c = 0; c < kChoices; ++c)
        if (const std::int32_t child = children_[static_cast<std::size_t>(n) * kChoices + c]; child >= 0)
          parents[child].push_back(n);
    std::vector<bool> out(seen_.size());
    std::vector<std::int32_t> queue;
    for (std::int32_t n = 0; n < count; ++n)
      if (seen_[n].escapes || !seen_[n].expanded) {
        out[n] = true;
        queue.push_back(n);
      }
    while (!queue.empty()) {
      const std::int32_t n = queue.back();
      queue.pop_back();
      for (std::int32_t parent : parents[n])
        if (!out[parent]) {
          out[parent] = true;
          queue.push_back(parent);
        }
    }
    return out;
  }

  // From the exact state of `node`: every state the keys reach within the
  // horizon, told apart by the player and by how long he has waited. 1: no
  // way out, a trap; 0: a way out; -1: the budget ran out first.
  int Confirm(std::int32_t node, const search::Budget& budget) {
    level::Result<KeyScript> script = ParseKeyScript(search::ScriptOf(steps_, node), ScriptSource::CommandLine);
    StartedGame game(start_, script.ok() ? std::move(script.value()) : KeyScript{});
    for (std::int64_t f = 0; f < steps_[node].total; ++f) game.Step();
    struct Entry {
      Snapshot snapshot;
      std::int64_t frames;
    };
    std::vector<Entry> queue(1);
    SaveSnapshot(game, queue[0].snapshot);
    queue[0].frames = 0;
    std::unordered_map<std::uint64_t, bool> visited;
    const auto bucket = [&](std::int64_t frames) {
      return static_cast<std::int64_t>(Int(double(frames) * start_.step / kWaitBucketSeconds));
    };
    while (!queue.empty()) {
      if (budget.Over()) return -1;
      Entry from = std::move(queue.back());
      queue.pop_back();
      if (from.frames >= horizon_) continue;
      for (int choice = 0; choice < kChoices; ++choice) {
        RestoreSnapshot(from.snapshot, game);
        int ran = 0;
        const int frames = static_cast<int>(std::min<std::int64_t>(framesPerChoice_, horizon_ - from.frames));
        const Outcome outcome = search::Advance(game, search::kChoices[choice], frames, ran);
        ++states_;
        if (outcome != Outcome::kGoing) return 0;
        const std::int64_t at = from.frames + ran;
        if (!visited.emplace(search::Mix(search::PlayerKey(game.g), bucket(at)), true).second) continue;
        queue.push_back({{}, at});
        SaveSnapshot(game, queue.back().snapshot);
      }
    }
    return 1;
  }

  SearchStart start_;
  int horizon_;
  StartedGame game_;
  search::ExitDistance distance_;
  int framesPerChoice_;
  OpenList open_;
  bool dropped_ = false;  // states were left unexplored to save memory
  std::vector<PathStep> steps_;
  std::vector<Seen> seen_;
  std::vector<std::int32_t> children_;  // kChoices per state, -1 where none was recorded
  std::unordered_map<std::uint64_t, std::int32_t> index_;
  std::int64_t states_ = 0;
};

}  // namespace

TrapsResult FindTraps(const SearchStart& start, double budgetSeconds, int horizon) {
  TrapFinder finder(start, horizon);
  return finder.Run(budgetSeconds);
}

}  // namespace game
