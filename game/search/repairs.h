// Repairs: for a level that cannot be finished, or that has traps, the
// small changes that a search of the changed level shows to help. A change
// is never offered on a guess.
#pragma once

#include <cstdint>
#include <vector>

#include "game/search/report.h"

namespace game::search {

class Stop;

// What a search of a candidate may explore at most: a repaired built-in
// level is solved in a few thousand states, and a candidate that does not
// help should not cost the others their turn.
inline constexpr std::int64_t kConfirmStates = 40000;
// Candidates tried for a level that cannot be finished, and for each trap
// (each of which costs a search of the states around it).
inline constexpr std::size_t kStoppedTries = 14;
inline constexpr std::size_t kTrapTries = 6;
// A trap counts as gone when no trap is left within this many cells of it.
inline constexpr int kTrapReach = 2;
// Cells around a trap that a repair's confirmation explores from it.
inline constexpr int kTrapRoom = 10;

// Up to kMaxRepairs repairs of what `report` found on the level `start`
// plays, each confirmed within `stop`'s limits: for a level that cannot be
// finished, up to kMaxRepairs; for one with traps, one for each of its first
// traps. `states` counts on.
std::vector<Repair> FindRepairs(const SearchStart& start, const LevelReport& report, int horizon, Stop& stop,
                                std::int64_t& states);

// Whether the level `start` plays, changed by `repair`, is what the repair
// claims: finishable keeping every life, and for a trap's repair, no trap
// left near `trap`. Undecided within the limits counts as no.
bool Confirmed(const SearchStart& start, const Repair& repair, const Trap* trap, int horizon,
               const SearchLimits& limits, std::int64_t& states);

}  // namespace game::search
