// Splits: finished runs against the personal best and the gold segments, a
// run abandoned halfway keeping nothing, runs of each kind kept apart, and
// the file's text read back or refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/splits.h"

namespace game {
namespace {

CurrentRun RunOf(std::vector<std::int64_t> ms, int first = 1) {
  CurrentRun run;
  for (std::int64_t t : ms) run.levels.push_back({first++, 100, t});
  return run;
}

struct KeepCase {
  const char* name;
  std::vector<std::vector<std::int64_t>> runs;  // finished runs, in turn
  std::vector<std::int64_t> pb;                 // the personal best after them
  std::vector<std::int64_t> gold;               // the best segments after them
  std::int64_t sumOfBest;
  bool lastKept;  // the last run became the personal best
};

class KeepRun : public testing::TestWithParam<KeepCase> {};

TEST_P(KeepRun, KeepsTheFastestRunAndTheBestSegments) {
  const KeepCase& c = GetParam();
  Splits s;
  bool kept = false;
  for (const auto& ms : c.runs) kept = KeepFinishedRun(s, RunOf(ms));
  EXPECT_EQ(kept, c.lastKept);
  std::vector<std::int64_t> pb, gold;
  for (const auto& [level, ms] : s.personalBest) pb.push_back(ms);
  for (const auto& [level, ms] : s.bestSegments) gold.push_back(ms);
  EXPECT_EQ(pb, c.pb);
  EXPECT_EQ(gold, c.gold);
  EXPECT_EQ(SumOfBestMs(s), c.sumOfBest);
  std::int64_t total = 0;
  for (std::int64_t ms : c.pb) total += ms;
  EXPECT_EQ(PersonalBestMs(s), total);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KeepRun,
    testing::Values(
        KeepCase{"First", {{10, 20, 30}}, {10, 20, 30}, {10, 20, 30}, 60, true},
        KeepCase{"Faster", {{10, 20, 30}, {9, 19, 29}}, {9, 19, 29}, {9, 19, 29}, 57, true},
        // Slower in all: the best stays, and only its own faster level is gold.
        KeepCase{"SlowerWithOneGold", {{10, 20, 30}, {12, 15, 40}}, {10, 20, 30}, {10, 15, 30}, 55, false},
        KeepCase{"EqualIsNoBetter", {{10, 20, 30}, {20, 10, 30}}, {10, 20, 30}, {10, 10, 30}, 50, false},
        // The new best is slower on level 1 than the old: the gold stays.
        KeepCase{"FasterButNotEverywhere", {{10, 20, 30}, {11, 15, 25}}, {11, 15, 25}, {10, 15, 25}, 50, true},
        KeepCase{"NothingFinished", {{}}, {}, {}, 0, false}),
    [](const testing::TestParamInfo<KeepCase>& i) { return std::string(i.param.name); });

// Only a run that reaches the victory scene is given to KeepFinishedRun: a
// run abandoned after two levels has shown its rows and keeps nothing.
TEST(Splits, ARunAbandonedHalfwayShowsItsRowsAndKeepsNothing) {
  Splits s;
  ASSERT_TRUE(KeepFinishedRun(s, RunOf({10, 20, 30})));
  const Splits before = s;
  const CurrentRun abandoned = RunOf({5, 25});
  const std::vector<SplitRow> rows = SplitRows(s, abandoned, 1, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].current, 5);
  EXPECT_EQ(rows[0].best, 10);
  EXPECT_EQ(rows[0].delta, -5);
  EXPECT_TRUE(rows[0].gold);
  EXPECT_EQ(rows[1].current, 30);
  EXPECT_EQ(rows[1].best, 30);
  EXPECT_EQ(rows[1].delta, 0);
  EXPECT_FALSE(rows[1].gold);
  EXPECT_FALSE(rows[2].current);
  EXPECT_EQ(rows[2].best, 60);
  EXPECT_FALSE(rows[2].delta);
  EXPECT_EQ(s.personalBest, before.personalBest);
  EXPECT_EQ(s.bestSegments, before.bestSegments);
}

TEST(Splits, NoBestYetShowsTheRunAlone) {
  const std::vector<SplitRow> rows = SplitRows({}, RunOf({7}), 1, 2);
  EXPECT_EQ(rows[0].current, 7);
  EXPECT_FALSE(rows[0].best);
  EXPECT_FALSE(rows[0].delta);
  EXPECT_TRUE(rows[0].gold);
  EXPECT_FALSE(rows[1].current);
}

struct KindCase {
  bool assisted, infinite;
  const char* source;
};

class Kinds : public testing::TestWithParam<KindCase> {};

// Each kind has its own name, so that its splits never meet the others'.
TEST_P(Kinds, AreKeptUnderTheirOwnName) {
  EXPECT_EQ(SplitsSource("levels", KindOf(GetParam().assisted, GetParam().infinite)), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(All, Kinds,
                         testing::Values(KindCase{false, false, "levels"}, KindCase{true, false, "levels (assisted)"},
                                         KindCase{false, true, "levels (infinite lives)"},
                                         KindCase{true, true, "levels (infinite lives)"}));

TEST(SplitsFile, ReadsBackWhatItWrites) {
  Splits s;
  (void)KeepFinishedRun(s, RunOf({10, 20, 30}));
  (void)KeepFinishedRun(s, RunOf({12, 15, 40}));
  const level::Result<Splits> read = ReadSplits(WriteSplits(s));
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().personalBest, s.personalBest);
  EXPECT_EQ(read.value().bestSegments, s.bestSegments);
}

struct DamagedCase {
  const char* name;
  std::string text;
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsRefusedWhole) { EXPECT_FALSE(ReadSplits(GetParam().text).ok()); }

const std::string kHead = "brindlemark-splits 1\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedFile,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"OtherMagic", "brindlemark-replay 1\nbest 1 10\n"},
                    DamagedCase{"LaterVersion", "brindlemark-splits 2\n"},
                    DamagedCase{"CutShort", kHead + "best 1 10"}, DamagedCase{"UnknownWord", kHead + "worst 1 10\n"},
                    DamagedCase{"LevelZero", kHead + "best 0 10\n"}, DamagedCase{"LevelTooHigh", kHead + "best 100 10\n"},
                    DamagedCase{"NoTime", kHead + "best 1 0\n"}, DamagedCase{"NegativeTime", kHead + "best 1 -5\n"},
                    DamagedCase{"TimeTooLong", kHead + "best 1 1000000000\n"},
                    DamagedCase{"TimeBeyond64Bits", kHead + "best 1 99999999999999999999999\n"},
                    DamagedCase{"Trailing", kHead + "best 1 10x\n"}, DamagedCase{"CarriageReturn", kHead + "best 1 10\r\n"},
                    DamagedCase{"Repeated", kHead + "gold 2 10\ngold 2 9\n"},
                    DamagedCase{"NulByte", kHead + std::string("best 1 1\0\n", 10)},
                    DamagedCase{"TooLarge", kHead + std::string(kMaxSplitsBytes, '\n')}),
    [](const testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace game
