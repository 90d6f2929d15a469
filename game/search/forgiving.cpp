// The forgiving route: a maximin over the explored graph, the threshold
// swept up by leaving out, route after route, the choices whose takeoff is
// no wider than the best route's narrowest so far.
#include "game/search/forgiving.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "game/core/game.h"

namespace game::search {

namespace {

constexpr int kMostRoutes = 256;  // routes tried, each leaving out one choice more
constexpr int kWidest = 2 * kWindowReach + 1;

using Edge = std::uint64_t;  // a choice from a state
Edge EdgeOf(std::int32_t node, std::uint8_t choice) { return static_cast<Edge>(node) * kChoices.size() + choice; }

// One choice of a route: to -1 for the last, which finishes the level.
struct Hop {
  std::int32_t from = 0;
  std::uint8_t choice = kNoKey;
  std::int32_t to = -1;
  std::int64_t frames = 0;
};

// The route of fewest frames through choices not left out; empty when none.
// Every choice that ends neither the level nor a life takes the same frames,
// so the fewest choices make the fewest frames.
std::vector<Hop> Fastest(const Exploration& explored, const std::unordered_set<Edge>& out) {
  const std::size_t count = explored.nodes().size();
  if (count == 0) return {};
  constexpr std::int32_t kUnreached = -2;
  std::vector<std::int32_t> parent(count, kUnreached);
  std::vector<std::uint8_t> via(count, kNoKey);
  std::vector<std::int32_t> depth(count, 0);
  std::vector<std::int32_t> queue{0};
  parent[0] = -1;
  for (std::size_t at = 0; at < queue.size(); ++at) {
    const std::int32_t n = queue[at];
    for (std::uint8_t c = 0; c < kChoices.size(); ++c) {
      const std::int32_t child = explored.Child(n, c);
      if (child < 0 || parent[static_cast<std::size_t>(child)] != kUnreached || out.contains(EdgeOf(n, c))) continue;
      parent[static_cast<std::size_t>(child)] = n;
      via[static_cast<std::size_t>(child)] = c;
      depth[static_cast<std::size_t>(child)] = depth[static_cast<std::size_t>(n)] + 1;
      queue.push_back(child);
    }
  }
  const Finish* best = nullptr;
  std::int64_t bestFrames = 0;
  for (const Finish& f : explored.finishes()) {
    const auto n = static_cast<std::size_t>(f.node);
    if (parent[n] == kUnreached || out.contains(EdgeOf(f.node, f.choice))) continue;
    const std::int64_t frames = std::int64_t{depth[n]} * explored.framesPerChoice() + f.frames;
    if (best == nullptr || frames < bestFrames) {
      best = &f;
      bestFrames = frames;
    }
  }
  if (best == nullptr) return {};
  std::vector<Hop> hops{{best->node, best->choice, -1, best->frames}};
  for (std::int32_t n = best->node; parent[static_cast<std::size_t>(n)] >= 0; n = parent[static_cast<std::size_t>(n)])
    hops.push_back({parent[static_cast<std::size_t>(n)], via[static_cast<std::size_t>(n)], n, explored.framesPerChoice()});
  std::reverse(hops.begin(), hops.end());
  return hops;
}

// Whether a hop is the one by which the exploration first reached its
// state, which then is the very state it recorded, not one merged with it.
bool FollowsTheTree(const Exploration& explored, const Hop& hop) {
  if (hop.to < 0) return true;  // a finish is found from the state's own snapshot
  const PathStep& step = explored.steps()[static_cast<std::size_t>(hop.to)];
  return step.parent == hop.from && step.choice == hop.choice;
}

// A route that does not finish keeping every life went astray where a hop
// reached a state merged with the one recorded: the choice to leave out is
// the last such hop before the first state that differs.
Edge Blame(const Exploration& explored, const SearchStart& start, const std::vector<Hop>& hops, Stop& stop) {
  StartedGame game(start, {}, [&stop] { return stop.Halted(); });
  std::size_t differs = hops.size() - 1;
  for (std::size_t i = 0; game.ready && i + 1 < hops.size(); ++i) {
    const Advanced a = Advance(game, kChoices[hops[i].choice], static_cast<int>(hops[i].frames), stop);
    if (a.outcome != Outcome::kGoing || PlayerKey(game.g) != explored.KeyOf(hops[i].to)) {
      differs = i;
      break;
    }
  }
  std::size_t j = differs;
  while (j > 0 && FollowsTheTree(explored, hops[j])) --j;
  return EdgeOf(hops[j].from, hops[j].choice);
}

// The hop of `hops` that holds frame `press`.
const Hop& HopAt(const std::vector<Hop>& hops, std::int64_t press) {
  std::int64_t end = 0;
  for (const Hop& hop : hops) {
    end += hop.frames;
    if (press < end) return hop;
  }
  return hops.back();
}

}  // namespace

ForgivingRoute MostForgivingRoute(const Exploration& explored, const SearchStart& start, Stop& stop,
                                  std::int64_t& states) {
  ForgivingRoute best;
  int bestNarrowest = -1;
  std::unordered_set<Edge> out;
  std::unordered_map<Edge, int> known;  // the window of each choice that took off, as first measured
  const auto halt = [&stop] { return stop.Halted(); };
  for (int tried = 0; tried < kMostRoutes && bestNarrowest < kWidest && !stop.Now(states); ++tried) {
    const std::vector<Hop> hops = Fastest(explored, out);
    if (hops.empty()) break;
    std::vector<Held> held;
    for (const Hop& hop : hops) held.push_back({hop.choice, hop.frames});
    std::string script = ScriptOf(held);
    const level::Result<KeyScript> keys = ParseKeyScript(script, ScriptSource::CommandLine);
    if (!keys.ok()) break;
    // Played as it is: a route that finishes counts even where it passed
    // states merged with the recorded ones; its windows are its own.
    RoutePlay play = PlayRoute(start, keys.value(), halt);
    if (stop.Halted()) break;
    if (!play.finished || play.lifeLost) {
      out.insert(Blame(explored, start, hops, stop));
      continue;
    }
    std::vector<Edge> takeoffChoices;
    std::vector<std::int64_t> unknown;
    for (const std::int64_t press : play.takeoffs) {
      const Hop& hop = HopAt(hops, press);
      const Edge e = EdgeOf(hop.from, hop.choice);
      if (!known.contains(e) && (takeoffChoices.empty() || takeoffChoices.back() != e)) unknown.push_back(press);
      takeoffChoices.push_back(e);
    }
    const std::vector<JumpWindow> measured = JumpWindows(start, play, unknown, stop, states);
    if (measured.size() < unknown.size()) break;
    for (const JumpWindow& w : measured) {
      const Hop& hop = HopAt(hops, w.frame);
      known.emplace(EdgeOf(hop.from, hop.choice), w.window());
    }
    if (best.fastestScript.empty()) {
      best.fastestScript = script;
      best.fastestFrames = static_cast<std::int64_t>(play.path.size());
    }
    int narrowest = kWidest;
    for (const Edge e : takeoffChoices) narrowest = std::min(narrowest, known.at(e));
    if (narrowest > bestNarrowest) {
      // A window measured on another route can differ on this one: a new
      // best counts by its own windows, which also narrow what is known.
      std::vector<JumpWindow> own = JumpWindows(start, play, stop, states);
      if (own.size() < play.takeoffs.size()) break;
      narrowest = kWidest;
      for (std::size_t i = 0; i < own.size(); ++i) {
        int& window = known[takeoffChoices[i]];
        window = std::min(window, own[i].window());
        narrowest = std::min(narrowest, own[i].window());
      }
      if (narrowest > bestNarrowest) {
        bestNarrowest = narrowest;
        best.found = true;
        best.script = std::move(script);
        best.play = std::move(play);
        best.jumps = std::move(own);
      }
    }
    for (const auto& [e, window] : known)
      if (window <= bestNarrowest) out.insert(e);
  }
  return best;
}

}  // namespace game::search
