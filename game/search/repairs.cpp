#include "game/search/repairs.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/core/game.h"
#include "game/core/key_script.h"
#include "game/search/crew.h"
#include "game/search/explore.h"
#include "game/search/level_edit.h"
#include "game/search/repair_candidates.h"

namespace game::search {

namespace {

bool Near(const Trap& a, const Trap& b) {
  return std::abs(a.col - b.col) <= kTrapReach && std::abs(a.row - b.row) <= kTrapReach;
}

// The limits a candidate's searches get: what is left of `stop`'s.
SearchLimits LeftFor(const Stop& stop, std::int64_t states) {
  SearchLimits left = stop.limits();
  left.seconds -= stop.Spent();
  if (left.states > 0) left.states = std::max<std::int64_t>(1, left.states - states);
  return left;
}

// A candidate's solve explores no more than kConfirmStates.
SearchLimits Capped(SearchLimits limits) {
  limits.states = limits.states > 0 ? std::min(limits.states, kConfirmStates) : kConfirmStates;
  return limits;
}

bool Finishes(const SearchStart& start, const SearchLimits& limits, std::int64_t& states) {
  const StartedGame game(start);
  if (!ExitInReach(game.g, game.rules)) return false;
  const SolveResult solved = Solve(start, Capped(limits), true);
  states += solved.states;
  return solved.found;
}

// The changed level with the player brought to the trap by its own keys.
level::Result<SearchStart> AtTrap(const SearchStart& repaired, const Trap& trap) {
  SearchStart there = repaired;
  if (trap.script.empty()) return there;
  const level::Result<KeyScript> keys = ParseKeyScript(trap.script, ScriptSource::CommandLine);
  if (!keys.ok()) return level::Fail(keys.reason());
  there.after.runs.insert(there.after.runs.end(), keys.value().runs.begin(), keys.value().runs.end());
  return there;
}

// Whether the player, where the trap held him on the changed level, can
// finish from there: cheap beside a search of every state, and a change
// that fails it gives no way out of there.
bool LeavesTrap(const SearchStart& there, const SearchLimits& limits, std::int64_t& states) {
  const SolveResult solved = Solve(there, Capped(limits), false);
  states += solved.states;
  return solved.found;
}

// Whether no trap is left near it: every state the player reaches from the
// trap, while he stays within kTrapRoom cells of it, has a way out or
// leaves that room. A trap elsewhere that he cannot reach from here has a
// repair of its own.
bool TrapGone(const SearchStart& there, const Trap& trap, const SearchLimits& limits, int horizon,
              std::int64_t& states) {
  const CellBox room{trap.col - kTrapRoom, trap.row - kTrapRoom, trap.col + kTrapRoom, trap.row + kTrapRoom};
  const TrapsResult found = FindTraps(there, limits, horizon, &room);
  states += found.states;
  return found.covered &&
         std::none_of(found.traps.begin(), found.traps.end(), [&](const Trap& t) { return Near(t, trap); });
}

// Tries `candidates` in turn, keeping up to `wanted` that are confirmed:
// as many at once as the search has threads, each candidate's searches on
// one of them, and kept in the candidates' order whatever finishes first.
void Confirm(const SearchStart& start, const std::vector<std::vector<CellChange>>& candidates, const Trap* trap,
             int horizon, std::size_t wanted, Stop& stop, std::int64_t& states, std::vector<Repair>& found) {
  const RepairFixes fixes = trap ? RepairFixes::kTrap : RepairFixes::kFinishable;
  const auto atOnce = static_cast<std::size_t>(std::max(1, stop.limits().threads));
  Crew crew(static_cast<int>(atOnce) - 1);
  std::vector<char> confirmed(atOnce);
  std::vector<std::int64_t> spent(atOnce);
  std::size_t kept = 0;
  for (std::size_t first = 0; first < candidates.size(); first += atOnce) {
    if (kept == wanted || found.size() == kMaxRepairs || stop.Now(states) || stop.Halted()) return;
    const std::size_t count = std::min(atOnce, candidates.size() - first);
    const SearchLimits left = LeftFor(stop, states);
    crew.Run(count, [&](int, std::size_t i) {
      spent[i] = 0;
      confirmed[i] = Confirmed(start, {candidates[first + i], fixes}, trap, horizon, left, spent[i]);
    });
    for (std::size_t i = 0; i < count; ++i) {
      states += spent[i];
      if (confirmed[i] == 0 || kept == wanted || found.size() == kMaxRepairs) continue;
      found.push_back({candidates[first + i], fixes});
      ++kept;
    }
  }
}

}  // namespace

bool Confirmed(const SearchStart& start, const Repair& repair, const Trap* trap, int horizon,
               const SearchLimits& limits, std::int64_t& states) {
  const level::Result<std::string> changed = ChangedLevel(LevelTextOf(start), repair.cells);
  if (!changed.ok()) return false;
  SearchStart repaired = start;
  repaired.customLevel = changed.value();
  if (!Finishes(repaired, limits, states)) return false;
  if (trap == nullptr) return true;
  const level::Result<SearchStart> there = AtTrap(repaired, *trap);
  return there.ok() && LeavesTrap(there.value(), limits, states) &&
         TrapGone(there.value(), *trap, limits, horizon, states);
}

std::vector<Repair> FindRepairs(const SearchStart& start, const LevelReport& report, int horizon, Stop& stop,
                                std::int64_t& states) {
  std::vector<Repair> found;
  const level::Result<level::Decoded> decoded = level::Decode(LevelTextOf(start), level::Reader::Game);
  if (!decoded.ok()) return found;
  const Rules rules = MakeRules();
  if (report.finishable == Finishable::kNo && report.hasPlace) {
    const RepairSite site{report.placeCol, report.placeRow, report.blocking, false};
    Confirm(start, RepairCandidates(decoded.value(), rules, site, kStoppedTries), nullptr, horizon, kMaxRepairs,
            stop, states, found);
    return found;
  }
  if (report.finishable != Finishable::kYes || report.traps.empty()) return found;
  // One way out of each trap, the first traps first: each confirmation
  // solves the changed level and searches the states around the trap.
  for (const Trap& trap : report.traps) {
    const RepairSite site{trap.col, trap.row, {}, true};
    Confirm(start, RepairCandidates(decoded.value(), rules, site, kTrapTries), &trap, horizon, 1, stop, states,
            found);
  }
  return found;
}

}  // namespace game::search
