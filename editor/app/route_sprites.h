// The other sprites while the route is played: where each enemy and drop
// goes, frame by frame, so one that dies before the player comes, or a drop
// sweeping a landing, shows beside the route.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/search/report.h"

namespace editor {

// One sprite's slot while it is alive, one point a frame (its centre, in
// cells): a drop shot again starts a new flight.
struct SpritePath {
  std::uint8_t def = 0;
  std::vector<std::vector<game::RoutePoint>> flights;
};

// Plays the route's script from `start` for `frames` frames through the
// game's own core.
std::vector<SpritePath> SpritesAlongRoute(const game::SearchStart& start, const std::string& script,
                                          std::int64_t frames);

}  // namespace editor
