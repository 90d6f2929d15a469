// Each built-in level played along its stored key script, as a careful
// player sees it: every takeoff forgives a press some frames early or late,
// every landing shows on screen a while before the player reaches it, and a
// landing that cannot be seen from where the player leaves his floor has no
// gremlin, hydrant or shot near it. Level 1 also forgives a player who just
// holds Right and presses Up a little early or late at each jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/search/explore.h"
#include "game/search/report.h"
#include "tests/levels/route_watch.h"

namespace game {
namespace {

constexpr double kStep = 0.04;
// A landing that comes into view this soon after the player leaves his floor
// is as good as seen: a long jump brings its far side in at the view's edge.
constexpr double kGlance = 0.2;  // seconds

KeyScript Script(const std::string& text, ScriptSource source) {
  level::Result<KeyScript> script = ParseKeyScript(text, source);
  EXPECT_TRUE(script.ok()) << script.reason();
  return script.ok() ? script.value() : KeyScript{};
}

KeyScript StoredScript(int n) {
  std::ifstream in(std::string(LEVELS_DIR) + "/level" + std::to_string(n) + ".keys");
  std::stringstream text;
  text << in.rdbuf();
  return Script(text.str(), ScriptSource::File);
}

std::int64_t FramesOf(const KeyScript& script) {
  std::int64_t frames = 0;
  for (const KeyRun& run : script.runs) frames += run.frames;
  return frames;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x && inner.x + inner.w <= outer.x + outer.w && inner.y >= outer.y &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Tiles between two boxes along the axis where they lie farthest apart; 0
// when they touch or overlap.
double Gap(const Box& a, const Box& b) {
  const double dx = std::max({a.x - (b.x + b.w), b.x - (a.x + a.w), 0.0});
  const double dy = std::max({a.y - (b.y + b.h), b.y - (a.y + a.h), 0.0});
  return std::max(dx, dy);
}

struct Landing {
  std::size_t frame = 0;
  Box spot;              // the player where he lands
  double seenFor = 0;    // seconds the spot showed without a break before the landing
  bool blind = false;    // not on screen within a glance of the player leaving his floor
  double nearestDanger = std::numeric_limits<double>::infinity();  // tiles, for a blind landing
};

// Where the player stands and half the cell under his feet: what must show
// for a landing to be seen.
Box SeenPart(const Box& spot) { return {spot.x, spot.y, spot.w, spot.h + 0.5}; }

Landing Measure(const WatchedRoute& route, std::size_t frame) {
  Landing landing;
  landing.frame = frame;
  landing.spot = route.frames[frame].player;
  const Box seen = SeenPart(landing.spot);
  std::size_t shown = frame;
  while (shown > 0 && Inside(seen, route.frames[shown - 1].view)) --shown;
  landing.seenFor = static_cast<double>(frame - shown) * route.step;
  std::size_t left = frame;  // the first frame in the air before it
  while (left > 0 && !route.frames[left - 1].standing) --left;
  landing.blind = shown > left && static_cast<double>(shown - left) * route.step > kGlance;
  if (landing.blind)
    for (const RouteFrame& f : route.frames)
      for (const Box& danger : f.dangers) landing.nearestDanger = std::min(landing.nearestDanger, Gap(landing.spot, danger));
  return landing;
}

// Every frame in which the player stands after not standing; he starts in the air.
std::vector<Landing> Landings(const WatchedRoute& route) {
  std::vector<Landing> landings;
  for (std::size_t f = 0; f < route.frames.size(); ++f)
    if (route.frames[f].standing && (f == 0 || !route.frames[f - 1].standing)) landings.push_back(Measure(route, f));
  return landings;
}

struct Fairness {
  int level;
  int narrowestWindow;  // frames at kStep
  double seenBefore;    // seconds a landing shows before the player reaches it
  double clearOfDanger; // tiles around a blind landing
};

void PrintTo(const Fairness& f, std::ostream* os) { *os << "level " << f.level; }

class StoredRoutes : public ::testing::TestWithParam<Fairness> {};

TEST_P(StoredRoutes, ForgiveEachTakeoff) {
  const Fairness& want = GetParam();
  SearchStart start;
  start.builtin = want.level;
  start.step = kStep;
  const search::RoutePlay route = search::PlayRoute(start, StoredScript(want.level));
  ASSERT_TRUE(route.finished);
  ASSERT_FALSE(route.lifeLost);
  ASSERT_FALSE(route.takeoffs.empty());
  SearchLimits unbounded;
  unbounded.seconds = std::numeric_limits<double>::infinity();
  search::Stop stop(unbounded);
  std::int64_t states = 0;
  const std::vector<JumpWindow> windows = search::JumpWindows(start, route, stop, states);
  ASSERT_EQ(windows.size(), route.takeoffs.size());
  for (const JumpWindow& w : windows)
    EXPECT_GE(w.window(), want.narrowestWindow)
        << "takeoff at frame " << w.frame << " from " << w.col << "," << w.row << ": " << w.earliest << " to "
        << w.latest;
}

TEST_P(StoredRoutes, ShowEachLandingInTime) {
  const Fairness& want = GetParam();
  const WatchedRoute route = WatchRoute(want.level, kStep, StoredScript(want.level));
  ASSERT_TRUE(route.finished);
  ASSERT_FALSE(route.lifeLost);
  const std::vector<Landing> landings = Landings(route);
  ASSERT_FALSE(landings.empty());
  for (const Landing& l : landings) {
    SCOPED_TRACE(::testing::Message() << "landing at frame " << l.frame << " on " << l.spot.x << "," << l.spot.y);
    EXPECT_GE(l.seenFor, want.seenBefore);
    EXPECT_GE(l.nearestDanger, want.clearOfDanger);
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, StoredRoutes,
                         ::testing::Values(Fairness{1, 20, 0.6, 2}, Fairness{2, 10, 0.6, 2}, Fairness{3, 10, 0.6, 2}));

// A jump of level 1 met by a player who holds Right all along and presses Up
// (for six frames) after `first` to `first` + kForgiven - 1 frames of
// run-up, the jumps before it taken at frames that work.
struct RunningJump {
  const char* name;
  const char* before;
  int first;
  double column;  // the far side's first column: he must land on it or beyond, on the surface
};

void PrintTo(const RunningJump& j, std::ostream* os) { *os << j.name; }

constexpr int kForgiven = 20;
constexpr double kOnTheSurface = 10.5;  // the player's top on level 1's ground, not down in a pit

class HoldingRight : public ::testing::TestWithParam<RunningJump> {};

TEST_P(HoldingRight, CrossesEachJumpOfLevelOneFromTwentyTakeoffFramesInARow) {
  const RunningJump& jump = GetParam();
  const std::string before = *jump.before != '\0' ? std::string(jump.before) + "," : "";
  const std::int64_t run = FramesOf(Script(before + "R", ScriptSource::CommandLine)) - 1;
  for (int k = jump.first; k < jump.first + kForgiven; ++k) {
    SCOPED_TRACE(::testing::Message() << "Up after " << k << " frames of run-up");
    const std::string keys = before + "R*" + std::to_string(k) + ",RU*6,R*60";
    const WatchedRoute route = WatchRoute(1, kStep, Script(keys, ScriptSource::CommandLine));
    // Up held as the player lands still jumps: the takeoff is the first
    // frame from the press on that leaves a floor.
    std::size_t f = static_cast<std::size_t>(run + k);
    while (f < route.frames.size() && !(route.frames[f - 1].standing && !route.frames[f].standing)) ++f;
    while (f < route.frames.size() && !route.frames[f].standing) ++f;
    ASSERT_LT(f, route.frames.size()) << "never landed";
    for (std::size_t h = 0; h <= f; ++h) ASSERT_FALSE(route.frames[h].hurt) << "hurt in frame " << h;
    const Box& landed = route.frames[f].player;
    EXPECT_GT(landed.x + landed.w, jump.column) << "short of the far side";
    EXPECT_LE(landed.y, kOnTheSurface) << "down in the gap";
  }
}

INSTANTIATE_TEST_SUITE_P(
    LevelOne, HoldingRight,
    ::testing::Values(
        RunningJump{"first_trough", "", 54, 18}, RunningJump{"narrow_pit", "R*58,RU*6", 51, 29},
        RunningJump{"second_trough", "R*58,RU*6,R*62,RU*6", 62, 41},
        RunningJump{"wide_pit", "R*58,RU*6,R*62,RU*6,R*69,RU*6", 35, 48},
        RunningJump{"hill", "R*58,RU*6,R*62,RU*6,R*69,RU*6,R*41,RU*6", 54, 59},
        RunningJump{"chaser_trough", "R*58,RU*6,R*62,RU*6,R*69,RU*6,R*41,RU*6,R*65,RU*6", 46, 70},
        RunningJump{"last_trough", "R*58,RU*6,R*62,RU*6,R*69,RU*6,R*41,RU*6,R*65,RU*6,R*55,RU*6", 59, 81}),
    [](const ::testing::TestParamInfo<RunningJump>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
