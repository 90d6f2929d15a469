// The solver: best-first over key choices, the most promising state first
// (nearest the exit, then the earliest), states merged by the player and the
// hazards near him.
#include <unordered_set>

#include "game/core/game.h"
#include "game/search/explore.h"
#include "game/search/open_list.h"

namespace game {

namespace {

using search::OpenList;
using search::Outcome;
using search::PathStep;

constexpr double kTimeWeight = 0.25;  // cells of distance that a second of play is worth

class Solver {
 public:
  Solver(const SearchStart& start, bool keepLives)
      : start_(start), game_(start), distance_(game_.g, game_.rules), keepLives_(keepLives),
        framesPerChoice_(search::FramesPerChoice(start.step)), open_(game_.g) {
    steps_.push_back({});
    Push(0);
  }

  SolveResult Run(double budgetSeconds) {
    const search::Budget budget(budgetSeconds);
    SolveResult result;
    while (!open_.empty() && !budget.Over() && goal_ < 0) Expand(open_.PopBest());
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
    const double seconds = double(steps_[node].total) * start_.step;
    open_.Push(game_, node, distance_.At(game_.g.Player()) + kTimeWeight * seconds);
  }

  void Expand(const OpenList::Entry& from) {
    const bool frozen = open_.SnapshotOf(from).world.frozen;
    for (std::uint8_t choice = 0; choice < search::kChoices.size() && goal_ < 0; ++choice) {
      if (frozen && choice != search::kNoKey) continue;  // keys are not read: one choice is enough
      RestoreSnapshot(open_.SnapshotOf(from), game_);
      int ran = 0;
      const Outcome outcome = search::Advance(game_, search::kChoices[choice], framesPerChoice_, ran);
      ++states_;
      if (outcome == Outcome::kGameOver || (keepLives_ && outcome == Outcome::kLifeLost)) continue;
      if (outcome != Outcome::kFinished && !seen_.insert(search::KeyWithHazards(game_.g, game_.rules)).second) continue;
      steps_.push_back({from.node, choice, ran, steps_[from.node].total + ran});
      const auto node = static_cast<std::int32_t>(steps_.size() - 1);
      if (outcome == Outcome::kFinished) goal_ = node;
      else Push(node);
    }
    open_.Release(from);
  }

  SearchStart start_;
  StartedGame game_;
  search::ExitDistance distance_;
  bool keepLives_;
  int framesPerChoice_;
  OpenList open_;
  std::vector<PathStep> steps_;
  std::unordered_set<std::uint64_t> seen_;
  std::int64_t states_ = 0;
  std::int32_t goal_ = -1;
};

}  // namespace

SolveResult Solve(const SearchStart& start, double budgetSeconds, bool keepLives) {
  Solver solver(start, keepLives);
  return solver.Run(budgetSeconds);
}

}  // namespace game
