// The check's words in the status bar: each verdict, with the traps after it.
#include <gtest/gtest.h>

#include <QLocale>

#include "editor/app/check_text.h"

namespace editor {
namespace {

// pathFrames and windows become the report's path length and jump windows; only their counts and
// widths reach the text.
struct VerdictCase {
  const char* name;
  game::Finishable finishable;
  std::size_t pathFrames;
  std::vector<int> windows;
  std::size_t traps;
  bool covered;
  game::StopReason stopped;
  const char* text;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, SaysWhatTheSearchFoundAndNoMore) {
  const VerdictCase& c = GetParam();
  game::LevelReport report;
  report.finishable = c.finishable;
  report.path.resize(c.pathFrames);
  // A window of w frames becomes a jump whose last two values are -w/2 and w-1-w/2: for 6 that is
  // -3 and 2, six frames counted inclusively; the other values stay zero.
  for (const int window : c.windows) report.jumps.push_back({0, 0, 0, -window / 2, window - 1 - window / 2});
  report.traps.resize(c.traps);
  report.covered = c.covered;
  report.stopped = c.stopped;
  // At 0.04 s per frame, 702 frames give 28.08 s, shown as 28.1; the tightest jump is the smallest
  // window, 6 of 12, 6 and 30.
  EXPECT_EQ(VerdictText(report, 0.04).toStdString(), c.text);
}

using game::Finishable;
using game::StopReason;
// Traps follow the verdict after a semicolon, singular for one; a stop on the state bound reads as
// running out of room, the same as a memory stop.
INSTANTIATE_TEST_SUITE_P(
    Reports, Verdict,
    ::testing::Values(
        VerdictCase{"finishable", Finishable::kYes, 702, {12, 6, 30}, 0, true, StopReason::kNone,
                    "Finishable: 28.1 s of play, tightest jump 6 frames"},
        VerdictCase{"oneFrame", Finishable::kYes, 50, {1}, 0, true, StopReason::kNone,
                    "Finishable: 2.0 s of play, tightest jump 1 frame"},
        VerdictCase{"noJumps", Finishable::kYes, 100, {}, 0, true, StopReason::kNone,
                    "Finishable: 4.0 s of play, no jumps"},
        VerdictCase{"trapsUndecided", Finishable::kYes, 100, {}, 0, false, StopReason::kTime,
                    "Finishable: 4.0 s of play, no jumps; traps undecided: the search ran out of time"},
        VerdictCase{"notFinishable", Finishable::kNo, 0, {}, 0, true, StopReason::kNone,
                    "Not finishable: nothing reaches the right-hand end"},
        VerdictCase{"twoTraps", Finishable::kNo, 0, {}, 2, true, StopReason::kNone,
                    "Not finishable: nothing reaches the right-hand end; 2 places where a player is stuck for good"},
        VerdictCase{"oneTrap", Finishable::kYes, 100, {8}, 1, true, StopReason::kNone,
                    "Finishable: 4.0 s of play, tightest jump 8 frames; 1 place where a player is stuck for good"},
        VerdictCase{"outOfTime", Finishable::kUndecided, 0, {}, 0, false, StopReason::kTime,
                    "Undecided: the search ran out of time"},
        VerdictCase{"outOfRoom", Finishable::kUndecided, 0, {}, 0, false, StopReason::kMemory,
                    "Undecided: the search ran out of room"},
        VerdictCase{"stateBound", Finishable::kUndecided, 0, {}, 1, false, StopReason::kStates,
                    "Undecided: the search ran out of room; 1 place where a player is stuck for good"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CheckProgress, GrowsThroughTheStagesAndNeverReachesAHundred) {
  using game::ReportProgress;
  using game::ReportStage;
  int last = -1;
  // The stages run exploring, route, traps, jumps; a count of five times kCheckStates and a jump
  // sweep at 256 of 256 must both stay under 100.
  for (const ReportProgress progress :
       {ReportProgress{ReportStage::kExploring, 0}, ReportProgress{ReportStage::kExploring, kCheckStates / 2},
        ReportProgress{ReportStage::kExploring, kCheckStates * 5}, ReportProgress{ReportStage::kRoute, 10},
        ReportProgress{ReportStage::kTraps, 10}, ReportProgress{ReportStage::kJumps, 10},
        ReportProgress{ReportStage::kJumps, 10, 128, 256}, ReportProgress{ReportStage::kJumps, 10, 256, 256}}) {
    const int percent = CheckPercent(progress);
    EXPECT_GE(percent, last);
    EXPECT_LT(percent, 100);
    last = percent;
  }
  // With no totals given, exploring half of kCheckStates gives half of the exploring share.
  EXPECT_EQ(CheckPercent({ReportStage::kExploring, kCheckStates / 2}), kExploringPercent / 2);
}

// A small level's exploration and the route's sweep move the figure with
// the work done, not with the bound on states alone.
TEST(CheckProgress, MovesWithTheWorkDoneWithinAStage) {
  using game::ReportProgress;
  using game::ReportStage;
  // Taking the last two values as done out of total, 1000 of 4000 is a quarter of the exploring
  // share whatever the state bound.
  EXPECT_EQ(CheckPercent({ReportStage::kExploring, 1000, 1000, 4000}), kExploringPercent / 4);
  EXPECT_GT(CheckPercent({ReportStage::kExploring, 3000, 3000, 4000}),
            CheckPercent({ReportStage::kExploring, 1000, 1000, 4000}));
  EXPECT_LT(CheckPercent({ReportStage::kJumps, 10, 10, 256}), CheckPercent({ReportStage::kJumps, 10, 200, 256}));
  // The jumps stage leaves the state count out of its text.
  EXPECT_EQ(ProgressText(40, ReportStage::kJumps, 5000).toStdString(),
            "Checking\u2026 40 %: finding the most forgiving route");
  const QLocale before;
  // The German default groups thousands with a dot, so 12000 shows as 12.000; the default saved in
  // before is put back so later tests see their usual locale.
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(ProgressText(12, ReportStage::kExploring, 12000).toStdString(),
            "Checking\u2026 12 %: exploring the level, 12.000 states");
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace editor
