// The report's route: the most forgiving one of each built-in level,
// replayed with the test's own loop through the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "game/search/report.h"
#include "game/search/search.h"
#include "level/level_string.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

SearchLimits Bounded(std::int64_t states) {
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = states;
  return limits;
}

// Where a jump lands: the first frame after the press in which the player
// is back on a floor having left it; -1 when he dies or nothing lands
// within `most` frames. Played whole from the start, with the test's own
// loop.
struct Landed {
  bool alive = false;
  bool finished = false;
  int row = -1;
  float x = 0;
};

Landed LandingOf(const SearchStart& start, const std::vector<Keys>& keys, std::size_t press, std::size_t most) {
  Game game("", start.clock, start.step);
  game.StartBuiltin(start.builtin);
  Landed landed;
  bool left = false;
  for (std::size_t f = 0; f < press + most; ++f) {
    game.Hold(f < keys.size() ? keys[f] : Keys{});
    game.Run(1);
    if (game.Player().deathStage != kNormal || game.g.lives < 2) return landed;
    if (game.g.levelsFinished > 0) return {true, true, -1, 0};
    if (f < press) continue;
    const bool floor = (game.Player().contacts & kContactBelow) != 0;
    if (!floor) left = true;
    else if (left) return {true, false, static_cast<int>(Int(game.Player().y)), game.Player().x};
  }
  return landed;
}

// Both ends on one floor: the same row, and between them solid tiles with
// nothing solid on them (a crate splits a floor in two); or both on
// something that is not a tile (a sprite).
bool SameFloor(const Game& level, const Landed& a, const Landed& b) {
  if (a.finished || b.finished) return a.finished == b.finished;
  if (!a.alive || !b.alive || a.row != b.row) return false;
  const auto solid = [&](int col, int row) {
    const std::uint8_t cell = level.g.Cell(col, row);
    return cell != level::kEmptyCell && (level.rules.tileDefs[cell].flags & kSolid) != 0;
  };
  const auto tileUnder = [&](float x) { return solid(static_cast<int>(Round(x)), a.row + 1); };
  if (!tileUnder(a.x) || !tileUnder(b.x)) return !tileUnder(a.x) && !tileUnder(b.x);
  const int from = static_cast<int>(Round(std::min(a.x, b.x)));
  const int to = static_cast<int>(Round(std::max(a.x, b.x)));
  for (int col = from; col <= to; ++col)
    if (!solid(col, a.row + 1) || solid(col, a.row)) return false;
  return true;
}

std::vector<Keys> Shift(const std::vector<Keys>& keys, std::size_t press, int shift) {
  std::vector<Keys> shifted(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(press));
  if (shift < 0) shifted.resize(press - static_cast<std::size_t>(-shift));
  Keys before = press > 0 ? keys[press - 1] : Keys{};
  before.up = false;
  shifted.insert(shifted.end(), static_cast<std::size_t>(std::max(shift, 0)), before);
  shifted.insert(shifted.end(), keys.begin() + static_cast<std::ptrdiff_t>(press), keys.end());
  return shifted;
}

// The most forgiving route of each built-in level, replayed whole through
// the core: it finishes keeping every life, no takeoff narrower than the
// level's figure, the fastest route no slower; and each window's earliest
// and latest press land on the route's floor, one frame further out does not.
struct Forgiving {
  int level;
  int narrowest;  // frames at the game's step
};

void PrintTo(const Forgiving& f, std::ostream* os) { *os << "level " << f.level; }

class ForgivingRoute : public ::testing::TestWithParam<Forgiving> {};

TEST_P(ForgivingRoute, EveryWindowHoldsWhenReplayed) {
  SearchStart start;
  start.builtin = GetParam().level;
  const LevelReport report = MakeReport(start, Bounded(5000000), 1500);
  ASSERT_EQ(report.finishable, Finishable::kYes);
  ASSERT_FALSE(report.jumps.empty());
  const Replay route = ReplayScript(start, Script(report.routeScript));
  EXPECT_TRUE(route.finished);
  EXPECT_FALSE(route.lifeLost);
  EXPECT_EQ(route.frames, static_cast<std::int64_t>(report.path.size()));
  const Replay fastest = ReplayScript(start, Script(report.fastestScript));
  EXPECT_TRUE(fastest.finished);
  EXPECT_FALSE(fastest.lifeLost);
  EXPECT_EQ(fastest.frames, report.fastestFrames);
  EXPECT_LE(report.fastestFrames, route.frames);
  std::vector<Keys> keys;
  for (const KeyRun& run : Script(report.routeScript).runs) keys.insert(keys.end(), static_cast<std::size_t>(run.frames), run.keys);
  Game level("", start.clock, start.step);
  level.StartBuiltin(start.builtin);
  constexpr std::size_t kFlight = 200;
  for (const JumpWindow& jump : report.jumps) {
    EXPECT_GE(jump.window(), GetParam().narrowest) << "frame " << jump.frame;
    const auto press = static_cast<std::size_t>(jump.frame);
    const Landed landed = LandingOf(start, keys, press, kFlight);
    ASSERT_TRUE(landed.alive) << "frame " << jump.frame;
    const auto landing = [&](int shift) {
      return LandingOf(start, Shift(keys, press, shift), static_cast<std::size_t>(jump.frame + shift), kFlight);
    };
    for (int shift : {jump.earliest, jump.latest})
      EXPECT_TRUE(SameFloor(level, landing(shift), landed)) << "frame " << jump.frame << " shifted " << shift;
    if (jump.earliest > -kWindowReach && jump.frame + jump.earliest > 0) {
      EXPECT_FALSE(SameFloor(level, landing(jump.earliest - 1), landed))
          << "frame " << jump.frame << " shifted " << jump.earliest - 1;
    }
    if (jump.latest < kWindowReach) {
      EXPECT_FALSE(SameFloor(level, landing(jump.latest + 1), landed))
          << "frame " << jump.frame << " shifted " << jump.latest + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Builtin, ForgivingRoute,
                         ::testing::Values(Forgiving{1, 20}, Forgiving{2, 10}, Forgiving{3, 10}));

}  // namespace
}  // namespace game::testing
