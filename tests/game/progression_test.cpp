// Deaths, lives, Game Over, the exit walk and the order of levels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/core/levels.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

namespace game::testing {
namespace {

constexpr float kPlayerHop = -7.649999618530273f;  // -1.5 x jumpSpeed, in double from the single
constexpr float kOtherHop = -2.549999952316284f;   // -0.5 x jumpSpeed

// The player stands over a pit: nothing below column 3.
const std::string kPit = Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'),
                              std::string(30, '.'), "33..." + std::string(25, '3')});
// A floor across the whole width.
const std::string kField = Map(Bands(30, {{4, '.'}, {1, '3'}}));

// Runs frames until the player's death stage leaves 0; returns the frames run.
int RunUntilDying(Game& game, int limit = 1000) {
  for (int i = 1; i <= limit; ++i) {
    game.Run(1);
    if (game.Player().deathStage != kNormal) return i;
  }
  ADD_FAILURE() << "the player never died";
  return limit;
}

TEST(Death, FallingOutCostsExactlyOneLifeAndRestartsTheLevel) {
  Game game;
  game.StartCustom(kPit);
  RunUntilDying(game);
  // Lose and the same frame's checks: stunned, then falling away with the hop.
  EXPECT_EQ(game.Player().deathStage, kFallingAway);
  EXPECT_EQ(game.Player().vy, kPlayerHop);
  EXPECT_EQ(game.Player().collides, 0);
  EXPECT_TRUE(game.g.frozen);
  EXPECT_EQ(game.g.lives, 1);
  game.Run(1);  // still below the level: Lose again, but no second life
  EXPECT_EQ(game.g.lives, 1);
  EXPECT_TRUE(game.Player().alive);  // the level was loaded again
  EXPECT_EQ(game.Player().x, 3);
  EXPECT_EQ(game.Player().y, 3);
  EXPECT_EQ(game.Player().deathStage, kNormal);
  EXPECT_FALSE(game.g.frozen);
}

TEST(Death, LoseRunsEveryFrameBelowTheLevelButOnlyTheFirstCostsALife) {
  Game game("", 1000, 0);  // a clock that stands still: nothing moves
  game.StartCustom(kPit);
  game.Run(1);
  game.Player().y = 5;  // below the last row
  game.Run(1);
  EXPECT_EQ(game.Player().deathStage, kFallingAway);
  game.Run(1);  // still below: Lose again, then removed and the level loaded again
  EXPECT_EQ(game.g.lives, 1);
  EXPECT_EQ(game.Player().y, 3);
}

TEST(Death, LeavingSidewaysKillsWithoutCostingALife) {
  // Walk off the left end of a tall level: past x -10 before falling out.
  Game game("L*1000");
  game.StartCustom(Map(Bands(30, {{4, '.'}, {1, '3'}, {20, '.'}})));
  RunUntilDying(game);
  EXPECT_EQ(game.Player().deathStage, kStunned);  // killed and stunned in one frame
  EXPECT_LT(game.Player().x, -10);
  EXPECT_FALSE(game.g.frozen);
  game.Run(1);
  EXPECT_EQ(game.Player().deathStage, kFallingAway);
  EXPECT_EQ(game.Player().vy, kPlayerHop);
  game.Run(1);
  EXPECT_EQ(game.Player().x, 3);  // removed, and the level started again
  EXPECT_EQ(game.g.lives, 2);
}

TEST(Death, AnEnemyIsStunnedForASecondAndFallsAwayForThree) {
  // A chaser far from the player drops into a pit at column 20.
  std::string floor(30, '3');
  floor[20] = '.';
  Game game;
  game.StartCustom(Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'), std::string(30, '.'), floor},
                       {{kSmartGremlin, 20, 0}}));
  int frame = 0;
  while (game.At(1).deathStage == kNormal && frame < 1000) {
    game.Run(1);
    ++frame;
  }
  ASSERT_EQ(game.At(1).deathStage, kStunned);  // killed and stunned in the same frame
  EXPECT_EQ(game.At(1).vx, 0);
  game.Run(31);
  EXPECT_EQ(game.At(1).deathStage, kStunned);
  game.Run(1);  // the clock has reached deathTime: the hop
  EXPECT_EQ(game.At(1).deathStage, kFallingAway);
  EXPECT_EQ(game.At(1).vy, kOtherHop);
  EXPECT_EQ(game.At(1).collides, 0);
  game.Run(95);
  EXPECT_TRUE(game.At(1).alive);
  game.Run(1);
  EXPECT_FALSE(game.At(1).alive);
  EXPECT_EQ(game.g.lives, 2);
}

TEST(Death, TheLastLifeEndsInGameOverDrawnOnce) {
  Game game;
  game.StartCustom(kPit);
  game.Run(600);
  EXPECT_EQ(game.g.lives, 0);
  EXPECT_TRUE(game.g.gameOverShown);
  EXPECT_EQ(game.gameOverTexts, 1);
  EXPECT_FALSE(game.Player().alive);
  EXPECT_TRUE(game.g.frozen);
}

TEST(Death, InfiniteLivesAreNeverCountedDown) {
  Game game("!lives");
  game.StartCustom(kPit);
  game.Run(600);
  EXPECT_TRUE(game.g.infiniteLives);
  EXPECT_EQ(game.g.lives, 2);
  EXPECT_TRUE(game.Player().alive);
  EXPECT_EQ(game.gameOverTexts, 0);
}

// Runs `frames` frames; the levels played, in order.
std::vector<int> LevelsWalked(Game& game, int frames) {
  std::vector<int> levels = {game.g.currentLevel};
  for (int i = 0; i < frames; ++i) {
    game.Run(1);
    if (game.g.currentLevel != levels.back()) levels.push_back(game.g.currentLevel);
  }
  return levels;
}

// The stored script that plays every built-in level, as a command line gives it.
std::string AllLevelsScript() {
  std::ifstream file(LEVEL_KEYS_DIR "/all-levels.keys");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(text.empty());
  for (char& c : text)
    if (c == '\n') c = ',';
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

TEST(Progression, TheBuiltinLevelsLeadToTheVictoryLevel) {
  const std::string keys = AllLevelsScript();
  int frames = 20;  // and then a few with no key, in the victory level
  for (const KeyRun& run : Script(keys).runs) frames += static_cast<int>(run.frames);
  Game game(keys, 1000, 0.04);  // the clock the script was made on: lxt run's
  game.StartBuiltin(0);
  EXPECT_EQ(LevelsWalked(game, frames), (std::vector<int>{0, 1, 2, 3, 5}));
  EXPECT_EQ(game.g.levelsFinished, 4);
  EXPECT_TRUE(game.g.congratulationsShown);
  EXPECT_EQ(game.victoryTexts, 1);
  EXPECT_EQ(game.g.lives, 4);  // none lost on the way, and the extra lives of levels 2 and 3 picked up
}

TEST(Progression, TheExitWalkFreezesThePlayerAndWalksHimOff) {
  Game game("R*150,L*1000");  // Left once the walk has begun: ignored
  game.StartCustom(kField);
  int frame = 0;
  while (!game.g.frozen && frame < 1000) {
    game.Run(1);
    ++frame;
  }
  ASSERT_TRUE(game.g.frozen);
  EXPECT_GT(game.Player().x, 21);  // past mapMaxCol - 8
  EXPECT_LE(game.Player().x, 21.125f);
  while (game.g.currentLevel == 1 && frame < 1000) {
    EXPECT_EQ(game.Player().vx, 4);
    game.Run(1);
    ++frame;
  }
  EXPECT_EQ(game.g.currentLevel, 2);
  EXPECT_FALSE(game.g.frozen);
  EXPECT_EQ(game.Player().x, 3);
}

TEST(Progression, ACustomLevelIsPlayedThreeTimesAndTheVictoryTextIsDrawnOncePerRun) {
  Game game("R*10000");
  game.StartCustom(kField);
  EXPECT_EQ(LevelsWalked(game, 1000), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(game.g.levelsFinished, 3);
  EXPECT_EQ(game.victoryTexts, 1);
  // The same level from the menu again: three more times, and no second text.
  const level::Result<int> again = AddCustomLevel(game.rules, kField);
  ASSERT_TRUE(again.ok()) << again.reason();
  LoadLevelCommand(game.g, game.rules, again.value());
  EXPECT_EQ(LevelsWalked(game, 1000), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(game.g.levelsFinished, 6);
  EXPECT_EQ(game.victoryTexts, 1);
}

TEST(Progression, AtTheRightEndOfTheVictoryLevelNothingMoreIsLoadedOrCounted) {
  Game game("R*150");  // then no keys: the player stays where the walk ends
  game.StartBuiltin(4);
  EXPECT_EQ(game.g.currentLevel, 5);
  EXPECT_EQ(game.g.pane, Pane::kVictory);
  ASSERT_TRUE(LoadMap(game.g, game.rules, kField).ok());  // an open victory scene, reached without a reset
  game.Run(600);
  EXPECT_EQ(game.g.currentLevel, 5);
  EXPECT_EQ(game.g.levelsFinished, 0);
  EXPECT_EQ(game.victoryTexts, 0);  // not shown again
  EXPECT_EQ(game.Player().x, 29);  // held at the right end
  EXPECT_EQ(game.Player().vx, 0);  // stopped at the end of every frame
  EXPECT_EQ(game.g.pane, Pane::kCleared);  // each frame's reset clears the text away
}

class MenuLoad : public ::testing::Test {
 protected:
  // A folder of each test's own: tests run side by side, and one's tear-down
  // must not take another's level away.
  void SetUp() override {
    path_ = folder_.File("menu-load.lxt");
    std::ofstream(path_, std::ios::binary) << BuiltinLevel(0) << "\r\n";
  }
  testsupport::TempFolder folder_;
  std::string path_;
};

TEST_F(MenuLoad, LoadLevelReplacesTheWorldAndKeepsTheRest) {
  Game game("R*30,!load=" + path_ + ",-*5,!load=" + path_ + ".absent");
  game.StartCustom(Map(Bands(60, {{6, '.'}, {1, '3'}})));
  game.Run(29);
  game.g.lives = 7;
  const float camera = game.g.cameraY;
  game.Run(1);  // frame 29: the load waits for frame 30's events
  EXPECT_EQ(game.g.mapMaxCol, 59);
  game.Run(1);
  EXPECT_EQ(game.g.mapMaxCol, 25);
  EXPECT_EQ(game.g.lastSprite, 4);
  EXPECT_EQ(game.g.currentLevel, 1);
  EXPECT_EQ(game.g.customLevel, 1);  // the file's level, after the one started with
  EXPECT_EQ(game.g.lives, 7);
  EXPECT_NE(game.g.cameraY, 0);
  EXPECT_NE(game.g.cameraY, camera);  // still gliding, not put back to 0
  game.Run(10);
  EXPECT_EQ(game.loadFailures.size(), 1u);
  EXPECT_EQ(game.g.mapMaxCol, 25);
}

// A load from the welcome level or after Game Over plays the loaded level:
// no old text over it, and a player who moves.
struct LoadCase {
  const char* name;
  const char* before;  // the keys before the load
  int builtin;         // -1: the pit level
  Pane paneBefore;
  int livesAfter;
};

class LoadPlays : public MenuLoad, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadPlays, ClearsThePaneAndLetsThePlayerMove) {
  const LoadCase& c = GetParam();
  Game game(std::string(c.before) + ",!load=" + path_ + ",R*40");
  if (c.builtin < 0)
    game.StartCustom(kPit);
  else
    game.StartBuiltin(c.builtin);
  Pane before = game.g.pane;
  const int loaded = c.builtin < 0 ? 1 : 0;  // the file's index among the custom levels
  for (int frames = 0; game.g.customLevel != loaded && frames < 2000; ++frames) {
    before = game.g.pane;
    game.Run(1);
  }
  ASSERT_EQ(game.g.customLevel, loaded) << "the level was never loaded";
  EXPECT_EQ(before, c.paneBefore);  // the text was there up to the load
  EXPECT_EQ(game.g.pane, Pane::kCleared);
  EXPECT_EQ(game.g.lives, c.livesAfter);
  EXPECT_FALSE(game.g.gameOverShown);
  EXPECT_FALSE(game.g.frozen);
  game.Run(40);
  EXPECT_GT(game.Player().x, kStartCol + 2);  // walked right
  EXPECT_EQ(game.g.pane, Pane::kCleared);
  // A death on the loaded level after Game Over costs a life again, as in a new game.
  if (c.builtin < 0) {
    Lose(game.g);
    EXPECT_EQ(game.g.lives, kStartLives - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadPlays,
                         ::testing::Values(LoadCase{"FromTheWelcomeLevel", "R*5", 0, Pane::kWelcome, 2},
                                           LoadCase{"AfterGameOver", "-*600", -1, Pane::kGameOver, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game::testing
