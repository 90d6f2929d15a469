// The trap finder. The exploration records which state each choice leads
// to; a state from which no path of that graph leads to the level's end, a
// lost life or a state left unexplored is stuck. Stuck states joined by the
// player's moves, or in the same cell, are one place; each place is checked once, from the exact
// game state where he first comes to rest there (or first enters it, when he
// never rests), by a search bounded by the horizon.
#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "game/search/trap_places.h"

namespace game {

namespace search {

namespace {

constexpr double kWaitBucketSeconds = 2;  // the confirming search tells states apart by this much waiting
constexpr int kChecksBetweenMemory = 256;

// The states from which a path of the graph leads to the level's end, a
// lost life, or a state not explored.
std::vector<bool> LeadingOut(const Exploration& explored) {
  const std::vector<Node>& nodes = explored.nodes();
  const auto count = static_cast<std::int32_t>(nodes.size());
  std::vector<std::vector<std::int32_t>> parents(nodes.size());
  for (std::int32_t n = 0; n < count; ++n)
    for (std::size_t c = 0; c < kChoices.size(); ++c)
      if (const std::int32_t child = explored.Child(n, static_cast<int>(c)); child >= 0) parents[child].push_back(n);
  std::vector<bool> out(nodes.size());
  std::vector<std::int32_t> queue;
  for (std::int32_t n = 0; n < count; ++n)
    if (nodes[n].escapes || !nodes[n].expanded) {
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

std::int32_t Root(std::vector<std::int32_t>& joined, std::int32_t n) {
  while (joined[n] != n) n = joined[n] = joined[joined[n]];
  return n;
}

// One stuck state per place: where the player first stands there, or where
// he first enters it when he never stands. The earliest place first.
std::vector<std::int32_t> StuckPlaces(const Exploration& explored) {
  const std::vector<Node>& nodes = explored.nodes();
  const std::vector<PathStep>& steps = explored.steps();
  const std::vector<bool> out = LeadingOut(explored);
  const auto count = static_cast<std::int32_t>(nodes.size());
  const auto stuck = [&](std::int32_t n) { return !out[n] && nodes[n].free; };
  std::vector<std::int32_t> joined(nodes.size());
  std::iota(joined.begin(), joined.end(), 0);
  for (std::int32_t n = 0; n < count; ++n)
    for (std::size_t c = 0; stuck(n) && c < kChoices.size(); ++c)
      if (const std::int32_t child = explored.Child(n, static_cast<int>(c)); child >= 0 && stuck(child))
        joined[Root(joined, n)] = Root(joined, child);
  // States in the same cell are one place too, whether or not a move joins them.
  std::unordered_map<std::uint64_t, std::int32_t> firstInCell;
  for (std::int32_t n = 0; n < count; ++n) {
    if (!stuck(n)) continue;
    const auto cell = (std::uint64_t{static_cast<std::uint32_t>(nodes[n].col)} << 32) | static_cast<std::uint32_t>(nodes[n].row);
    const auto [first, added] = firstInCell.emplace(cell, n);
    if (!added) joined[Root(joined, n)] = Root(joined, first->second);
  }
  const auto better = [&](std::int32_t a, std::int32_t b) {
    if (nodes[a].stands != nodes[b].stands) return nodes[a].stands;
    return steps[a].total != steps[b].total ? steps[a].total < steps[b].total : a < b;
  };
  std::vector<std::int32_t> best(nodes.size(), -1);
  for (std::int32_t n = 0; n < count; ++n) {
    if (!stuck(n)) continue;
    std::int32_t& place = best[Root(joined, n)];
    if (place < 0 || better(n, place)) place = n;
  }
  std::vector<std::int32_t> places;
  for (std::int32_t n : best)
    if (n >= 0) places.push_back(n);
  std::sort(places.begin(), places.end(), [&](std::int32_t a, std::int32_t b) {
    return steps[a].total != steps[b].total ? steps[a].total < steps[b].total : a < b;
  });
  return places;
}

enum class Verdict { kTrap, kWayOut, kUndecided };

// From the exact state at the end of `script`: every state the keys reach
// within the horizon, told apart by the player and by how long he has
// waited, looking for a way out.
Verdict Confirm(const std::string& script, std::int64_t frames, const SearchStart& start, int horizon, Stop& stop,
                std::int64_t& states) {
  level::Result<KeyScript> keys = ParseKeyScript(script, ScriptSource::CommandLine);
  StartedGame game(start, keys.ok() ? std::move(keys.value()) : KeyScript{}, [&] { return stop.Now(states); });
  for (std::int64_t f = 0; game.ready && f < frames; ++f) {
    if (stop.Now(states)) return Verdict::kUndecided;
    game.Step();
  }
  if (!game.ready) return Verdict::kUndecided;
  struct Entry {
    Snapshot snapshot;
    std::int64_t frames;
  };
  std::vector<Entry> queue(1);
  SaveSnapshot(game, queue[0].snapshot);
  queue[0].frames = 0;
  std::unordered_set<std::uint64_t> visited;
  const std::size_t snapshotBytes = SnapshotBytes(game.g) + sizeof(Entry);
  const auto bucket = [&](std::int64_t at) {
    return static_cast<std::int64_t>(Int(double(at) * start.step / kWaitBucketSeconds));
  };
  const int framesPerChoice = FramesPerChoice(start.step);
  for (int checks = 0; !queue.empty(); ++checks) {
    if (stop.Now(states)) return Verdict::kUndecided;
    if (checks % kChecksBetweenMemory == 0 &&
        stop.Over(queue.capacity() * snapshotBytes + visited.size() * 4 * sizeof(void*) +
                  visited.bucket_count() * sizeof(void*)))
      return Verdict::kUndecided;
    Entry from = std::move(queue.back());
    queue.pop_back();
    if (from.frames >= horizon) continue;
    std::array<bool, kChoices.size()> upRead{};
    for (std::size_t choice = 0; choice < kChoices.size(); ++choice) {
      // Up never read on a floor: it ends where its twin without Up ended.
      if (const int without = WithoutUp(static_cast<int>(choice)); without >= 0 && !upRead[static_cast<std::size_t>(without)]) {
        ++states;
        continue;
      }
      PutBack(from.snapshot, game);
      const int length = static_cast<int>(std::min<std::int64_t>(framesPerChoice, horizon - from.frames));
      const Advanced advanced = Advance(game, kChoices[choice], length, stop);
      if (advanced.outcome == Outcome::kHalted) {
        static_cast<void>(stop.Now(states));  // keeps the reason
        return Verdict::kUndecided;
      }
      upRead[choice] = advanced.upRead;
      ++states;
      if (advanced.outcome != Outcome::kGoing) return Verdict::kWayOut;
      const std::int64_t at = from.frames + advanced.ran;
      if (!visited.insert(Mix(PlayerKey(game.g), bucket(at))).second) continue;
      queue.push_back({{}, at});
      SaveSnapshot(game, queue.back().snapshot);
    }
  }
  return Verdict::kTrap;
}

}  // namespace

TrapSearch ConfirmedTraps(const Exploration& explored, const SearchStart& start, int horizon, Stop& stop,
                          std::int64_t& states) {
  TrapSearch found;
  const std::vector<Node>& nodes = explored.nodes();
  const std::vector<PathStep>& steps = explored.steps();
  for (std::int32_t node : StuckPlaces(explored)) {
    if (stop.Now(states)) {  // before the game is started afresh, which a big level makes slow
      found.decided = false;
      break;
    }
    const std::string script = ScriptOf(steps, node);
    switch (Confirm(script, steps[node].total, start, horizon, stop, states)) {
      case Verdict::kTrap: found.traps.push_back({nodes[node].col, nodes[node].row, steps[node].total, script}); break;
      case Verdict::kUndecided: found.decided = false; break;
      case Verdict::kWayOut: break;
    }
  }
  return found;
}

}  // namespace search

TrapsResult FindTraps(const SearchStart& start, const SearchLimits& limits, int horizon, const CellBox* box) {
  SearchLimits exploring = limits;
  exploring.seconds = limits.seconds * search::kExploringShare;
  search::Stop stop(exploring);
  search::Exploration explored(start, stop, box);
  explored.Run();
  TrapsResult result;
  result.stalled = explored.stalled();
  result.states = explored.states();
  result.stopped = explored.covered() ? StopReason::kNone : explored.lost();
  if (!result.stalled) {
    SearchLimits checking = limits;
    checking.seconds = limits.seconds - stop.Spent();
    checking.memoryBytes = limits.memoryBytes - std::min(limits.memoryBytes, explored.Bytes());
    search::Stop checks(checking);
    search::TrapSearch found = search::ConfirmedTraps(explored, start, horizon, checks, result.states);
    result.traps = std::move(found.traps);
    if (!found.decided && result.stopped == StopReason::kNone) result.stopped = checks.reason();
  }
  result.covered = result.stopped == StopReason::kNone && !result.stalled;
  result.seconds = stop.Spent();
  return result;
}

}  // namespace game
