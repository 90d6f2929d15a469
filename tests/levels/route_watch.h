// A stored route played on the game's own core, frame by frame: where the
// player is, whether he stands, what the camera shows and where every danger
// is. The one place the fairness tests touch the core's state.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/key_script.h"

namespace game {

// A rectangle in tiles.
struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

struct RouteFrame {
  Box player;
  bool standing = false;
  bool hurt = false;         // a life lost in this frame, or the player dying
  Box view;                  // the part of the world the frame shows
  std::vector<Box> dangers;  // live gremlins, hydrants and their shots
};

struct WatchedRoute {
  double step = 0;
  bool finished = false;
  bool lifeLost = false;
  std::vector<RouteFrame> frames;  // after each frame of the script, up to the level's end
};

WatchedRoute WatchRoute(int builtin, double step, const KeyScript& script);

}  // namespace game
