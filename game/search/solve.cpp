// The solver: best-first over key choices, the most promising state first
// (nearest the exit, then the earliest), states merged by the player and the
// hazards near him.
#include <array>
#include <unordered_set>

#include "game/core/game.h"
#include "game/search/explore.h"
#include "game/search/open_list.h"

namespace game {

namespace {

using search::OpenList;
using search::Outcome;
using search::PathStep;

// Bytes sums several containers, so memory is checked only at expansions 0, 64, 128 and so on.
constexpr int kExpansionsBetweenMemory = 64;

// Keeps one game that each expansion restores from an open-list snapshot, the step tree scripts
// are rebuilt from, and the keys of states seen, so that merged states are pushed once.
class Solver {
 public:
  Solver(const SearchStart& start, const SearchLimits& limits, bool keepLives)
      : start_(start), stop_(limits), game_(start, KeyScript{}, [this] { return stop_.Now(0); }),
        distance_(game_.g, game_.rules), keepLives_(keepLives), framesPerChoice_(search::FramesPerChoice(start.step)),
        open_(limits.memoryBytes / search::kOpenShare, search::SnapshotBytes(game_.g)) {
    // Node 0, the root step, must exist before Push(0), which reads its total; when the start-up
    // was halted, nothing is pushed and Run ends at once with exhausted false.
    steps_.push_back({});
    if (game_.ready) Push(0);
  }

  SolveResult Run() {
    SolveResult result;
    for (int expansions = 0; !open_.empty() && goal_ < 0 && !stalled_ && !halted_; ++expansions) {
      if (stop_.Now(states_)) break;
      if (expansions % kExpansionsBetweenMemory == 0 && stop_.Over(Bytes())) break;
      Expand(open_.PopBest());
    }
    result.states = states_;
    result.stalled = stalled_;
    // A state dropped from a full open list reports memory, whatever reason the stop gives.
    result.stopped = dropped_ ? StopReason::kMemory : stop_.reason();
    // Exhausted only when the open list emptied on its own, with nothing dropped, stalled or
    // halted.
    result.exhausted = game_.ready && open_.empty() && goal_ < 0 && !dropped_ && !stalled_ && !halted_;
    result.seconds = stop_.Spent();
    if (goal_ < 0) return result;
    result.script = search::ScriptOf(steps_, goal_);
    result.frames = steps_[goal_].total;
    const level::Result<KeyScript> script = ParseKeyScript(result.script, ScriptSource::CommandLine);
    if (!script.ok()) return result;
    // The script is parsed back and replayed from a fresh start; found only when the replay
    // finishes at exactly the summed frame count, without a lost life under keepLives, else the
    // script is returned with found false.
    const Replay replay = ReplayScript(start_, script.value(), [this] { return stop_.Halted(); });
    result.found = replay.finished && replay.frames == result.frames && !(keepLives_ && replay.lifeLost);
    result.seconds = stop_.Spent();
    return result;
  }

 private:
  void Push(std::int32_t node) {
    // Priority is exit distance plus kTimeWeight times seconds: 250 frames at step 0.04 add
    // kTimeWeight × 10.
    const double seconds = double(steps_[node].total) * start_.step;
    if (open_.Push(game_, node, distance_.At(game_.g.Player()) + search::kTimeWeight * seconds)) dropped_ = true;
  }

  std::size_t Bytes() const {
    return open_.Bytes() + search::HeldBytes(steps_) + seen_.size() * 4 * sizeof(void*) +
           seen_.bucket_count() * sizeof(void*) + search::SnapshotBytes(game_.g);
  }

  void Expand(const OpenList::Entry& from) {
    const bool frozen = open_.SnapshotOf(from).world.frozen;
    std::array<bool, search::kChoices.size()> upRead{};
    for (std::uint8_t choice = 0; choice < search::kChoices.size() && goal_ < 0; ++choice) {
      // Each choice but kNoKey is skipped for a frozen state.
      if (frozen && choice != search::kNoKey) continue;  // keys are not read: one choice is enough
      // Up never read on a floor: it ends as the choice without Up, met
      // before it and already dealt with. It counts as that state again.
      if (const int without = search::WithoutUp(choice); without >= 0 && !upRead[static_cast<std::size_t>(without)]) {
        // Counted though not played, so states stays comparable with the choices tried.
        ++states_;
        continue;
      }
      RestoreSnapshot(open_.SnapshotOf(from), game_);
      const search::Advanced advanced = search::Advance(game_, search::kChoices[choice], framesPerChoice_, stop_);
      if (advanced.outcome == Outcome::kHalted) {
        halted_ = true;
        static_cast<void>(stop_.Now(states_));  // keeps the reason
        break;
      }
      upRead[choice] = advanced.upRead;
      ++states_;
      if (advanced.stalled) stalled_ = true;
      if (advanced.outcome == Outcome::kGameOver || (keepLives_ && advanced.outcome == Outcome::kLifeLost)) continue;
      // A finishing state skips the seen set, so a goal is never merged away.
      if (advanced.outcome != Outcome::kFinished && !seen_.insert(search::KeyWithHazards(game_.g, game_.rules)).second) continue;
      // Parent, choice, frames run and running total: ScriptOf walks these back from the goal.
      steps_.push_back({from.node, choice, advanced.ran, steps_[from.node].total + advanced.ran});
      const auto node = static_cast<std::int32_t>(steps_.size() - 1);
      if (advanced.outcome == Outcome::kFinished) goal_ = node;
      else Push(node);
    }
    // Released only after the loop, since every choice restores from this entry's snapshot.
    open_.Release(from);
  }

  SearchStart start_;
  search::Stop stop_;
  StartedGame game_;
  search::ExitDistance distance_;
  bool keepLives_;
  int framesPerChoice_;
  OpenList open_;
  std::vector<PathStep> steps_;
  std::unordered_set<std::uint64_t> seen_;
  std::int64_t states_ = 0;
  std::int32_t goal_ = -1;
  bool dropped_ = false;
  bool stalled_ = false;
  bool halted_ = false;  // an expansion was cut short by the stop
};

}  // namespace

SolveResult Solve(const SearchStart& start, const SearchLimits& limits, bool keepLives) {
  Solver solver(start, limits, keepLives);
  return solver.Run();
}

}  // namespace game
