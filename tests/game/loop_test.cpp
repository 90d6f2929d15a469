// The frame loop: the frame step, its cap, the pacing of the pause, and level
// files as the game reads them.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/levels.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

namespace game::testing {
namespace {

const std::string kField = Map(Bands(30, {{5, '.'}, {1, '3'}}));

// The factor each of the first frames received.
std::vector<float> Factors(double clock, double step, int frames) {
  Game game("", clock, step);
  game.StartCustom(kField);
  std::vector<float> factors;
  for (int i = 0; i < frames; ++i) {
    factors.push_back(game.g.loop.factor);
    game.Run(1);
  }
  return factors;
}

TEST(FrameLoop, TheFirstTwoFramesMoveNothingAndTheStepIsCappedAtAQuarterSecond) {
  EXPECT_EQ(Factors(1000, 0.04, 4), (std::vector<float>{0, 0, 0.039978027f, 0.040039062f}));
  EXPECT_EQ(Factors(1000, 0.25, 3), (std::vector<float>{0, 0, 0.25f}));
  EXPECT_EQ(Factors(1000, 7, 3), (std::vector<float>{0, 0, 0.25f}));
  // Nothing moves in the first frame: the player stays at (3, 3).
  Game game("R");
  game.StartCustom(kField);
  game.Run(1);
  EXPECT_EQ(game.Player().x, 3);
  EXPECT_EQ(game.Player().y, 3);
}

// With n frames in each clock second the pause moves by the given amount once
// a second: more than 30 frames lengthen it by 2 ms, fewer than 20 shorten it by 1.
class PauseAdjustment : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PauseAdjustment, OnceAClockSecond) {
  const auto [framesPerSecond, change] = GetParam();
  Game game("", 1000, 1.0 / framesPerSecond);
  game.StartCustom(kField);
  // A frame's pause is adjusted on the reading after it: the next frame's.
  game.Run(1);
  EXPECT_EQ(game.pauseMs, kFirstPauseMs);
  game.Run(1);
  EXPECT_EQ(game.pauseMs, 9);  // the first frame ended a second with one frame in it
  game.Run(framesPerSecond - 1);  // the rest of the clock's first second
  const int before = game.pauseMs;
  game.Run(framesPerSecond - 1);
  EXPECT_EQ(game.pauseMs, before) << "the pause changed inside a second";
  game.Run(1);
  EXPECT_EQ(game.pauseMs, before + change);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PauseAdjustment,
                         ::testing::Values(std::pair{19, -1}, std::pair{20, 0}, std::pair{30, 0}, std::pair{31, 2}));

TEST(FrameLoop, ThePauseNeverGoesBelowZero) {
  Game game("", 1000, 1);  // one frame a second
  game.StartCustom(kField);
  game.Run(12);
  EXPECT_EQ(game.pauseMs, 0);
}

class LevelFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = folder_.File("level-" + std::to_string(written_++) + ".lxt");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  testsupport::TempFolder folder_;
  int written_ = 0;
};

TEST_F(LevelFile, LinesAreJoinedAndTheFileBecomesTheCustomLevel) {
  const std::string level0 = BuiltinLevel(0);
  Game game;
  game.StartBuiltin(1);
  const std::string path = Write(level0.substr(0, 30) + "\r\n" + level0.substr(30, 20) + "\r" + level0.substr(50) + "\r\n");
  const auto command = LoadLevelAnswer(game.rules, path);
  ASSERT_TRUE(command.ok()) << command.reason();
  ASSERT_TRUE(command.value().has_value());
  game.Run(1, {*command.value()});
  EXPECT_EQ(game.g.customLevel, 0);
  EXPECT_EQ(game.g.currentLevel, 1);
  EXPECT_EQ(game.g.mapMaxCol, 25);  // level 0's map
  EXPECT_EQ(game.g.lastSprite, 4);
}

TEST_F(LevelFile, AFileThatCannotBeReadOrDecodedChangesNothing) {
  Game game;
  game.StartCustom(kField);
  game.Run(5);
  const std::string missing = Write("") + ".absent";
  for (const std::string& path : {missing, Write("004004P8\r\n")}) {
    const auto command = LoadLevelAnswer(game.rules, path);
    EXPECT_FALSE(command.ok()) << path;
    EXPECT_NE(command.reason(), "") << path;
    EXPECT_EQ(game.rules.customLevels.size(), 1u) << path;
  }
  const auto cancelled = LoadLevelAnswer(game.rules, "x");  // one character: the chooser was cancelled
  ASSERT_TRUE(cancelled.ok());
  EXPECT_FALSE(cancelled.value().has_value());
  EXPECT_EQ(game.rules.customLevels.size(), 1u);
}

}  // namespace
}  // namespace game::testing
