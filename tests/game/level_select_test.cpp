// Starting a chosen level (Continue, the level list) and playing a folder of
// level files, as the game menu runs them between frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/files/level_set.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

// A floor across the whole width; the width tells the levels apart.
std::string Field(int width) { return Map(Bands(width, {{4, '.'}, {1, '3'}})); }
// The player stands over a pit: Game Over after two falls.
const std::string kPit = Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'),
                              std::string(30, '.'), "33..." + std::string(25, '3')});

struct StartCase {
  const char* name;
  LevelSource source;
  int number;
  int levelAfter;   // the level the world plays
  int widthAfter;   // mapMaxCol + 1 of the level placed
};

class StartLevel : public ::testing::TestWithParam<StartCase> {};

// Whatever state the game is in, the chosen level starts fresh with 2 lives;
// Infinite Lives and the frame loop carry over.
TEST_P(StartLevel, StartsTheChosenLevelFreshWithTwoLives) {
  const StartCase& c = GetParam();
  for (const bool infinite : {false, true}) {
    SCOPED_TRACE(infinite ? "infinite lives" : "counted lives");
    Game game;
    game.StartCustom(kPit);  // custom level 0
    ASSERT_TRUE(AddCustomLevel(game.rules, Field(44)).ok());  // custom level 1
    game.g.infiniteLives = infinite;
    game.Run(600);  // falls, and falls again: Game Over unless the lives are infinite
    EXPECT_EQ(game.g.gameOverShown, !infinite);
    const FrameLoop loop = game.g.loop;
    StartLevelCommand(game.g, game.rules, c.source, c.number);
    EXPECT_EQ(game.g.currentLevel, c.levelAfter);
    EXPECT_EQ(game.g.mapMaxCol + 1, c.widthAfter);
    EXPECT_EQ(game.g.customLevel, c.source.custom);
    EXPECT_EQ(game.g.lives, kStartLives);
    EXPECT_EQ(game.g.infiniteLives, infinite);
    EXPECT_FALSE(game.g.gameOverShown);
    EXPECT_FALSE(game.g.frozen);
    EXPECT_EQ(game.g.pane, Pane::kCleared);
    EXPECT_EQ(game.g.levelsFinished, 0);
    EXPECT_EQ(game.g.loop.frame, loop.frame);
    EXPECT_EQ(game.g.loop.lastReading, loop.lastReading);
    EXPECT_EQ(game.g.levelStart, loop.now);  // the level's time starts now
    game.Run(30);
    EXPECT_TRUE(game.Player().alive);
    EXPECT_EQ(game.g.currentLevel, c.levelAfter);
  }
}

const int kBuiltin2Width = MakeRules().builtinLevels[2].width;
const int kBuiltin3Width = MakeRules().builtinLevels[3].width;
const int kWelcomeWidth = MakeRules().builtinLevels[0].width;

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLevel,
    ::testing::Values(StartCase{"BuiltinLevel2", LevelSource{}, 2, 2, kBuiltin2Width},
                      StartCase{"BuiltinWelcome", LevelSource{}, 0, 0, kWelcomeWidth},
                      StartCase{"BuiltinPastTheLastIsTheLast", LevelSource{}, 9, 3, kBuiltin3Width},
                      StartCase{"BuiltinBelowTheFirstIsTheWelcome", LevelSource{}, -4, 0, kWelcomeWidth},
                      StartCase{"CustomLevel3", LevelSource{1, kNoFolder}, 3, 3, 44},
                      StartCase{"CustomHasNoWelcome", LevelSource{1, kNoFolder}, 0, 1, 44}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StartLevel, ASourceTheGameDoesNotHoldChangesNothing) {
  for (const LevelSource source : {LevelSource{5, kNoFolder}, LevelSource{-7, kNoFolder},
                                   LevelSource{kNoCustomLevel, 0}, LevelSource{kNoCustomLevel, -3}}) {
    Game game("R*20");
    game.StartCustom(Field(30));
    game.Run(20);
    const World before = game.g;
    StartLevelCommand(game.g, game.rules, source, 2);
    EXPECT_EQ(game.g.currentLevel, before.currentLevel);
    EXPECT_EQ(game.g.Player().x, before.Player().x);
    EXPECT_EQ(game.g.loop.frame, before.loop.frame);
  }
}

TEST(StartLevel, RunsAsAMenuCommandInTheNextFrame) {
  Game game;
  game.StartBuiltin(0);
  MenuCommand command{MenuCommand::kStartLevel};
  command.number = 3;
  game.Run(1, {command});
  EXPECT_EQ(game.g.currentLevel, 3);
  EXPECT_EQ(game.g.lives, kStartLives);
}

// The time of a try runs from the frame the level starts to the frame it is
// finished in; the next level's time starts there.
TEST(LevelTime, TheFinishedLevelsTimeIsTheFramesClockFromItsStart) {
  Game game("R*10000");
  game.StartCustom(Field(30));
  game.Run(1);
  const float started = game.g.levelStart;
  EXPECT_EQ(started, Single(kClock));  // the first frame's reading
  int frames = 1;
  while (game.g.levelsFinished == 0 && frames < 1000) {
    game.Run(1);
    ++frames;
  }
  ASSERT_EQ(game.g.levelsFinished, 1);
  // The finishing frame read the clock after frames - 1 pauses.
  EXPECT_EQ(game.g.finishedIn, Single((frames - 1) * kStep));
  EXPECT_EQ(game.g.levelStart, game.g.loop.now);
  EXPECT_EQ(LevelTime(game.g), 0);
  game.Run(4);
  EXPECT_EQ(LevelTime(game.g), 4 * kStep);
}

TEST(LevelTime, ALostLifeStartsTheLevelsTimeAgain) {
  Game game;
  game.StartCustom(kPit);
  int frames = 0;
  while (game.g.lives == kStartLives && frames < 1000) {
    game.Run(1);
    ++frames;
  }
  ASSERT_EQ(game.g.lives, kStartLives - 1);
  while (game.Player().deathStage != kNormal && frames < 2000) {
    game.Run(1);
    ++frames;
  }
  EXPECT_EQ(game.g.levelStart, game.g.loop.now);  // the new try began this frame
}

// A folder's files in name order, one that cannot be read skipped.
class LevelFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("brindlemark-folder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text << "\r\n";
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

// The widths of the levels one walk to the right plays, up to the victory.
std::vector<int> WidthsWalked(Game& game) {
  std::vector<int> widths = {game.g.mapMaxCol + 1};
  for (int frame = 0; frame < 4000 && !game.g.congratulationsShown; ++frame) {
    const int level = game.g.currentLevel;
    game.Run(1);
    if (game.g.currentLevel != level && !game.g.congratulationsShown) widths.push_back(game.g.mapMaxCol + 1);
  }
  return widths;
}

TEST_F(LevelFolder, PlaysItsFilesInNameOrderSkippingABrokenOneThenTheVictory) {
  Write("2-middle.lxt", Field(36));
  Write("1-first.LXT", Field(32));
  Write("10-last.lxt", Field(34));  // before "2-": names sort as text
  Write("3-broken.lxt", "!!");
  Write("notes.txt", Field(50));
  std::filesystem::create_directories(folder_ / "sub.lxt");
  Game game("R*100000");
  game.StartBuiltin(0);
  const level::Result<FolderLevels> added = AddLevelFolder(game.rules, folder_.string());
  ASSERT_TRUE(added.ok()) << added.reason();
  EXPECT_EQ(added.value().files,
            (std::vector<std::string>{Path("1-first.LXT"), Path("10-last.lxt"), Path("2-middle.lxt")}));
  ASSERT_EQ(added.value().skipped.size(), 2u);
  EXPECT_NE(added.value().skipped[0].find("3-broken.lxt"), std::string::npos) << added.value().skipped[0];
  EXPECT_NE(added.value().skipped[1].find("sub.lxt"), std::string::npos) << added.value().skipped[1];

  MenuCommand play{MenuCommand::kStartLevel};
  play.source.folder = added.value().folder;
  play.number = 1;
  game.Run(1, {play});
  EXPECT_EQ(game.g.currentLevel, 1);
  EXPECT_EQ(game.g.lives, kStartLives);
  EXPECT_EQ(WidthsWalked(game), (std::vector<int>{32, 34, 36}));
  EXPECT_TRUE(game.g.congratulationsShown);
  EXPECT_EQ(game.g.pane, Pane::kVictory);
  EXPECT_EQ(game.g.levelsFinished, 3);
  EXPECT_EQ(game.victoryTexts, 1);
  // Restart Level does nothing in the victory scene of a folder either.
  const World won = game.g;
  RestartLevelCommand(game.g, game.rules);
  EXPECT_EQ(game.g.lives, won.lives);
}

TEST_F(LevelFolder, AFolderOfTwoEndsAfterTwoAndStartsAtAChosenLevel) {
  Write("a.lxt", Field(40));
  Write("b.lxt", Field(42));
  Game game("R*100000");
  const level::Result<FolderLevels> added = AddLevelFolder(game.rules, folder_.string());
  ASSERT_TRUE(added.ok()) << added.reason();
  EXPECT_TRUE(added.value().skipped.empty());
  const LevelSource folder{kNoCustomLevel, added.value().folder};
  EXPECT_EQ(LastLevel(game.rules, folder), 2);
  game.g = NewWorld(game.rules, folder, 2);
  EXPECT_EQ(game.g.mapMaxCol + 1, 42);
  EXPECT_EQ(VictoryPassage(game.g, game.rules), 3);
  EXPECT_EQ(WidthsWalked(game), (std::vector<int>{42}));
  EXPECT_TRUE(game.g.congratulationsShown);
  EXPECT_EQ(game.g.levelsFinished, 1);
}

TEST_F(LevelFolder, ALoadedLevelLeavesTheFolder) {
  Write("a.lxt", Field(40));
  Write("b.lxt", Field(42));
  Game game("R*100000");
  const level::Result<FolderLevels> added = AddLevelFolder(game.rules, folder_.string());
  ASSERT_TRUE(added.ok()) << added.reason();
  game.g = NewWorld(game.rules, LevelSource{kNoCustomLevel, added.value().folder}, 1);
  const level::Result<int> loaded = AddCustomLevel(game.rules, Field(46));
  ASSERT_TRUE(loaded.ok());
  LoadLevelCommand(game.g, game.rules, loaded.value());
  EXPECT_EQ(WidthsWalked(game), (std::vector<int>{46, 46, 46}));  // played as levels 1 to 3
}

TEST_F(LevelFolder, AFolderWithNoPlayableLevelOrNoFolderAddsNothingAndSaysWhy) {
  Write("broken.lxt", "!!");
  Write("level.txt", Field(30));
  Rules rules = MakeRules();
  const level::Result<FolderLevels> empty = AddLevelFolder(rules, folder_.string());
  ASSERT_FALSE(empty.ok());
  EXPECT_NE(empty.reason().find("broken.lxt"), std::string::npos) << empty.reason();
  const level::Result<FolderLevels> absent = AddLevelFolder(rules, Path("absent"));
  ASSERT_FALSE(absent.ok());
  EXPECT_NE(absent.reason().find("absent"), std::string::npos) << absent.reason();
  EXPECT_TRUE(rules.folders.empty());
}

// A set's file names are shown as UTF-8 whatever bytes they hold.
TEST(SetNames, IllFormedBytesShowAsReplacementCharacters) {
  const std::string kReplacement = "\xEF\xBF\xBD";
  const struct {
    std::string name, shown;
  } kCases[] = {
      {"01 meadow.lxt", "01 meadow.lxt"},
      {"caf\xC3\xA9.lxt", "caf\xC3\xA9.lxt"},                    // two bytes
      {"\xF0\x9F\x8C\xB1.lxt", "\xF0\x9F\x8C\xB1.lxt"},          // four bytes
      {"\xFF.lxt", kReplacement + ".lxt"},                         // never a lead byte
      {"\xC3.lxt", kReplacement + ".lxt"},                         // cut short
      {"\xC0\xAF.lxt", kReplacement + kReplacement + ".lxt"},      // overlong
      {"\xED\xA0\x80.lxt", kReplacement + kReplacement + kReplacement + ".lxt"},  // a surrogate
      {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},  // past U+10FFFF
      {"a\xE2\x82", "a" + kReplacement + kReplacement},           // cut short at the end
  };
  for (const auto& c : kCases) EXPECT_EQ(ShownName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace game::testing
