// Routes played one after another, each from where it leaves the one before,
// give what their key scripts give played from the start: whether the route
// keeps every state it passes or only a few.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/route_player.h"

namespace game::testing {
namespace {

using search::Hop;

// The exploration's own path to `node`.
std::vector<Hop> PathTo(const search::Exploration& explored, std::int32_t node) {
  std::vector<Hop> hops;
  for (std::int32_t at = node; explored.steps()[at].parent >= 0; at = explored.steps()[at].parent) {
    const search::PathStep& step = explored.steps()[at];
    hops.insert(hops.begin(), Hop{step.parent, step.choice, at, step.frames});
  }
  return hops;
}

search::RoutePlay PlayedFromTheStart(const SearchStart& start, const std::vector<Hop>& hops) {
  std::vector<search::Held> held;
  for (const Hop& hop : hops) held.push_back({hop.choice, hop.frames});
  const level::Result<KeyScript> script = ParseKeyScript(search::ScriptOf(held), ScriptSource::CommandLine);
  EXPECT_TRUE(script.ok());
  return search::PlayRoute(start, script.value());
}

TEST(RoutePlayer, PlaysEachRouteAsItsScriptFromTheStart) {
  SearchStart start;
  start.builtin = 1;
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = 20000;
  search::Stop stop(limits);
  search::Exploration explored(start, stop);
  explored.Run();
  const auto last = static_cast<std::int32_t>(explored.nodes().size() - 1);
  const std::vector<Hop> deep = PathTo(explored, last);
  ASSERT_GT(deep.size(), 8u);
  // Half of it, then right with a jump: a route that leaves the first midway.
  std::vector<Hop> turned(deep.begin(), deep.begin() + static_cast<std::ptrdiff_t>(deep.size() / 2));
  for (int i = 0; i < 12; ++i) turned.push_back({0, 1, -1, explored.framesPerChoice()});
  const std::vector<Hop> earlier = PathTo(explored, last / 3);
  const std::size_t snapshot = search::SnapshotBytes(explored.started().g);
  for (const std::size_t bytes : {std::size_t{1} << 30, 3 * snapshot, std::size_t{0}}) {
    search::RoutePlayer player(explored, start, bytes, stop);
    for (const std::vector<Hop>* hops : std::vector<const std::vector<Hop>*>{&deep, &turned, &deep, &earlier, &turned}) {
      const search::RoutePlay& played = player.Play(*hops);
      const search::RoutePlay expected = PlayedFromTheStart(start, *hops);
      EXPECT_EQ(played.finished, expected.finished) << bytes;
      EXPECT_EQ(played.lifeLost, expected.lifeLost) << bytes;
      EXPECT_EQ(played.takeoffs, expected.takeoffs) << bytes;
      ASSERT_EQ(played.path.size(), expected.path.size()) << bytes;
      for (std::size_t f = 0; f < played.path.size(); ++f) {
        EXPECT_EQ(played.path[f].x, expected.path[f].x) << bytes << " frame " << f;
        EXPECT_EQ(played.path[f].y, expected.path[f].y) << bytes << " frame " << f;
      }
      // The exploration's own path reaches every state it recorded.
      if (hops != &turned) {
        EXPECT_EQ(player.FirstDiffering(), hops->size() - 1) << bytes;
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
