// New Game and Restart Level, as the game menu runs them between frames.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace game::testing {
namespace {

// The player stands over a pit: nothing below column 3.
const std::string kPit = Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'),
                              std::string(30, '.'), "33..." + std::string(25, '3')});
// A floor across the whole width.
const std::string kField = Map(Bands(30, {{4, '.'}, {1, '3'}}));

TEST(NewGame, AfterGameOverStartsOnTheWelcomeLevelWithTwoLivesAndKeepsTheLoopRunning) {
  for (const bool infinite : {false, true}) {
    SCOPED_TRACE(infinite ? "infinite lives" : "counted lives");
    Game game;
    game.StartCustom(kPit);
    game.g.infiniteLives = infinite;
    game.Run(600);  // falls: Game Over unless the lives are infinite
    EXPECT_EQ(game.g.gameOverShown, !infinite);
    EXPECT_EQ(game.g.pane, infinite ? Pane::kCleared : Pane::kGameOver);
    const FrameLoop loop = game.g.loop;
    NewGameCommand(game.g, game.rules);
    EXPECT_EQ(game.g.currentLevel, 0);
    EXPECT_TRUE(game.g.customLevel == kNoCustomLevel);
    EXPECT_EQ(game.g.lives, 2);
    EXPECT_EQ(game.g.infiniteLives, infinite);
    EXPECT_FALSE(game.g.gameOverShown);
    EXPECT_FALSE(game.g.frozen);
    EXPECT_EQ(game.g.levelsFinished, 0);
    EXPECT_EQ(game.g.mapMaxCol, 25);  // the welcome level
    EXPECT_TRUE(game.Player().alive);
    EXPECT_EQ(game.Player().deathStage, kNormal);
    EXPECT_EQ(game.g.cameraX, 0);
    EXPECT_EQ(game.g.pane, Pane::kCleared);  // the Game Over text goes
    // The loop goes on: the next step is an ordinary one.
    EXPECT_EQ(game.g.loop.frame, loop.frame);
    EXPECT_EQ(game.g.loop.lastReading, loop.lastReading);
    EXPECT_EQ(game.g.loop.pauseMs, loop.pauseMs);
    game.Run(50);
    EXPECT_TRUE(game.Player().alive);
    EXPECT_EQ(game.g.currentLevel, 0);
  }
}

TEST(NewGame, AfterTheVictoryPlaysTheBuiltinLevelsAgain) {
  Game game;
  game.StartBuiltin(kVictoryPassage);
  game.Run(2);
  ASSERT_EQ(game.g.currentLevel, kVictoryLevel);
  ASSERT_TRUE(game.g.congratulationsShown);
  NewGameCommand(game.g, game.rules);
  EXPECT_EQ(game.g.currentLevel, 0);
  EXPECT_FALSE(game.g.congratulationsShown);
  game.Run(1);
  EXPECT_EQ(game.victoryTexts, 0);  // not drawn again
  EXPECT_EQ(game.g.pane, Pane::kWelcome);
}

struct RestartCase {
  const char* name;
  int lives;
  bool infinite;
  int framesFirst;  // frames run on the field before the command
  bool dying;       // the player is made to fall first
  int livesAfter;
  bool restarted;   // the player is back at the start at once
  bool gameOver;    // Game Over follows
};

class RestartLevel : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartLevel, CostsALifeAndStartsTheLevelAgain) {
  const RestartCase& c = GetParam();
  Game game("R*1000");
  game.StartCustom(kField);
  game.g.lives = static_cast<std::int16_t>(c.lives);
  game.g.infiniteLives = c.infinite;
  game.Run(c.framesFirst);
  ASSERT_GT(game.Player().x, 4);  // walked away from the start
  if (c.dying) Lose(game.g);
  const float x = game.Player().x;
  RestartLevelCommand(game.g, game.rules);
  EXPECT_EQ(game.g.lives, c.livesAfter);
  EXPECT_EQ(game.Player().x, c.restarted ? 3 : x);
  if (c.restarted) {
    EXPECT_EQ(game.Player().y, 3);
    EXPECT_EQ(game.g.cameraX, 0);
    EXPECT_FALSE(game.g.frozen);
  }
  game.Run(300);
  EXPECT_EQ(game.g.gameOverShown, c.gameOver);
  EXPECT_EQ(game.gameOverTexts, c.gameOver ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestartLevel,
    ::testing::Values(RestartCase{"TwoLives", 2, false, 20, false, 1, true, false},
                      RestartCase{"InfiniteLives", 1, true, 20, false, 1, true, false},
                      RestartCase{"LastLifeDiesAsFallingOut", 1, false, 20, false, 0, false, true},
                      RestartCase{"NotWhileDying", 2, false, 20, true, 1, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RestartLevel, IgnoredDuringTheExitWalkAndAfterTheVictory) {
  Game game("R*1000");
  game.StartCustom(kField);
  while (!game.g.frozen) game.Run(1);  // reached the exit walk
  const float x = game.Player().x;
  RestartLevelCommand(game.g, game.rules);
  EXPECT_EQ(game.g.lives, 2);
  EXPECT_EQ(game.Player().x, x);

  Game won;
  won.StartBuiltin(kVictoryPassage);
  won.Run(2);
  RestartLevelCommand(won.g, won.rules);
  EXPECT_EQ(won.g.currentLevel, kVictoryLevel);
  EXPECT_EQ(won.g.lives, 2);
}

}  // namespace
}  // namespace game::testing
