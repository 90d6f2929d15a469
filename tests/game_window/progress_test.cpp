// The player's progress: levels reached and best times per level source, and
// the level's time on the game's clock, which stands still while paused.
#include "game/app/progress.h"

#include <gtest/gtest.h>

#include "appkit/settings_file.h"
#include "game/app/levels_dialog.h"
#include "game/app/progress_settings.h"
#include "game/app/progress_text.h"
#include "game/input/stoppable_clock.h"
#include "game/core/game.h"
#include "game/core/run_times.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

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
  if (c.bestAfter == 0) {
    EXPECT_EQ(kept, nullptr);  // nothing to keep: no entry taking a place
  } else {
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->best.at(2), c.bestAfter);
    EXPECT_EQ(kept->best.count(1), 0u);  // other levels untouched
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Finish,
    ::testing::Values(FinishCase{"First", {}, 41.25, true, "Level 2: 41.250 s (new best)", 41.25},
                      FinishCase{"Slower", {38.9}, 41.3, true, "Level 2: 41.300 s (best 38.900 s)", 38.9},
                      FinishCase{"Faster", {45, 38.9}, 30.5, true, "Level 2: 30.500 s (new best)", 30.5},
                      FinishCase{"Equal", {38.9}, 38.9, true, "Level 2: 38.900 s (best 38.900 s)", 38.9},
                      FinishCase{"InfiniteLives", {}, 12, false, "Level 2: 12.000 s (infinite lives: no best time)", 0},
                      FinishCase{"InfiniteLivesFaster", {38.9}, 12, false,
                                 "Level 2: 12.000 s (infinite lives: no best time)", 38.9},
                      FinishCase{"NoTimeAtAll", {}, 0, true, "Level 2: 0.000 s", 0}),
    [](const auto& param) { return std::string(param.param.name); });

// An assisted run's time is kept under the assisted name, never in place of
// the unassisted best, and both are said: on the finish line and in the list.
TEST(Progress, AssistedTimesAreKeptApartAndMarked) {
  Progress p;
  (void)ReachLevel(p, kBuiltinSource, 2);
  (void)FinishLevel(p, kBuiltinSource, 1, 20, true);
  FinishedLevel f = FinishLevel(p, AssistedSource(kBuiltinSource), 1, 12.5, true);
  f.assisted = true;
  EXPECT_EQ(FinishLine(f).toStdString(), "Level 1: 12.500 s (new best) · assisted");
  EXPECT_EQ(FindProgress(p, kBuiltinSource)->best.at(1), 20);
  EXPECT_EQ(LevelLines(FindProgress(p, kBuiltinSource), 1, 3, FindProgress(p, AssistedSource(kBuiltinSource))),
            (QStringList{"Level 1    best 20.0 s · assisted best 12.5 s", "Level 2"}));
}

TEST(Progress, TheFurthestLevelOnlyMovesOnAndEachSourceKeepsItsOwn) {
  Progress p;
  EXPECT_TRUE(ReachLevel(p, kBuiltinSource, 2));
  EXPECT_FALSE(ReachLevel(p, kBuiltinSource, 1));
  EXPECT_FALSE(ReachLevel(p, "/levels/a.lxt", 1));  // where a file starts anyway: nothing to keep
  EXPECT_EQ(FindProgress(p, "/levels/a.lxt"), nullptr);
  EXPECT_TRUE(ReachLevel(p, "/levels/a.lxt", 2));
  EXPECT_EQ(FindProgress(p, kBuiltinSource)->furthest, 2);
  EXPECT_EQ(FindProgress(p, "/levels/a.lxt")->furthest, 2);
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

TEST(Progress, TheLeastRecentlyPlayedSourceIsForgottenFirstButNeverTheBuiltinSet) {
  Progress p;
  (void)ReachLevel(p, kBuiltinSource, 3);
  (void)FinishLevel(p, kBuiltinSource, 2, 38.9, true);
  for (std::size_t i = 0; i < kMostSources; ++i) (void)ReachLevel(p, "s" + std::to_string(i), 2);
  EXPECT_EQ(p.sources.back().source, kBuiltinSource);  // the least recently played
  (void)ReachLevel(p, "s0", 3);  // played again: the most recent
  (void)ReachLevel(p, "new", 2);
  EXPECT_EQ(p.sources.size(), kMostSources);
  EXPECT_EQ(FindProgress(p, "s1"), nullptr);
  ASSERT_NE(FindProgress(p, "s0"), nullptr);
  EXPECT_EQ(FindProgress(p, "s0")->furthest, 3);
  EXPECT_EQ(p.sources.front().source, "new");
  ASSERT_NE(FindProgress(p, kBuiltinSource), nullptr);
  EXPECT_EQ(FindProgress(p, kBuiltinSource)->furthest, 3);
  EXPECT_EQ(FindProgress(p, kBuiltinSource)->best.at(2), 38.9);
}

// Twenty-five play-tests, each on a new file, one after the other: the
// player's progress and best times stay, and nothing of the play-tests is kept.
TEST(Progress, PlayTestsKeepNothing) {
  Rules rules = MakeRules();
  Progress p;
  (void)ReachLevel(p, kBuiltinSource, 3);
  (void)FinishLevel(p, kBuiltinSource, 1, 30.5, true);
  const Progress before = p;
  const std::string field = testing::Map(testing::Bands(30, {{4, '.'}, {1, '3'}}));
  for (int test = 0; test < 25; ++test) {
    const level::Result<int> custom = AddCustomLevel(rules, field);
    ASSERT_TRUE(custom.ok());
    World w = NewWorld(rules, 0, custom.value());
    const std::string name = "/tmp/play/play-" + std::to_string(test + 1) + ".lxt";
    std::optional<FinishedLevel> finished;
    for (int frame = 0; frame < 2000 && w.levelsFinished < 2; ++frame) {
      const FrameStart start{w.currentLevel, w.levelsFinished};
      (void)RunFrame(w, rules, FrameInput{static_cast<float>(100 + frame / 32.0), Keys{false, false, true, false}, {}});
      const FrameRecord record = RecordFrame(p, name, start, w, rules, true);
      EXPECT_FALSE(record.changed);
      if (record.finished) finished = record.finished;
    }
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finished->kept);
    EXPECT_EQ(FinishLine(*finished).toStdString(), "Level 2: " + MillisecondsText(WholeMs(finished->seconds)).toStdString() +
                                                       " (play-test: no best time)");
  }
  ASSERT_EQ(p.sources.size(), 1u);
  EXPECT_EQ(p.sources[0].source, before.sources[0].source);
  EXPECT_EQ(p.sources[0].furthest, 3);
  EXPECT_EQ(p.sources[0].best, before.sources[0].best);
}

// A file as the game wrote it after 19 play-tests: twenty slots, nineteen of
// them holding nothing. Read, it gives the built-in set alone; written, the
// file holds only that.
TEST(ProgressSettings, OnlySourcesThatHoldSomethingAreKept) {
  const testsupport::TempFolder folder;
  const QString path = QString::fromStdString(folder.File("brindlemark.ini"));
  QVariantMap old;
  for (int slot = 1; slot <= 20; ++slot) {
    const QString key = QStringLiteral("progress/%1/").arg(slot);
    old.insert(key + "source", slot == 20 ? QStringLiteral("builtin") : QStringLiteral("/tmp/t/play-%1.lxt").arg(slot));
    old.insert(key + "furthest", slot == 20 ? 3 : 1);
    old.insert(key + "best", slot == 20 ? QStringLiteral("1=41.3") : QString());
  }
  appkit::SettingsFile(path).setValues(old);

  Progress p = ReadProgress(appkit::SettingsFile(path));
  ASSERT_EQ(p.sources.size(), 1u);
  EXPECT_EQ(p.sources[0].source, kBuiltinSource);
  (void)ReachLevel(p, "/levels/folder", 4);
  appkit::SettingsFile file(path);
  WriteProgress(file, p);

  const appkit::SettingsFile written(path);
  EXPECT_EQ(written.value("progress/1/source").toString(), "/levels/folder");
  EXPECT_EQ(written.value("progress/2/source").toString(), "builtin");
  EXPECT_EQ(written.value("progress/2/furthest").toInt(), 3);
  EXPECT_EQ(ReadProgress(written).sources[1].best, (std::map<int, double>{{1, 41.3}}));
  for (int slot = 3; slot <= 20; ++slot)
    EXPECT_FALSE(written.value(QStringLiteral("progress/%1/source").arg(slot)).isValid()) << slot;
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
