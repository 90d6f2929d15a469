// The exploration that traps, reach and the report's route share: every
// state the keys reach, merged by the player alone, and the state each
// choice leads to. States are expanded in batches: a batch is stepped on
// several threads when asked, and its children are recorded in the batch's
// order, so the graph is the same whatever the number of threads. Each
// state's choices are three tasks (a choice and the same with Up), so that
// the threads share a batch evenly whatever each state costs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/search/crew.h"
#include "game/search/explore.h"
#include "game/search/open_list.h"

namespace game::search {

// What the exploration knows of a state.
struct Node {
  std::int32_t col = 0;  // the player's cell
  std::int32_t row = 0;
  bool expanded = false;
  bool escapes = false;  // a choice from it ends the level or the player's life
  bool free = false;     // alive and not frozen: a trap could be here
  bool stands = false;   // on a floor, neither rising nor falling
};

// A choice that finishes the level: from `node`, `choice` held for `frames`.
struct Finish {
  std::int32_t node = -1;
  std::uint8_t choice = kNoKey;
  std::int32_t frames = 0;
  std::int64_t total = 0;  // frames from the start
};

class Exploration {
 public:
  // With `box`, states whose player is outside it are recorded, not expanded.
  Exploration(const SearchStart& start, Stop& stop, const CellBox* box = nullptr);
  ~Exploration();
  Exploration(const Exploration&) = delete;
  Exploration& operator=(const Exploration&) = delete;

  // Expands until every state reached is expanded or a limit stops it;
  // `progress` hears the states explored and those waiting after each batch.
  void Run(const std::function<void(std::int64_t explored, std::int64_t waiting)>& progress = {});

  // The level's size where the search starts.
  int width() const { return width_; }
  int height() const { return height_; }
  bool covered() const { return covered_; }
  bool stalled() const { return stalled_; }
  // What cost the coverage: the memory bound when states were dropped.
  StopReason lost() const { return dropped_ ? StopReason::kMemory : stop_.reason(); }
  std::int64_t states() const { return states_; }
  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<PathStep>& steps() const { return steps_; }
  // The state `choice` leads to from `node`, or -1 (none recorded, or an
  // end of the level or of a life).
  std::int32_t Child(std::int32_t node, int choice) const {
    return links_[static_cast<std::size_t>(node) * kChoices.size() + static_cast<std::size_t>(choice)];
  }
  // The finish reached in the fewest frames; node -1 when none.
  const Finish& finish() const { return finish_; }
  // Every choice found to finish the level.
  const std::vector<Finish>& finishes() const { return finishes_; }
  // The key the state was merged by.
  std::uint64_t KeyOf(std::int32_t node) const { return keys_[static_cast<std::size_t>(node)]; }
  // The game as the search starts, and the cells to its exit.
  const StartedGame& started() const { return *games_.front(); }
  const ExitDistance& distance() const { return distance_; }
  // Whether a way leads from where the player starts to the exit (ExitInReach).
  bool exitInReach() const { return exitInReach_; }
  // The frames of every choice that does not end the level or a life.
  int framesPerChoice() const { return framesPerChoice_; }
  // The key script from the start to the end of `finish`.
  std::string FinishScript() const;
  // What the graph holds; the open list and the batch are let go by Run.
  std::size_t Bytes() const;

 private:
  struct Stepped;
  Node Describe(const World& g) const;
  std::int32_t Record(const Node& node, std::uint64_t key, const PathStep& step);
  void Queue(std::int32_t node, Snapshot& snapshot);
  void ExpandBatch();
  // Steps the choice `base` from the batch's state `index`, then the same
  // choice with Up when it could end differently.
  void Expand(std::size_t index, int base, StartedGame& game);
  void Merge(std::size_t index);

  SearchStart start_;
  Stop& stop_;
  std::vector<std::unique_ptr<StartedGame>> games_;  // one per thread, the first plays start.after
  ExitDistance distance_;
  int framesPerChoice_;
  std::size_t batchSize_;
  OpenList open_;
  std::vector<OpenList::Entry> batch_;
  std::vector<Stepped> children_;  // kChoices for each state of the batch
  std::vector<Node> nodes_;
  std::vector<PathStep> steps_;
  std::vector<std::int32_t> links_;  // kChoices per state
  std::vector<std::uint64_t> keys_;  // per state
  std::vector<Finish> finishes_;
  std::unordered_map<std::uint64_t, std::int32_t> index_;
  Finish finish_;
  Crew crew_;
  const CellBox* box_;
  int width_ = 0;
  int height_ = 0;
  std::int64_t states_ = 0;
  bool covered_ = false;
  bool stalled_ = false;
  bool dropped_ = false;  // states were left unexplored to stay under the memory bound
  bool halted_ = false;   // a batch was cut short by the stop
  bool exitInReach_ = false;
};

}  // namespace game::search
