// The places of an exploration where a player is stuck for good, each one
// checked again from its exact state by a search bounded by the horizon.
#pragma once

#include <cstdint>
#include <vector>

#include "game/search/exploration.h"

namespace game::search {

struct TrapSearch {
  std::vector<Trap> traps;  // the earliest first
  bool decided = true;      // every place was checked to the end
};

// `states` counts on from the states the search explored before.
TrapSearch ConfirmedTraps(const Exploration& explored, const SearchStart& start, int horizon, Stop& stop,
                          std::int64_t& states);

}  // namespace game::search
