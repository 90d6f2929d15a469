// Where a level that cannot be finished stops the player: built-in level 1
// cut by a wall from top to bottom, the place is just before the
// wall and the wall is named among the cells that stop him.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/search/report.h"
#include "level/level_string.h"

namespace game::testing {
namespace {

// Built-in level `n` with every cell of column `col` set to `value`.
std::string WithColumn(int n, int col, std::uint8_t value) {
  level::Result<level::Decoded> decoded = level::Decode(BuiltinLevel(n), level::Reader::Game);
  EXPECT_TRUE(decoded.ok());
  level::Decoded& d = decoded.value();
  for (int row = 0; row < d.height; ++row) d.cells[static_cast<std::size_t>(row * d.width + col)] = value;
  std::vector<level::EditorSprite> sprites{{true, 3, 3, kPlayer}};
  for (const level::Record& r : d.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::Result<std::string> text = level::MakeString({d.width - 1, d.height - 1, d.cells, sprites});
  EXPECT_TRUE(text.ok());
  return text.ok() ? text.value() : std::string();
}

TEST(NotFinishable, TheWallAcrossTheWayIsNamed) {
  constexpr int kWall = 30;
  constexpr std::uint8_t kWallTile = 4;
  SearchStart start;
  start.customLevel = WithColumn(1, kWall, kWallTile);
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

}  // namespace
}  // namespace game::testing
