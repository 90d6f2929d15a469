// The forgiving route: a maximin over the explored graph, the threshold
// swept up by leaving out, route after route, the choices whose takeoff is
// no wider than the best route's narrowest so far.
#include "game/search/forgiving.h"

#include <algorithm>
#include <unordered_map>

#include "game/core/game.h"
#include "game/search/fastest_routes.h"
#include "game/search/route_player.h"

namespace game::search {

namespace {

constexpr int kMostRoutes = 160;  // routes tried, each leaving out one choice more or two
constexpr std::size_t kPlayerShare = 8;  // the states a route player keeps may hold an eighth of the memory bound

// The key script of a route.
std::string ScriptOf(const std::vector<Hop>& hops) {
  std::vector<Held> held;
  for (const Hop& hop : hops) held.push_back({hop.choice, hop.frames});
  return search::ScriptOf(held);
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
Edge Blame(const Exploration& explored, const std::vector<Hop>& hops, std::size_t differs) {
  std::size_t j = differs;
  while (j > 0 && FollowsTheTree(explored, hops[j])) --j;
  return EdgeOf(hops[j].from, hops[j].choice);
}

// Leaves out the choice a route went astray by, and its twin with or
// without Up where the exploration found both lead to one state: played
// from the same place they mostly go astray alike, and each would
// otherwise cost a route of its own.
void LeaveOutAstray(FastestRoutes& routes, const Exploration& explored, Edge blamed) {
  routes.LeaveOut(blamed);
  const auto node = static_cast<std::int32_t>(blamed / kChoices.size());
  const int choice = static_cast<int>(blamed % kChoices.size());
  if (explored.Child(node, choice) < 0) return;
  for (const int twin : {WithUp(choice), WithoutUp(choice)})
    if (twin >= 0 && explored.Child(node, twin) == explored.Child(node, choice))
      routes.LeaveOut(EdgeOf(node, static_cast<std::uint8_t>(twin)));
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
                                  std::int64_t& states, const std::function<void(int, int)>& progress) {
  ForgivingRoute best;
  int bestNarrowest = -1;
  FastestRoutes routes(explored);
  RoutePlayer player(explored, start, stop.limits().memoryBytes / kPlayerShare, stop);
  std::unordered_map<Edge, int> known;  // the window of each choice that took off, as first measured
  for (int tried = 0; tried < kMostRoutes && bestNarrowest < kWidestWindow && !stop.Now(states); ++tried) {
    if (progress) progress(tried, kMostRoutes);
    const std::vector<Hop> hops = routes.Fastest();
    if (hops.empty()) break;
    // Played as it is: a route that finishes counts even where it passed
    // states merged with the recorded ones; its windows are its own.
    const RoutePlay& play = player.Play(hops);
    if (stop.Halted()) break;
    if (!play.finished || play.lifeLost) {
      LeaveOutAstray(routes, explored, Blame(explored, hops, player.FirstDiffering()));
      continue;
    }
    std::vector<Edge> takeoffChoices;
    std::vector<std::int64_t> unknown;
    std::vector<std::int64_t> others;  // measured before on other routes
    for (const std::int64_t press : play.takeoffs) {
      const Hop& hop = HopAt(hops, press);
      const Edge e = EdgeOf(hop.from, hop.choice);
      if (!known.contains(e) && (takeoffChoices.empty() || takeoffChoices.back() != e)) unknown.push_back(press);
      else others.push_back(press);
      takeoffChoices.push_back(e);
    }
    std::vector<JumpWindow> measured = JumpWindows(start, play, unknown, stop, states);
    if (measured.size() < unknown.size()) break;
    for (const JumpWindow& w : measured) {
      const Hop& hop = HopAt(hops, w.frame);
      known.emplace(EdgeOf(hop.from, hop.choice), w.window());
    }
    if (best.fastestScript.empty()) {
      best.fastestScript = ScriptOf(hops);
      best.fastestFrames = static_cast<std::int64_t>(play.path.size());
    }
    int narrowest = kWidestWindow;
    for (const Edge e : takeoffChoices) narrowest = std::min(narrowest, known.at(e));
    if (narrowest > bestNarrowest) {
      // A window measured on another route can differ on this one: a new
      // best counts by its own windows, which also narrow what is known.
      // Those just measured are this route's own already.
      std::vector<JumpWindow> own = JumpWindows(start, play, others, stop, states);
      if (own.size() < others.size()) break;
      own.insert(own.end(), measured.begin(), measured.end());
      std::sort(own.begin(), own.end(), [](const JumpWindow& a, const JumpWindow& b) { return a.frame < b.frame; });
      narrowest = kWidestWindow;
      for (std::size_t i = 0; i < own.size(); ++i) {
        int& window = known[takeoffChoices[i]];
        window = std::min(window, own[i].window());
        narrowest = std::min(narrowest, own[i].window());
      }
      if (narrowest > bestNarrowest) {
        bestNarrowest = narrowest;
        best.found = true;
        best.script = ScriptOf(hops);
        best.play = play;
        best.jumps = std::move(own);
      }
    }
    for (const auto& [e, window] : known)
      if (window <= bestNarrowest) routes.LeaveOut(e);
  }
  return best;
}

}  // namespace game::search
