// The player's progress: levels reached and best times per level source, and
// the level's time on the game's clock, which stands still while paused.
#include "game/app/progress.h"

#include <gtest/gtest.h>

#include "game/app/levels_dialog.h"
#include "game/app/progress_text.h"
#include "game/input/stoppable_clock.h"
#include "game/core/game.h"
#include "support/scenario.h"

namespace game {
namespace {

struct FinishCase {
  const char* name;
  std::vector<double> before;  // times kept for the level, in turn
  double seconds;
  bool counted;
  const char* line;
  double bestAfter;  // 0: none
};

class Finish : public ::testing::TestWithParam<FinishCase> {};

TEST_P(Finish, KeepsTheBestTimeAndSaysIt) {
  const FinishCase& c = GetParam();
  Progress p;
  for (double t : c.before) (void)FinishLevel(p, "levels", 2, t, true);
  const FinishedLevel f = FinishLevel(p, "levels", 2, c.seconds, c.counted);
  EXPECT_EQ(FinishLine(f).toStdString(), c.line);
  const SourceProgress* kept = FindProgress(p, "levels");
  ASSERT_NE(kept, nullptr);
  if (c.bestAfter == 0)
    EXPECT_EQ(kept->best.count(2), 0u);
  else
    EXPECT_EQ(kept->best.at(2), c.bestAfter);
  EXPECT_EQ(kept->best.count(1), 0u);  // other levels untouched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Finish,
    ::testing::Values(FinishCase{"First", {}, 41.25, true, "Level 2: 41.2 s (new best)", 41.25},
                      FinishCase{"Slower", {38.9}, 41.3, true, "Level 2: 41.3 s (best 38.9 s)", 38.9},
                      FinishCase{"Faster", {45, 38.9}, 30.5, true, "Level 2: 30.5 s (new best)", 30.5},
                      FinishCase{"Equal", {38.9}, 38.9, true, "Level 2: 38.9 s (best 38.9 s)", 38.9},
                      FinishCase{"InfiniteLives", {}, 12, false, "Level 2: 12.0 s (infinite lives: no best time)", 0},
                      FinishCase{"InfiniteLivesFaster", {38.9}, 12, false,
                                 "Level 2: 12.0 s (infinite lives: no best time)", 38.9},
                      FinishCase{"NoTimeAtAll", {}, 0, true, "Level 2: 0.0 s", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Progress, TheFurthestLevelOnlyMovesOnAndEachSourceKeepsItsOwn) {
  Progress p;
  EXPECT_TRUE(ReachLevel(p, kBuiltinSource, 2));
  EXPECT_FALSE(ReachLevel(p, kBuiltinSource, 1));
  EXPECT_TRUE(ReachLevel(p, "/levels/a.lxt", 1));
  EXPECT_EQ(FindProgress(p, kBuiltinSource)->furthest, 2);
  EXPECT_EQ(FindProgress(p, "/levels/a.lxt")->furthest, 1);
  EXPECT_EQ(FindProgress(p, "/levels"), nullptr);
  EXPECT_EQ(LevelLines(FindProgress(p, kBuiltinSource), 1, 3), (QStringList{"Level 1", "Level 2"}));
  (void)FinishLevel(p, kBuiltinSource, 1, 9.25, true);
  EXPECT_EQ(LevelLines(FindProgress(p, kBuiltinSource), 1, 3), (QStringList{"Level 1    best 9.2 s", "Level 2"}));
  EXPECT_EQ(LevelLines(nullptr, 1, 3), (QStringList{"Level 1"}));
  // Progress beyond the source's last level (a folder that lost files, a
  // damaged file) lists no level that is not there.
  (void)ReachLevel(p, kBuiltinSource, 60);
  EXPECT_EQ(LevelLines(FindProgress(p, kBuiltinSource), 1, 3).size(), 3);
}

TEST(Progress, TheLeastRecentlyPlayedSourceIsForgottenFirst) {
  Progress p;
  for (std::size_t i = 0; i < kMostSources; ++i) (void)ReachLevel(p, "s" + std::to_string(i), 1);
  (void)ReachLevel(p, "s0", 2);  // played again: the most recent
  (void)ReachLevel(p, "new", 1);
  EXPECT_EQ(p.sources.size(), kMostSources);
  EXPECT_EQ(FindProgress(p, "s1"), nullptr);
  ASSERT_NE(FindProgress(p, "s0"), nullptr);
  EXPECT_EQ(FindProgress(p, "s0")->furthest, 2);
  EXPECT_EQ(p.sources.front().source, "new");
}

// A floor across 30 columns: held right, the player walks out.
const std::string kField = testing::Map(testing::Bands(30, {{4, '.'}, {1, '3'}}));

// The frames read the window's clock; a pause in the middle of the level
// adds nothing to its time, and the finished level is kept with that time.
TEST(LevelTimer, StandsStillWhilePausedAndTheFinishKeepsTheTimePlayed) {
  Rules rules = MakeRules();
  const level::Result<int> field = AddCustomLevel(rules, kField);
  ASSERT_TRUE(field.ok());
  World w = NewWorld(rules, 0, field.value());
  double source = 100;
  StoppableClock clock([&] { return source; });
  constexpr double kStep = 1.0 / 32;
  Progress p;
  const std::string name = "/levels/field.lxt";
  std::optional<FinishedLevel> finished;
  int frames = 0;
  for (; frames < 1000 && !finished; ++frames) {
    if (frames == 20) {
      clock.Stop();
      source += 600;  // ten minutes paused
      EXPECT_EQ(LevelTime(w), 19 * kStep);
      clock.Start();
    }
    const FrameStart start{w.currentLevel, w.levelsFinished};
    (void)RunFrame(w, rules, FrameInput{static_cast<float>(clock.Seconds()), Keys{false, false, true, false}, {}});
    finished = RecordFrame(p, name, start, w, rules).finished;
    source += kStep;
  }
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->level, 1);
  EXPECT_EQ(finished->seconds, (frames - 1) * kStep);  // no paused second in it
  EXPECT_LT(finished->seconds, 10);
  EXPECT_TRUE(finished->kept);
  EXPECT_EQ(FindProgress(p, name)->best.at(1), finished->seconds);
  EXPECT_EQ(FindProgress(p, name)->furthest, 2);  // level 2 of the file reached
}

}  // namespace
}  // namespace game
