// Replays: a recorded session played again frame by frame gives the same
// worlds; the text form reads back what was written; the reader refuses
// damaged, cut, later and oversized files with a reason; a recorder of an
// hour stays small.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "game/core/chosen_start.h"
#include "game/core/game.h"
#include "game/core/ghost.h"
#include "game/core/numbers.h"
#include "game/core/replay.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

// Ground under columns 10 to 14 only: the player starts at (3, 3) and falls out.
const std::string kFallLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";

std::string Number(float v) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr};
}

// Everything lxt's trace shows of a world, and the loop's pacing, exactly.
std::string Shown(const World& w) {
  std::string s = std::to_string(w.currentLevel) + " " + std::to_string(w.lives) + " " +
                  std::to_string(w.frozen) + std::to_string(w.infiniteLives) + std::to_string(w.gameOverShown) +
                  std::to_string(w.congratulationsShown) + " cam " + Number(w.cameraX) + " " + Number(w.cameraY) +
                  " " + Number(w.cameraTargetX) + " " + Number(w.cameraTargetY) + " loop " +
                  std::to_string(w.loop.pauseMs) + " " + std::to_string(w.loop.frameCount) + " " +
                  Number(w.loop.factor) + " " + Number(w.loop.lastReading) + "\n";
  for (int i = 0; i <= w.lastSprite; ++i) {
    const Sprite& p = w.sprites[static_cast<std::size_t>(i)];
    s += std::to_string(p.alive) + " " + std::to_string(p.def) + " " + Number(p.x) + " " + Number(p.y) + " " +
         Number(p.vx) + " " + Number(p.vy) + " " + std::to_string(p.contacts) + " " + std::to_string(p.health) +
         " " + std::to_string(p.deathStage) + " " + std::to_string(p.collides) + " " +
         std::to_string(p.facingRight) + " " + Number(p.hurtUntil) + " " + Number(p.deathTime) + " " +
         Number(p.nextShot) + "\n";
  }
  return s;
}

// A session as the window plays one: irregular frame times, keys, menu
// commands between frames, every frame recorded and its world kept.
struct Session {
  Rules rules = MakeRules();
  World world = NewWorld(rules, 0);
  ReplayRecorder recorder;
  std::vector<World> worlds;  // after each frame
  std::vector<float> clocks;  // each frame's reading, and the one after the last
  double t = 3.25;
  double pace = 1;  // the clock's rate: 0.6 for a window at 60 % speed

  Session() { recorder.Begin(world); }
  Session(Assists assists, double clockPace) : pace(clockPace) {
    world.assists = assists;
    recorder.Begin(world);
  }

  void Frame(Keys keys, std::vector<MenuCommand> menu = {}) {
    static constexpr double kSteps[] = {0.031, 0.047, 0.052, 0.02, 0.09, 0.038, 0.3, 0.041, 0.0005};
    const FrameInput in{Single(t), keys, menu};
    RunFrame(world, rules, in);
    recorder.Record(in, world);
    worlds.push_back(world);
    clocks.push_back(in.clock);
    t += kSteps[worlds.size() % std::size(kSteps)] * pace;
  }
  float Next() const { return Single(t); }
};

// Plays a replay and compares each frame with the session's frame that it
// recorded; `last` is the session's frame where the replay ends.
void ExpectReplays(const Session& session, const Replay& recorded, std::size_t last, const char* what) {
  SCOPED_TRACE(std::string(what) + " ending at frame " + std::to_string(last));
  ASSERT_FALSE(recorded.frames.empty());
  const level::Result<Replay> read = ReadReplay(WriteReplay(recorded));
  ASSERT_TRUE(read.ok()) << read.reason();
  const Replay& replay = read.value();
  ASSERT_EQ(WriteReplay(replay), WriteReplay(recorded));
  level::Result<ReplayGame> game = StartReplay(replay);
  ASSERT_TRUE(game.ok()) << game.reason();
  const std::size_t first = last + 1 - replay.frames.size();
  std::vector<MenuCommand> menu;
  for (std::size_t k = 0; k < replay.frames.size(); ++k) {
    RunFrame(game.value().world, game.value().rules, ReplayInput(replay, k, menu));
    const std::string want = Shown(session.worlds[first + k]);
    const std::string got = Shown(game.value().world);
    ASSERT_EQ(got, want) << "replay frame " << k;
    ASSERT_EQ(ReadingAfter(replay, k), session.clocks[first + k + 1]);
  }
}

// The last attempt and the whole run, saved now, each play again as recorded.
void ExpectBothReplay(Session& s) {
  s.clocks.push_back(s.Next());
  ExpectReplays(s, s.recorder.LastAttempt(s.rules, s.Next()), s.worlds.size() - 1, "the last attempt");
  ExpectReplays(s, s.recorder.WholeRun(s.rules, s.Next()), s.worlds.size() - 1, "the whole run");
  s.clocks.pop_back();
}

TEST(Replay, EveryAttemptAndTheWholeRunPlayAgainFrameByFrame) {
  Session s;
  const int fall = AddCustomLevel(s.rules, kFallLevel).value();
  std::vector<std::size_t> checkpoints;
  for (int f = 0; f < 900; ++f) {
    std::vector<MenuCommand> menu;
    if (f == 260) menu.push_back({MenuCommand::kInfiniteLives});
    if (f == 320) menu.push_back({MenuCommand::kLoadLevel, fall});
    if (f == 700) menu.push_back({MenuCommand::kRestartLevel});
    if (f == 760) menu.push_back({MenuCommand::kNewGame});
    if (f == 780) menu.push_back({MenuCommand::kLoadLevel, fall});
    const bool walking = f < 240;
    Keys keys{false, !walking && f % 11 < 3, walking || f % 7 < 4, false};
    s.Frame(keys, menu);
    if (f % 23 == 0 || f == 899) {
      ExpectBothReplay(s);
      if (HasFatalFailure()) return;
    }
  }
  // The session did what it is meant to show: a finished level, infinite
  // lives, deaths on the loaded level and a new game.
  auto any = [&](auto holds) { return std::any_of(s.worlds.begin(), s.worlds.end(), holds); };
  EXPECT_TRUE(any([](const World& w) { return w.levelsFinished > 0; }));
  EXPECT_TRUE(any([](const World& w) { return w.infiniteLives && w.customLevel == 0 && w.Player().deathStage != kNormal; }));
  EXPECT_GE(s.worlds[759].loop.levelsPlaced, 5u);
  // The whole run began at New Game: its replay starts on the welcome level.
  const Replay run = s.recorder.WholeRun(s.rules, s.Next());
  EXPECT_EQ(run.frames.size(), 899u - 760u);
  EXPECT_EQ(run.start.level, 0);
  EXPECT_TRUE(run.start.infiniteLives);
  ASSERT_EQ(run.levels.size(), 1u);  // the level it loads travels with it
  EXPECT_EQ(run.levels[0], kFallLevel);
}

// A run at 60 % speed reads a clock that runs at 0.6 of real time: the
// replay holds those readings and the assists, so it plays back the same
// frames whatever speed it is watched at.
TEST(Replay, AnAssistedRunAtSixtyPercentPlaysAgainFrameByFrame) {
  const Assists assists{.forgiveness = 4, .noHurt = true, .speed = 60};
  Session s(assists, 0.6);
  for (int f = 0; f < 400; ++f) s.Frame(Keys{false, f % 13 < 2, f % 5 < 4, false});
  ExpectBothReplay(s);
  const Replay run = s.recorder.WholeRun(s.rules, s.Next());
  EXPECT_EQ(run.start.assists, assists);
  EXPECT_NE(WriteReplay(run).find("\nassists forgiveness=4,speed=60,nohurt\n"), std::string::npos);
  EXPECT_EQ(ReadReplay(WriteReplay(run)).value().start.assists, assists);
  // The session met a floor, so the forgiveness had frames to count.
  EXPECT_TRUE(std::any_of(s.worlds.begin(), s.worlds.end(), [](const World& w) { return w.grace.offFloor == 0; }));
}

// Continue, a level chosen from the list and a folder's levels: each start
// is recorded with its source, and a replay of a folder carries all of the
// folder's level strings, so it plays again on its own.
TEST(Replay, ChosenStartsAndFolderLevelsPlayAgainFrameByFrame) {
  Session s;
  const int fall = AddCustomLevel(s.rules, kFallLevel).value();
  const int wide = AddCustomLevel(s.rules, Map(Bands(44, {{4, '.'}, {1, '3'}}))).value();
  const int narrow = AddCustomLevel(s.rules, Map(Bands(36, {{4, '.'}, {1, '3'}}))).value();
  s.rules.folders.push_back({wide, narrow, fall});
  const LevelSource builtin{}, custom{fall, kNoFolder}, folder{kNoCustomLevel, 0};
  for (int f = 0; f < 700; ++f) {
    std::vector<MenuCommand> menu;
    auto start = [&](LevelSource source, int number) {
      menu.push_back({MenuCommand::kStartLevel, kNoCustomLevel, source, number});
    };
    if (f == 40) start(builtin, 2);
    if (f == 200) start(folder, 2);
    if (f == 330) start(custom, 3);
    if (f == 420) start(folder, 3);  // the fall: deaths, a restart of the folder's level
    if (f == 560) start(folder, 1);
    s.Frame({false, f % 13 < 2, f % 5 < 3, false}, menu);
    if (f % 37 == 0 || f == 699) {
      ExpectBothReplay(s);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(s.worlds[250].folder, 0);
  EXPECT_EQ(s.worlds[250].customLevel, narrow);
  EXPECT_EQ(s.worlds[100].currentLevel, 2);
  EXPECT_TRUE(std::any_of(s.worlds.begin() + 420, s.worlds.begin() + 560,
                          [](const World& w) { return w.Player().deathStage != kNormal; }));
  // Continue and the level list go on with the run: it holds every start,
  // and the folder whole, its levels in order.
  const Replay run = s.recorder.WholeRun(s.rules, s.Next());
  EXPECT_EQ(run.frames.size(), 700u);
  EXPECT_EQ(std::count_if(run.commands.begin(), run.commands.end(),
                          [](const ReplayCommand& c) { return c.command.kind == MenuCommand::kStartLevel; }),
            5);
  EXPECT_EQ(run.folders, (std::vector<std::vector<int>>{{0, 1, 2}}));
  EXPECT_EQ(run.levels, (std::vector<std::string>{s.rules.customTexts[std::size_t(wide)],
                                                  s.rules.customTexts[std::size_t(narrow)], kFallLevel}));
  // The last attempt starts in the folder and carries it.
  const Replay last = s.recorder.LastAttempt(s.rules, s.Next());
  EXPECT_EQ(last.start.level, 1);
  EXPECT_EQ(last.start.folder, 0);
  EXPECT_EQ(last.start.custom, 0);
  EXPECT_EQ(last.folders, run.folders);
}

// A game begun on a chosen cell: its replays carry the cell, so every
// restart and New Game's return to that level play again as recorded.
struct ChosenCase {
  const char* name;
  bool custom;  // the game was given the falling level, else the welcome level
  ChosenStart cell;
};

class ReplayOfAChosenStart : public ::testing::TestWithParam<ChosenCase> {};

TEST_P(ReplayOfAChosenStart, PlaysAgainFrameByFrame) {
  const ChosenCase& param = GetParam();
  Session s;
  const int custom = param.custom ? AddCustomLevel(s.rules, kFallLevel).value() : kNoCustomLevel;
  ASSERT_TRUE(ChooseStart(s.rules, 0, custom, param.cell).ok());
  s.world = NewWorld(s.rules, 0, custom);
  s.recorder = ReplayRecorder{};
  s.recorder.Begin(s.world);
  ASSERT_EQ(s.world.Player().x, param.cell.col);
  Replay beforeNewGame;
  for (int f = 0; f < 400; ++f) {
    if (f == 330) beforeNewGame = s.recorder.WholeRun(s.rules, s.Next());
    std::vector<MenuCommand> menu;
    if (f == 250) menu.push_back({MenuCommand::kRestartLevel});
    if (f == 330) menu.push_back({MenuCommand::kNewGame});
    s.Frame({f % 17 < 5, f % 13 < 2, f % 9 < 3, false}, menu);
    if (f % 29 == 0 || f == 399) {
      ExpectBothReplay(s);
      if (HasFatalFailure()) return;
    }
  }
  ASSERT_TRUE(beforeNewGame.chosen.has_value());
  EXPECT_EQ(beforeNewGame.chosen->col, param.cell.col);
  EXPECT_EQ(beforeNewGame.chosen->customLevel, param.custom ? 0 : kNoCustomLevel);
  // After New Game the run starts on the welcome level: the cell goes with
  // it only when it was chosen there.
  EXPECT_EQ(s.recorder.WholeRun(s.rules, s.Next()).chosen.has_value(), !param.custom);
}

INSTANTIATE_TEST_SUITE_P(Cells, ReplayOfAChosenStart,
                         ::testing::Values(ChosenCase{"WelcomeLevel", false, {0, kNoCustomLevel, 9, 2}},
                                           ChosenCase{"CustomLevel", true, {0, kNoCustomLevel, 12, 1}}),
                         [](const ::testing::TestParamInfo<ChosenCase>& c) { return std::string(c.param.name); });

// Level strings of any bytes survive the text form, which stays one line each.
TEST(Replay, LevelStringsOfAnyBytesReadBack) {
  Replay r;
  r.levels = {kFallLevel, std::string("a b\\c\r\x80\x01\xff\"!x\0y", 14), ""};
  r.start.custom = 0;
  r.start.level = 1;
  r.frames = {{1e-7f, kKeyLeft | kKeyDown}, {59.5f, 0}, {59.5f, 15}};
  r.commands = {{1, {MenuCommand::kLoadLevel, 1}}, {1, {MenuCommand::kInfiniteLives}}, {2, {MenuCommand::kLoadLevel, 2}}};
  r.end = 119.5f;
  const std::string text = WriteReplay(r);
  level::Result<Replay> back = ReadReplay(text);
  ASSERT_TRUE(back.ok()) << back.reason();
  EXPECT_EQ(back.value().levels, r.levels);
  EXPECT_EQ(WriteReplay(back.value()), text);
  // One line for each start line, command, frame and the end.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7 + 3 + 3 + 1);
  // Written with CR LF line ends (a file passed through another editor), it reads the same.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  back = ReadReplay(crlf);
  ASSERT_TRUE(back.ok()) << back.reason();
  EXPECT_EQ(WriteReplay(back.value()), text);
}

std::string ValidText() {
  Replay r;
  r.frames = {{1000, 0}, {1000.04f, kKeyRight}};
  r.commands = {{1, {MenuCommand::kInfiniteLives}}};
  r.end = 1000.08f;
  return WriteReplay(r);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The largest level a level string holds, 999 x 999 cells of ground in
// runs of 62, a line of a replay when its spaces are escaped.
std::string LargestLevel() {
  std::string level = "999999";
  for (int cells = 999 * 999; cells > 0; cells -= 62) {
    level += static_cast<char>('A' + std::min(cells, 62) - 1);
    level += '4';
  }
  return level + "\\x20\\x200050051";
}

// A replay that starts on the largest level with Infinite Lives, whose
// second frame is preceded by `line` until the file is 16 MiB.
std::string FilledFrame(const std::string& line) {
  std::string text = Replace(Replace(Replace(ValidText(), "level 0", "level 1"), "lives 2",
                                     "custom " + LargestLevel() + "\nlives 2"),
                             "infinite no", "infinite yes");
  const std::size_t at = text.find("!lives\n");
  std::string filled;
  filled.reserve(kMaxReplayBytes);
  filled.append(text, 0, at);
  while (filled.size() + line.size() + (text.size() - at) <= kMaxReplayBytes) filled += line;
  return filled.append(text, at);
}

// 1.8 million restarts of the largest level in one frame.
std::string RestartsInOneFrame() { return FilledFrame("!restart\n"); }
// Loads of the largest level, 31 KB each, in one frame.
std::string LoadsInOneFrame() { return FilledFrame("!load " + LargestLevel() + "\n"); }

struct BadFile {
  const char* name;
  std::string text;
  const char* reason;  // a part of the reason given
};

class ReplayReader : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayReader, RefusesWithAReason) {
  const level::Result<Replay> read = ReadReplay(GetParam().text);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.reason().find(GetParam().reason), std::string::npos) << read.reason();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayReader,
    ::testing::Values(
        BadFile{"Empty", "", "not a replay"},
        BadFile{"ALevelFile", "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013\n", "not a replay"},
        BadFile{"LaterVersion", Replace(ValidText(), "replay 1", "replay 2"), "version 2, later"},
        BadFile{"HugeVersion", Replace(ValidText(), "replay 1", "replay 99999999999999999999"), "damaged version"},
        BadFile{"CutInTheFrames", ValidText().substr(0, ValidText().find("!lives")), "cut short"},
        BadFile{"CutInTheStart", ValidText().substr(0, ValidText().find("camera")), "expected \"camera"},
        BadFile{"CutInAFrameLine", ValidText().substr(0, ValidText().find(" R\n")), "damaged keys"},
        BadFile{"NotANumber", Replace(ValidText(), "1000.04 R", "nan R"), "damaged clock"},
        BadFile{"Infinite", Replace(ValidText(), "1000.04 R", "inf R"), "damaged clock"},
        BadFile{"ClockOverflows", Replace(ValidText(), "1000.04 R", "1e39 R"), "damaged clock"},
        BadFile{"KeyTwice", Replace(ValidText(), "1000.04 R", "1000.04 RR"), "damaged keys"},
        BadFile{"UnknownKey", Replace(ValidText(), "1000.04 R", "1000.04 X"), "damaged keys"},
        BadFile{"UnknownCommand", Replace(ValidText(), "!lives", "!jump"), "unknown menu command"},
        BadFile{"CommandWithText", Replace(ValidText(), "!lives", "!lives now"), "takes nothing"},
        BadFile{"CommandAtTheEnd", Replace(ValidText(), "end ", "!new\nend "), "after the last frame"},
        BadFile{"NoFrame", Replace(Replace(ValidText(), "1000 -\n", ""), "!lives\n1000.04 R\n", ""), "without a frame"},
        BadFile{"TextAfterTheEnd", ValidText() + "1000 R\n", "after the end"},
        BadFile{"LevelAbove5", Replace(ValidText(), "level 0", "level 6"), "expected \"level"},
        BadFile{"LivesOverflow", Replace(ValidText(), "lives 2", "lives 40000"), "expected \"lives"},
        BadFile{"NegativePause", Replace(ValidText(), "loop 0 10", "loop 0 -10"), "a pause outside 0 to 50 ms"},
        BadFile{"HugePause", Replace(ValidText(), "loop 0 10", "loop 0 2147483647"), "a pause outside 0 to 50 ms"},
        BadFile{"PauseBeyondTheLoop", Replace(ValidText(), "loop 0 10", "loop 0 51"), "a pause outside"},
        BadFile{"StepAboveAQuarter", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 0 10 0 0 0.26 0"), "frame step outside"},
        BadFile{"NegativeStep", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 0 10 0 0 -0.01 0"), "frame step outside"},
        BadFile{"CountAboveTheFrames", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 3 10 4 0 0 0"), "more frames in a second"},
        BadFile{"CountThatWouldOverflow", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 9999999999 10 2147483000 0 0 0"),
                "expected \"loop"},
        BadFile{"FrameThatWouldOverflow", Replace(ValidText(), "loop 0 10", "loop 9223372036854775807 10"),
                "expected \"loop"},
        BadFile{"ClockJump", Replace(ValidText(), "1000.04 R", "3e9 R"), "more than 60 s after"},
        BadFile{"ClockJumpAtTheEnd", Replace(ValidText(), "end 1000.08", "end 1060.05"), "more than 60 s after"},
        BadFile{"ClockGoesBack", Replace(ValidText(), "1000.04 R", "999.99 R"), "before the one before"},
        BadFile{"EndBeforeTheLastFrame", Replace(ValidText(), "end 1000.08", "end 1000"), "before the one before"},
        BadFile{"FirstReadingBeforeTheLoops", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 7 10 0 0 0 1000.5"),
                "before the one before"},
        BadFile{"CutInTheEndLine", ValidText().substr(0, ValidText().find("end 1") + 5), "cut short in its end line"},
        BadFile{"CutAfterTheEndPoint", ValidText().substr(0, ValidText().find("end 1000.") + 9), "cut short in its end line"},
        BadFile{"SixtyFiveCommandsInAFrame", Replace(ValidText(), "!lives", Repeat("!lives\n", 64) + "!lives"),
                "more than 64 menu commands in one frame"},
        BadFile{"RestartsFillingSixteenMiB", RestartsInOneFrame(), "more than 64 menu commands in one frame"},
        BadFile{"LoadsOfTheLargestLevelFillingSixteenMiB", LoadsInOneFrame(), "more than 64 menu commands in one frame"},
        BadFile{"ShortLoop", Replace(ValidText(), "loop 0 10 0 0 0 0", "loop 0 10 0 0 0"), "expected \"loop"},
        BadFile{"StartWithoutNumber", Replace(ValidText(), "!lives", "!start"), "expected \"!start NUMBER"},
        BadFile{"StartPastTheBuiltIns", Replace(ValidText(), "!lives", "!start 4"), "does not have"},
        BadFile{"StartOfCustomLevel0", Replace(ValidText(), "!lives", "!start 0 custom ab"), "does not have"},
        BadFile{"StartPastTheFolder", Replace(ValidText(), "!lives", "!start 3 folder ab cd"), "does not have"},
        BadFile{"StartOfAnUnknownSource", Replace(ValidText(), "!lives", "!start 1 disk ab"), "expected \"custom"},
        BadFile{"StartWithADamagedLevel", Replace(ValidText(), "!lives", "!start 1 folder ab c\\x4"), "damaged level"},
        BadFile{"FolderWithoutLevels", Replace(ValidText(), "!lives", "!start 1 folder"), "without a level"},
        BadFile{"FolderOfTooMany", Replace(ValidText(), "!lives", "!start 1 folder" + Repeat(" a", 100)),
                "more than 99"},
        BadFile{"StartPastTheFolderOfTheStart", Replace(ValidText(), "level 0\nlives", "level 5\nfolder ab cd\nlives"),
                "expected \"level N"},
        BadFile{"FolderStartOnLevel0", Replace(ValidText(), "lives", "folder ab\nlives"), "expected \"level N"},
        BadFile{"DamagedEscape", Replace(ValidText(), "lives", "custom 0\\x4\nlives"), "damaged level string"},
        BadFile{"RawByteInALevel", Replace(ValidText(), "!lives", "!load ab\x80"), "damaged level string"},
        BadFile{"DamagedChosenStart", Replace(ValidText(), "\n1000 -", "\nchosen 3 x 0\n1000 -"),
                "expected \"chosen COL ROW"},
        BadFile{"ChosenOnACustomLevelNotStarted", Replace(ValidText(), "\n1000 -", "\nchosen 3 3 1 custom\n1000 -"),
                "does not start on"},
        BadFile{"ChosenStartAfterAFrame", Replace(ValidText(), "!lives", "chosen 3 3 0\n!lives"), "after the start"},
        BadFile{"DamagedAssists", Replace(ValidText(), "infinite no", "infinite no\nassists forgiveness=9"),
                "damaged assists: forgiveness must be"},
        BadFile{"AssistsNoneOn", Replace(ValidText(), "infinite no", "infinite no\nassists speed=100"), "damaged assists"},
        BadFile{"AssistsAfterTheCamera", Replace(ValidText(), "\nloop", "\nassists nohurt\nloop"), "expected \"loop"},
        BadFile{"SeventeenMiB", ValidText() + std::string(17u << 20, '\n'), "larger than 16 MiB"}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST(ReplayReader, ReadsTheValidTextTheTableDamages) {
  const level::Result<Replay> read = ReadReplay(ValidText());
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().frames.size(), 2u);
  // The edges the table steps over: a full frame of commands, a clock that
  // stands still or jumps a minute, the longest pause, a quarter-second step.
  const std::string edges = Replace(
      Replace(Replace(Replace(ValidText(), "!lives", Repeat("!lives\n", 63) + "!lives"), "1000.04 R", "1000 R"),
              "end 1000.08", "end 1060"),
      "loop 0 10 0 0 0 0", "loop 7 50 7 999 0.25 999.75");
  const level::Result<Replay> edge = ReadReplay(edges);
  ASSERT_TRUE(edge.ok()) << edge.reason();
  EXPECT_EQ(edge.value().commands.size(), 64u);
  EXPECT_EQ(edge.value().start.loop.pauseMs, 50);
}

// A level loaded again and again is decoded once: the rules share it.
TEST(ReplayReader, EachDistinctLevelIsDecodedOnce) {
  std::string loads;
  for (int frame = 0; frame < 4; ++frame) loads += Repeat("!load " + LargestLevel() + "\n", 64) + "1000 -\n";
  const level::Result<Replay> read = ReadReplay(Replace(ValidText(), "!lives\n", loads));
  ASSERT_TRUE(read.ok()) << read.reason();
  ASSERT_EQ(read.value().levels.size(), 256u);
  const level::Result<ReplayGame> game = StartReplay(read.value());
  ASSERT_TRUE(game.ok()) << game.reason();
  const std::vector<std::shared_ptr<const level::Decoded>>& levels = game.value().rules.customLevels;
  ASSERT_EQ(levels.size(), 256u);
  EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [&](const auto& l) { return l == levels.front(); }));
  EXPECT_EQ(levels.front()->cells.size(), 999u * 999u);
}

// Distinct levels are decoded up to a bound on their cells together.
TEST(ReplayReader, LevelsOfTooManyCellsTogetherAreRefusedAtTheStart) {
  std::string loads;
  for (int i = 0; i <= 64; ++i) {
    loads += Replace("!load " + LargestLevel(), "0050051", "0" + std::to_string(100 + i) + "051") + "\n";
    if (i % 32 == 31) loads += "1000 -\n";
  }
  const level::Result<Replay> read = ReadReplay(Replace(ValidText(), "!lives\n", loads));
  ASSERT_TRUE(read.ok()) << read.reason();
  const level::Result<ReplayGame> game = StartReplay(read.value());
  ASSERT_FALSE(game.ok());
  EXPECT_NE(game.reason().find("cells together"), std::string::npos) << game.reason();
}

// A replay whose level cannot be played is refused before any frame runs.
TEST(ReplayReader, ALevelThatCannotBePlayedIsRefusedAtTheStart) {
  const level::Result<Replay> read = ReadReplay(Replace(ValidText(), "lives", "custom 005005Y8\nlives"));
  ASSERT_TRUE(read.ok()) << read.reason();
  const level::Result<ReplayGame> game = StartReplay(read.value());
  ASSERT_FALSE(game.ok());
  EXPECT_NE(game.reason().find("the replay's level 1"), std::string::npos) << game.reason();
}

// A chosen start that reads well but fits no level is refused before any frame runs.
TEST(ReplayReader, AChosenStartOffItsLevelIsRefusedAtTheStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"chosen 500 3 1", "outside the level"},
      {"chosen 3 3 4", "on no level"},
      {"chosen 3 3 2 custom", "on no level"},
  };
  Replay custom;
  custom.levels = {kFallLevel};
  custom.start.custom = 0;
  custom.start.level = 1;
  custom.frames = {{1000, 0}};
  custom.end = 1000.04f;
  const std::string text = WriteReplay(custom);
  for (const auto& [line, reason] : cases) {
    const level::Result<Replay> read = ReadReplay(Replace(text, "\n1000 -", "\n" + std::string(line) + "\n1000 -"));
    ASSERT_TRUE(read.ok()) << line << ": " << read.reason();
    const level::Result<ReplayGame> game = StartReplay(read.value());
    ASSERT_FALSE(game.ok()) << line;
    EXPECT_NE(game.reason().find(reason), std::string::npos) << game.reason();
  }
}

// The work of the frames played: each frame and its sprites, and each level
// placed anew by its cells; past the bound, a replay is refused.
TEST(ReplayWork, CountsSpritesAndPlacedCellsUpToItsBound) {
  const Rules rules = MakeRules();
  World w = NewWorld(rules, 1);
  ReplayWork work(w);
  const std::uint64_t perFrame = static_cast<std::uint64_t>(w.lastSprite) + 2;
  std::uint64_t frames = 0;
  while (work.Count(w)) ++frames;
  EXPECT_EQ(frames, kMostReplayWork / perFrame);
  // 64 placings of the largest level in a frame: under a thousand cells a unit.
  Rules large = MakeRules();
  const int custom = AddCustomLevel(large, Replace(Replace(LargestLevel(), "\\x20", " "), "\\x20", " ")).value();
  World placed = NewWorld(large, 1, custom);
  placed.infiniteLives = true;
  ReplayWork placings(placed);
  std::uint64_t placingFrames = 0;
  for (bool going = true; going; ++placingFrames) {
    for (int i = 0; i < 64; ++i) RestartLevelCommand(placed, large);
    going = placings.Count(placed);
  }
  EXPECT_GT(placingFrames, 1u);
  EXPECT_LT(placingFrames, kMostReplayWork / (64 * (999u * 999u / 1024)) + 2);
}

// A watched frame waits the time between its reading and the next, at the
// chosen speed, never longer than the pacing's longest pause.
TEST(ReplayWork, AWatchedFrameWaitsNoLongerThanThePacingAllows) {
  Replay r;
  r.frames = {{1000, 0}, {1000.02f, 0}, {1059, 0}};
  r.end = 1059.01f;
  EXPECT_EQ(WatchedPauseMs(r, 0, 1), 20);
  EXPECT_EQ(WatchedPauseMs(r, 0, 2), 10);
  EXPECT_EQ(WatchedPauseMs(r, 1, 1), kLongestPauseMs);
  EXPECT_EQ(WatchedPauseMs(r, 2, 4), 3);
}

// An hour at 30 frames a second: a few megabytes, reached by doubling.
TEST(ReplayRecorder, AnHourOfPlayStaysSmallAndGrowsByDoubling) {
  const Rules rules = MakeRules();
  World w = NewWorld(rules, 0);
  ReplayRecorder recorder;
  recorder.Begin(w);
  int growths = 0;
  std::size_t held = recorder.Capacity();
  const FrameInput in{1000, {false, false, true, false}, {}};
  for (int f = 0; f < 3600 * 30; ++f) {
    recorder.Record(in, w);
    if (recorder.Capacity() != held) ++growths;
    held = recorder.Capacity();
  }
  EXPECT_LT(held, 10u << 20);
  EXPECT_LE(growths, 24);
}

// The ghost of a recorded walk is the walk's player, frame by frame, found by
// the time since the attempt began.
TEST(Ghost, FollowsTheRecordedPlayerByTheTimeSinceTheAttemptBegan) {
  Session s;
  for (int f = 0; f < 60; ++f) s.Frame({false, f % 9 == 0, true, false});
  const Replay walk = s.recorder.LastAttempt(s.rules, s.Next());
  const std::vector<GhostFrame> ghost = GhostOf(walk);
  ASSERT_EQ(ghost.size(), s.worlds.size());
  const double began = s.clocks.front();
  for (std::size_t k = 0; k < ghost.size(); ++k) {
    EXPECT_EQ(ghost[k].x, s.worlds[k].Player().x) << k;
    EXPECT_EQ(ghost[k].y, s.worlds[k].Player().y) << k;
    EXPECT_EQ(ghost[k].elapsed, double(s.clocks[k]) - began) << k;
  }
  EXPECT_EQ(AttemptSeconds(walk), double(s.clocks.back()) - began);
  // At a frame's moment that frame; between two the earlier; none before the
  // first moment or once the run is over.
  EXPECT_EQ(GhostAt(ghost, 0), &ghost[0]);
  EXPECT_EQ(GhostAt(ghost, ghost[7].elapsed), &ghost[7]);
  EXPECT_EQ(GhostAt(ghost, (ghost[7].elapsed + ghost[8].elapsed) / 2), &ghost[7]);
  EXPECT_EQ(GhostAt(ghost, -0.001), nullptr);
  EXPECT_EQ(GhostAt(ghost, ghost.back().elapsed + 1), nullptr);
  EXPECT_TRUE(GhostOf(Replay{}).empty());
}

}  // namespace
}  // namespace game::testing
