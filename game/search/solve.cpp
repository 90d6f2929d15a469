// The solver: best-first over key choices, the most promising state first
// (nearest the exit, then the earliest), states merged by the player and the
// hazards near him. Open states keep a snapshot of the game; when they would
// take too much memory, the least promising half is dropped.
#include <algorithm>
#include <unordered_set>

#include "game/core/game.h"
#include "game/core/snapshot.h"
#include "game/search/explore.h"

namespace game {

namespace {

using search::Outcome;
using search::PathStep;

constexpr double kTimeWeight = 0.25;  // cells of distance that a second of play is worth
constexpr std::size_t kSnapshotMemory = std::size_t{256} << 20;

struct Open {
  double priority;
  std::int64_t order;  // earlier first among equals
  std::int32_t node;
  std::uint32_t slot;  // its snapshot
  bool operator>(const Open& o) const { return priority != o.priority ? priority > o.priority : order > o.order; }
};

class Solver {
 public:
  Solver(const SearchStart& start, bool keepLives)
      : start_(start), game_(start), distance_(game_.g), keepLives_(keepLives),
        framesPerChoice_(search::FramesPerChoice(start.step)) {
    const std::size_t bytes = sizeof(Snapshot) + game_.g.MapCells.size() +
                              sizeof(Sprite) * static_cast<std::size_t>(game_.g.lastSprite + 1);
    mostOpen_ = std::max<std::size_t>(1024, kSnapshotMemory / bytes);
    steps_.push_back({});
    Push(0);
  }

  SolveResult Run(double budgetSeconds) {
    const search::Budget budget(budgetSeconds);
    SolveResult result;
    while (!open_.empty() && !budget.Over() && goal_ < 0) Expand(PopBest());
    result.states = states_;
    result.seconds = budget.Spent();
    if (goal_ < 0) return result;
    result.script = search::ScriptOf(steps_, goal_);
    result.frames = steps_[goal_].total;
    const level::Result<KeyScript> script = ParseKeyScript(result.script, ScriptSource::CommandLine);
    if (!script.ok()) return result;
    const Replay replay = ReplayScript(start_, script.value());
    result.found = replay.finished && replay.frames == result.frames && !(keepLives_ && replay.lifeLost);
    result.seconds = budget.Spent();
    return result;
  }

 private:
  void Push(std::int32_t node) {
    std::uint32_t slot;
    if (free_.empty()) {
      slot = static_cast<std::uint32_t>(pool_.size());
      pool_.emplace_back();
    } else {
      slot = free_.back();
      free_.pop_back();
    }
    SaveSnapshot(game_.g, game_.platform, pool_[slot]);
    const double seconds = double(steps_[node].total) * start_.step;
    open_.push_back({distance_.At(game_.g.Player()) + kTimeWeight * seconds, order_++, node, slot});
    std::push_heap(open_.begin(), open_.end(), std::greater<>());
    if (open_.size() > mostOpen_) DropWorstHalf();
  }

  Open PopBest() {
    std::pop_heap(open_.begin(), open_.end(), std::greater<>());
    const Open best = open_.back();
    open_.pop_back();
    return best;
  }

  void DropWorstHalf() {
    std::sort(open_.begin(), open_.end(), [](const Open& a, const Open& b) { return b > a; });
    for (std::size_t i = open_.size() / 2; i < open_.size(); ++i) free_.push_back(open_[i].slot);
    open_.resize(open_.size() / 2);
    std::make_heap(open_.begin(), open_.end(), std::greater<>());
  }

  void Expand(const Open& from) {
    const bool frozen = pool_[from.slot].frozen;
    for (std::uint8_t choice = 0; choice < search::kChoices.size() && goal_ < 0; ++choice) {
      if (frozen && choice != search::kNoKey) continue;  // keys are not read: one choice is enough
      RestoreSnapshot(pool_[from.slot], game_.g);
      int ran = 0;
      const Outcome outcome = search::Advance(game_, search::kChoices[choice], framesPerChoice_, ran);
      ++states_;
      if (outcome == Outcome::kGameOver || (keepLives_ && outcome == Outcome::kLifeLost)) continue;
      if (outcome != Outcome::kFinished && !seen_.insert(search::KeyWithHazards(game_.g)).second) continue;
      steps_.push_back({from.node, choice, ran, steps_[from.node].total + ran});
      const auto node = static_cast<std::int32_t>(steps_.size() - 1);
      if (outcome == Outcome::kFinished) goal_ = node;
      else Push(node);
    }
    free_.push_back(from.slot);
  }

  SearchStart start_;
  StartedGame game_;
  search::ExitDistance distance_;
  bool keepLives_;
  int framesPerChoice_;
  std::size_t mostOpen_ = 0;
  std::vector<PathStep> steps_;
  std::vector<Snapshot> pool_;
  std::vector<std::uint32_t> free_;
  std::vector<Open> open_;
  std::unordered_set<std::uint64_t> seen_;
  std::int64_t order_ = 0;
  std::int64_t states_ = 0;
  std::int32_t goal_ = -1;
};

}  // namespace

SolveResult Solve(const SearchStart& start, double budgetSeconds, bool keepLives) {
  Solver solver(start, keepLives);
  return solver.Run(budgetSeconds);
}

}  // namespace game
