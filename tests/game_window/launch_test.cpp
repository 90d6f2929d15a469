// The game's command line for play-testing: a start cell and keys played
// before the player takes over, read ahead of the level path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "game/app/launch.h"
#include "game/core/chosen_start.h"
#include "game/core/levels.h"
#include "game/search/search.h"
#include "support/temp_folder.h"

namespace game {
namespace {

// One command line and what reading it must give. The last two fields default to no play-test and
// level 1, which is what a line without those options yields.
struct LaunchCase {
  std::vector<const char*> args;  // after the program's name
  // When ok is false the line must be refused, and no other field is compared.
  bool ok;
  std::string path;
  bool start;
  // How many runs the key script has, so "R*3,U" gives 2.
  std::size_t keyRuns;
  bool playTest = false;
  int folderLevel = 1;
};

class ReadCommandLine : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(ReadCommandLine, OptionsFirstThenEveryArgumentIsThePath) {
  const LaunchCase& c = GetParam();
  // The reader gets a whole argv with the program's name first, as the program receives it, so
  // each case lists only what follows that name.
  std::vector<const char*> argv{"brindlemark"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const level::Result<GameCommandLine> line = ReadGameCommandLine(static_cast<int>(argv.size()), argv.data());
  ASSERT_EQ(line.ok(), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(line.value().levelPath, c.path);
  EXPECT_EQ(line.value().launch.start.has_value(), c.start);
  EXPECT_EQ(line.value().launch.keys.runs.size(), c.keyRuns);
  EXPECT_EQ(line.value().launch.playTest, c.playTest);
  EXPECT_EQ(line.value().launch.folderLevel, c.folderLevel);
}

// Options are read only until the first other argument. From there everything is the path, joined
// with spaces, so "-reverse --start 4,2" and "a.lxt --play-test" are paths. A start cell needs
// both numbers, and a key run of zero or "!lives" is refused. "R*600000,L*400000" is accepted as
// two runs, but "R*1000000000" is refused. --level takes 1 to 99 and refuses 0, 100, "2x" or no
// value.
INSTANTIATE_TEST_SUITE_P(
    Args, ReadCommandLine,
    ::testing::Values(LaunchCase{{}, true, "", false, 0}, LaunchCase{{"my", "level.lxt"}, true, "my level.lxt", false, 0},
                      LaunchCase{{"--start", "4,2", "a.lxt"}, true, "a.lxt", true, 0},
                      LaunchCase{{"--start", "4,2", "--keys", "R*3,U", "a.lxt"}, true, "a.lxt", true, 2},
                      LaunchCase{{"-reverse", "--start", "4,2"}, true, "-reverse --start 4,2", false, 0},
                      LaunchCase{{"--start"}, false, "", false, 0}, LaunchCase{{"--start", "4"}, false, "", false, 0},
                      LaunchCase{{"--keys", "R*0"}, false, "", false, 0},
                      LaunchCase{{"--keys", "R,!lives"}, false, "", false, 0},
                      LaunchCase{{"--keys", "R*600000,L*400000"}, true, "", false, 2},
                      LaunchCase{{"--keys", "R*1000000000"}, false, "", false, 0},
                      LaunchCase{{"--play-test", "a.lxt"}, true, "a.lxt", false, 0, true},
                      LaunchCase{{"--start", "4,2", "--play-test", "a.lxt"}, true, "a.lxt", true, 0, true},
                      LaunchCase{{"a.lxt", "--play-test"}, true, "a.lxt --play-test", false, 0, false},
                      LaunchCase{{"--level", "3", "my set"}, true, "my set", false, 0, false, 3},
                      LaunchCase{{"--level", "99", "--play-test", "s"}, true, "s", false, 0, true, 99},
                      LaunchCase{{"--level", "0", "s"}, false, "", false, 0},
                      LaunchCase{{"--level", "100", "s"}, false, "", false, 0},
                      LaunchCase{{"--level", "2x", "s"}, false, "", false, 0},
                      LaunchCase{{"--level"}, false, "", false, 0}));

// A level the search starts on: keys from the search replayed at launch put
// the player where the search saw him, and the window's clock goes on from
// the search's clock.
TEST(LaunchWorld, KeysPutThePlayerWhereTheSearchSawHim) {
  Launch launch;
  // 30 + 8 + 20 = 58 frames of keys, which is why both games are compared after 58 frames.
  launch.keys = ParseKeyScript("R*30,RU*8,R*20", ScriptSource::CommandLine).value();
  Rules rules = MakeRules();
  // Built-in level 1 is added as a custom level, and LaunchWorld replays the keys on it by its
  // index.
  const level::Result<int> custom = AddCustomLevel(rules, BuiltinLevel(1));
  ASSERT_TRUE(custom.ok());
  const level::Result<LaunchedWorld> launched = LaunchWorld(rules, custom.value(), launch);
  ASSERT_TRUE(launched.ok());

  // The search's own game, on the same level text with the same keys and stepped the same 58
  // frames, is what the launched world must match, position and clock alike.
  SearchStart start;
  start.customLevel = BuiltinLevel(1);
  StartedGame searched(start, launch.keys);
  for (int frame = 0; frame < 58; ++frame) searched.Step();
  EXPECT_EQ(launched.value().world.loop.frame, 58);
  EXPECT_EQ(launched.value().world.Player().x, searched.g.Player().x);
  EXPECT_EQ(launched.value().world.Player().y, searched.g.Player().y);
  EXPECT_EQ(launched.value().clock, searched.clock.t);
}

TEST(LaunchWorld, AStartOutsideTheLevelIsRefused) {
  Launch launch;
  // The cell reads as valid text. Only LaunchWorld, which knows the level's size, refuses it:
  // column 26 is outside the level, while column 25 fits.
  launch.start = ReadStartCell("26,0").value();
  Rules rules = MakeRules();
  EXPECT_FALSE(LaunchWorld(rules, kNoCustomLevel, launch).ok());
  launch.start = ReadStartCell("25,10").value();
  const level::Result<LaunchedWorld> launched = LaunchWorld(rules, kNoCustomLevel, launch);
  ASSERT_TRUE(launched.ok());
  EXPECT_EQ(launched.value().world.Player().x, 25);
  // With no keys nothing is replayed, so the clock starts at 0 and the player stands on the start
  // cell's column.
  EXPECT_EQ(launched.value().clock, 0);
}

// A folder of the three built-in levels: --level picks where the game
// starts; a level past the folder's last starts it at the first.
TEST(StartGame, FolderStartsAtTheLevelAsked) {
  testsupport::TempFolder folder;
  // The files are named 01.lxt to 03.lxt, each holding a built-in level's text followed by CRLF.
  for (int level = 1; level <= 3; ++level)
    std::ofstream(folder.File("0" + std::to_string(level) + ".lxt"), std::ios::binary) << BuiltinLevel(level) << "\r\n";
  // The folder has three levels, so asking for 4 starts at 1.
  for (const auto& [asked, started] : {std::pair{1, 1}, std::pair{3, 3}, std::pair{4, 1}}) {
    Launch launch;
    launch.folderLevel = asked;
    // New rules and sources each round, so a folder added in an earlier round does not carry over.
    Rules rules = MakeRules();
    LevelSources sources;
    const GameStart start = StartGame(rules, sources, folder.path().string(), launch);
    EXPECT_EQ(start.world.currentLevel, started) << "asked " << asked;
    // A folder index is set, so the game started on the folder and not on a single file.
    EXPECT_NE(start.world.folder, kNoFolder);
  }
}

}  // namespace
}  // namespace game
