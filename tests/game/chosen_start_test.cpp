// A start of the player's own choosing: read from "COL,ROW", refused outside
// the level, kept for that level's restarts and for no other level.
#include <gtest/gtest.h>

#include "game/core/chosen_start.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

// One row of the parsing table. When ok is false, col and row are not checked; the test looks for
// "start" in the reason instead.
struct StartText {
  const char* text;
  bool ok;
  float col;
  float row;
};

class ReadStart : public ::testing::TestWithParam<StartText> {};

TEST_P(ReadStart, ReadsTwoWholeNumbersOrSaysWhy) {
  const StartText& c = GetParam();
  const level::Result<ChosenStart> cell = ReadStartCell(c.text);
  ASSERT_EQ(cell.ok(), c.ok) << c.text;
  if (!c.ok) {
    // A refused text must give a reason that mentions "start", so the player can tell which
    // setting was wrong.
    EXPECT_NE(cell.reason().find("start"), std::string::npos) << cell.reason();
    return;
  }
  EXPECT_EQ(cell.value().col, c.col);
  EXPECT_EQ(cell.value().row, c.row);
}

// Leading zeros are accepted, so "12,007" gives row 7. Signs, decimals, a third part, surrounding
// spaces, letters and a column too large for its digits are all refused.
INSTANTIATE_TEST_SUITE_P(Cells, ReadStart,
                         ::testing::Values(StartText{"3,3", true, 3, 3}, StartText{"0,0", true, 0, 0},
                                           StartText{"998,31", true, 998, 31}, StartText{"12,007", true, 12, 7},
                                           StartText{"", false, 0, 0}, StartText{"3", false, 0, 0},
                                           StartText{"3,", false, 0, 0}, StartText{",3", false, 0, 0},
                                           StartText{"-1,3", false, 0, 0}, StartText{"3,+1", false, 0, 0},
                                           StartText{"3.5,2", false, 0, 0}, StartText{"3,2,1", false, 0, 0},
                                           StartText{" 3,2", false, 0, 0}, StartText{"3,2 ", false, 0, 0},
                                           StartText{"99999999999,1", false, 0, 0},
                                           StartText{"a,b", false, 0, 0}));

// Two floors: the player chosen to start over the right-hand one.
const std::string kTwoFloors = Map(Bands(40, {{6, '.'}, {1, '3'}, {3, '.'}}));
// A pit under the chosen start, a floor elsewhere.
const std::string kPitAt20 = Map({std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                  std::string(40, '.'), std::string(18, '3') + "...." + std::string(18, '3')});

// The custom level is 40 by 10, so column 39 and row 9 are its last cell, and column 40 or row 10
// falls outside. Without a custom level, level 0 takes column 25 and row 10 but refuses column 26.
// The victory passage accepts 0,0.
TEST(ChooseStart, RefusesACellOutsideTheLevelItBeginsOnAndChangesNothing) {
  Rules rules = MakeRules();
  const level::Result<int> custom = AddCustomLevel(rules, kTwoFloors);  // 40 x 10
  ASSERT_TRUE(custom.ok());
  struct Case {
    int level;
    int custom;
    float col;
    float row;
    bool ok;
  };
  for (const Case& c : {Case{0, custom.value(), 39, 9, true}, Case{0, custom.value(), 40, 0, false},
                        Case{0, custom.value(), 0, 10, false}, Case{0, kNoCustomLevel, 25, 10, true},
                        Case{0, kNoCustomLevel, 26, 0, false}, Case{kVictoryPassage, kNoCustomLevel, 0, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    // Each case works on its own copy of the rules, so a start accepted in one case cannot show up
    // as chosenStart in the next.
    Rules r = rules;
    ChosenStart cell;
    cell.col = c.col;
    cell.row = c.row;
    const level::Result<> chosen = ChooseStart(r, c.level, c.custom, cell);
    EXPECT_EQ(chosen.ok(), c.ok);
    // The rules keep a chosen start only when it is accepted; a refusal leaves chosenStart empty.
    EXPECT_EQ(r.chosenStart.has_value(), c.ok);
    if (!c.ok) { EXPECT_NE(chosen.reason().find("outside the level"), std::string::npos) << chosen.reason(); }
  }
}

TEST(ChooseStart, ThePlayerBeginsOnTheCellAndOnlyThatLevelKeepsIt) {
  // "R*400" holds right for up to 400 frames. That is long enough to walk off the 40-column level,
  // and the loop below stops there.
  Game game("R*400");
  const level::Result<int> custom = AddCustomLevel(game.rules, kTwoFloors);
  ASSERT_TRUE(custom.ok());
  ChosenStart cell;
  cell.col = 30;
  cell.row = 5;
  ASSERT_TRUE(ChooseStart(game.rules, 0, custom.value(), cell).ok());
  // The world is built after ChooseStart, so the new world places the player on the chosen cell.
  game.g = NewWorld(game.rules, 0, custom.value());
  EXPECT_EQ(game.Player().x, 30);
  EXPECT_EQ(game.Player().y, 5);
  // Walked off the right-hand end, the next level (the same custom level
  // as level 2) starts where every level starts.
  while (game.g.levelsFinished == 0 && game.g.loop.frame < 400) game.Run(1);
  // The level that follows counts as level 2, which is not the level the start was chosen for.
  ASSERT_EQ(game.g.currentLevel, 2);
  // Here the player is back on the usual start cell: the chosen cell belongs to one level only.
  EXPECT_EQ(game.Player().x, kStartCol);
  EXPECT_EQ(game.Player().y, kStartRow);
}

TEST(ChooseStart, EveryRestartOfTheLevelPutsThePlayerBackOnTheCell) {
  Game game;
  // The bottom row of kPitAt20 has a gap at columns 18 to 21, so cell 20,1 is right above it.
  const level::Result<int> custom = AddCustomLevel(game.rules, kPitAt20);
  ASSERT_TRUE(custom.ok());
  ChosenStart cell;
  cell.col = 20;
  cell.row = 1;
  ASSERT_TRUE(ChooseStart(game.rules, 0, custom.value(), cell).ok());
  game.g = NewWorld(game.rules, 0, custom.value());
  // With infinite lives, a fall rebuilds the level instead of ending the game.
  game.g.infiniteLives = true;
  game.g.loop.now = game.clock.Reading();
  // Falls through the pit: the level is built again, the player on the cell.
  bool rebuilt = false;
  for (int frame = 0; frame < 600 && !rebuilt; ++frame) {
    const float before = game.Player().y;
    game.Run(1);
    // A falling player's y only grows, so a drop in y marks the rebuild that puts him back at row
    // 1.
    rebuilt = game.Player().y < before;
  }
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(game.Player().x, 20);
  EXPECT_EQ(game.Player().y, 1);
  // Restart Level from the menu too.
  game.Run(5);
  RestartLevelCommand(game.g, game.rules);
  EXPECT_EQ(game.Player().x, 20);
  EXPECT_EQ(game.Player().y, 1);
}

}  // namespace
}  // namespace game::testing
