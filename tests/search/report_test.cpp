// Where a level that cannot be finished stops the player: built-in level 1
// cut by a wall from top to bottom, the place is just before the
// wall and the wall is named among the cells that stop him. With no way to
// the exit at all, the exploration alone gives the verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/search/exploration.h"
#include "game/search/report.h"
#include "support/changed_builtin.h"

namespace game::testing {
namespace {

TEST(NotFinishable, TheWallAcrossTheWayIsNamed) {
  constexpr int kWall = 30;
  constexpr std::uint8_t kWallTile = 4;
  SearchStart start;
  start.customLevel = testsupport::BuiltinWithColumn(1, kWall, kWallTile);
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = 3000000;
  const LevelReport report = MakeReport(start, limits, 1500);
  ASSERT_EQ(report.finishable, Finishable::kNo);
  EXPECT_TRUE(report.covered);
  ASSERT_TRUE(report.hasPlace);
  EXPECT_LT(report.placeCol, kWall);
  EXPECT_GE(report.placeCol, kWall - 2);
  EXPECT_TRUE(std::any_of(report.blocking.begin(), report.blocking.end(),
                          [](const std::pair<int, int>& cell) { return cell.first == kWall; }));
  EXPECT_FALSE(report.hasRoute);
}

struct Walled {
  const char* name;
  int wall;                // the column walled from top to bottom
  std::int64_t mostStates;  // room for the exploration of every state, not for a second search
};

void PrintTo(const Walled& w, std::ostream* os) { *os << w.name; }

class NoWayToTheExit : public ::testing::TestWithParam<Walled> {};

// The solver that tells the hazards apart needs many times the exploration's
// states to see every one of its own: 73 000 more behind the wall at column
// 30, 2.6 million more with the exit walled off.
TEST_P(NoWayToTheExit, NeedsNoSecondSearch) {
  const Walled w = GetParam();
  SearchStart start;
  start.customLevel = testsupport::BuiltinWithColumn(1, w.wall, 4);
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = w.mostStates;
  const LevelReport report = MakeReport(start, limits, 1500);
  EXPECT_EQ(report.finishable, Finishable::kNo);
  EXPECT_TRUE(report.covered);
  EXPECT_EQ(report.stopped, StopReason::kNone);
  ASSERT_TRUE(report.hasPlace);
  EXPECT_LT(report.placeCol, w.wall);
}

INSTANTIATE_TEST_SUITE_P(Level1, NoWayToTheExit,
                         ::testing::Values(Walled{"wall_at_30", 30, 40000}, Walled{"exit_walled_off", 95, 300000}),
                         [](const auto& param) { return std::string(param.param.name); });

struct Reach {
  const char* name;
  testsupport::CellBlock changed;
  std::uint8_t value;
  bool inReach;
};

void PrintTo(const Reach& r, std::ostream* os) { *os << r.name; }

class ExitInReach : public ::testing::TestWithParam<Reach> {};

// Read where the player starts, not where the exploration left its game: a
// gap wider than a jump still leaves a way, gravity aside, that only a
// search can rule out.
TEST_P(ExitInReach, FromWhereThePlayerStarts) {
  const Reach r = GetParam();
  SearchStart start;
  start.customLevel = testsupport::BuiltinWithCells(1, r.changed, r.value);
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = 300000;
  search::Stop stop(limits);
  search::Exploration explored(start, stop);
  explored.Run();
  EXPECT_TRUE(explored.covered());
  EXPECT_EQ(explored.finish().node, -1);
  EXPECT_EQ(explored.exitInReach(), r.inReach);
}

INSTANTIATE_TEST_SUITE_P(Level1, ExitInReach,
                         ::testing::Values(Reach{"gap_widened_to_7", {41, 47, 11, 15}, level::kEmptyCell, true},
                                           Reach{"wall_at_30", {30, 30}, 4, false},
                                           Reach{"exit_walled_off", {95, 95}, 4, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game::testing
