// The fastest route found again after choices are left out, starting from
// the depth they change, is the route a search from the start finds.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/fastest_routes.h"

namespace game::testing {
namespace {

using search::Edge;
using search::FastestRoutes;
using search::Hop;

TEST(FastestRoutes, FoundAgainAsASearchFromTheStartFindsIt) {
  SearchStart start;
  start.builtin = 1;
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = 60000;
  search::Stop stop(limits);
  search::Exploration explored(start, stop);
  explored.Run();
  ASSERT_FALSE(explored.finishes().empty());
  std::mt19937 random(7);
  FastestRoutes again(explored);
  std::vector<Edge> out;
  std::vector<Hop> route = again.Fastest();
  for (int round = 0; round < 60 && !route.empty(); ++round) {
    // A choice of the route found, as the sweep leaves out, its finish, or any choice at all.
    const Hop& hop = round % 3 == 1 ? route.back()
                                    : route[std::uniform_int_distribution<std::size_t>(0, route.size() - 1)(random)];
    const Edge e = round % 3 == 2 ? std::uniform_int_distribution<Edge>(0, explored.nodes().size() * 6 - 1)(random)
                                  : search::EdgeOf(hop.from, hop.choice);
    out.push_back(e);
    again.LeaveOut(e);
    route = again.Fastest();
    FastestRoutes afresh(explored);
    for (const Edge left : out) afresh.LeaveOut(left);
    ASSERT_EQ(route, afresh.Fastest()) << "round " << round;
  }
}

}  // namespace
}  // namespace game::testing
