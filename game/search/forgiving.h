// The most forgiving route of an exploration: among the routes of its graph
// that finish the level keeping every life, the one whose narrowest takeoff
// window is widest, ties broken by fewer frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/report.h"

namespace game::search {

struct ForgivingRoute {
  bool found = false;
  std::string script;
  RoutePlay play;
  std::vector<JumpWindow> jumps;  // measured on this route, each takeoff's window exact
  // The first route tried that finished: the fewest frames found.
  std::string fastestScript;
  std::int64_t fastestFrames = 0;
};

// Routes are the graph's paths, fastest first, each played through the core:
// one that goes astray (through states merged with, not equal to, those
// recorded) leaves out the choice where it left them. A window is measured
// once per choice that takes off, on the first route that holds it; every
// choice whose window is no wider than the best route's narrowest is left
// out, until no route is left. A route that would be the best so far is
// measured whole, as are the answer's windows.
// `progress` hears the routes tried of the most tried, after each.
ForgivingRoute MostForgivingRoute(const Exploration& explored, const SearchStart& start, Stop& stop,
                                  std::int64_t& states, const std::function<void(int tried, int most)>& progress = {});

}  // namespace game::search
