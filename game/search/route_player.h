// Routes of an exploration's graph played through the core one after
// another, as the forgiving route's sweep tries them: each route starts
// from the state where it leaves the one played before, kept from that
// play, instead of from the level's start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/report.h"

namespace game::search {

// One choice of a route: to -1 for the last, which finishes the level.
struct Hop {
  std::int32_t from = 0;
  std::uint8_t choice = kNoKey;
  std::int32_t to = -1;
  std::int64_t frames = 0;
  bool operator==(const Hop&) const = default;
};

// One frame of a route holding `keys`, frame `f` of it: the player's place
// and a takeoff noted in `route`; whether a life was lost in it.
bool PlayFrame(StartedGame& game, Keys keys, std::int64_t f, RoutePlay& route);

class RoutePlayer {
 public:
  // Keeps states for at most `bytes`: beyond, a route plays from the
  // furthest state kept.
  RoutePlayer(const Exploration& explored, const SearchStart& start, std::size_t bytes, const Stop& stop);

  // Plays `hops` frame by frame, as PlayRoute plays their key script.
  const RoutePlay& Play(const std::vector<Hop>& hops);
  // The first hop of the route played after which the player is not in the
  // state the exploration recorded for it (or lost a life, or finished);
  // the last hop when there is none.
  std::size_t FirstDiffering() const;

 private:
  // The state after a hop, as played.
  struct After {
    Snapshot snapshot;
    bool kept = false;
    std::size_t takeoffs = 0;
    bool lifeLost = false;  // on the way so far
    bool going = true;      // within the hop, neither a life lost nor the level finished
    bool recorded = true;   // the exploration's state for the hop's end
  };

  const Exploration& explored_;
  const Stop& stop_;
  StartedGame game_;
  Snapshot first_;
  std::size_t bytes_;
  int finishedBefore_ = 0;
  std::vector<Hop> hops_;      // the route played last
  std::vector<After> after_;   // per hop of it, their room kept from route to route
  std::size_t played_ = 0;     // the hops of it played
  RoutePlay play_;
};

}  // namespace game::search
