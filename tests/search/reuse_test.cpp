// A report kept across a one-cell edit says exactly what a new search of the
// edited level says. Random edits of each built-in level, each a tile a
// designer paints (or the eraser) on a random cell: wherever the report of
// the level before stands, a full report of the edited level is made and
// the two compared field by field. Both are bounded by states, which cut a
// search alike whatever the machine.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/core/levels.h"
#include "game/search/level_edit.h"
#include "game/search/report.h"
#include "game/search/reuse.h"

namespace game::testing {
namespace {

template <typename T>
::testing::AssertionResult Differs(const char* field, const T& a, const T& b) {
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << field << " differs";
}

bool SameJumps(const std::vector<JumpWindow>& a, const std::vector<JumpWindow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].frame != b[i].frame || a[i].col != b[i].col || a[i].row != b[i].row || a[i].earliest != b[i].earliest ||
        a[i].latest != b[i].latest)
      return false;
  return true;
}

bool SamePath(const std::vector<RoutePoint>& a, const std::vector<RoutePoint>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

bool SameTraps(const std::vector<Trap>& a, const std::vector<Trap>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].col != b[i].col || a[i].row != b[i].row || a[i].frames != b[i].frames || a[i].script != b[i].script)
      return false;
  return true;
}

bool SameRepairs(const std::vector<Repair>& a, const std::vector<Repair>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].cells != b[i].cells || a[i].fixes != b[i].fixes) return false;
  return true;
}

// Everything a report says, but the seconds it took and its footprint.
::testing::AssertionResult SameReport(const LevelReport& a, const LevelReport& b) {
  for (const ::testing::AssertionResult& same :
       {Differs("finishable", a.finishable, b.finishable), Differs("hasRoute", a.hasRoute, b.hasRoute),
        Differs("routeScript", a.routeScript, b.routeScript), Differs("path", SamePath(a.path, b.path), true),
        Differs("jumps", SameJumps(a.jumps, b.jumps), true), Differs("fastestScript", a.fastestScript, b.fastestScript),
        Differs("fastestFrames", a.fastestFrames, b.fastestFrames), Differs("traps", SameTraps(a.traps, b.traps), true),
        Differs("reach", a.reach, b.reach), Differs("hasPlace", a.hasPlace, b.hasPlace),
        Differs("placeCol", a.placeCol, b.placeCol), Differs("placeRow", a.placeRow, b.placeRow),
        Differs("blocking", a.blocking, b.blocking), Differs("repairs", SameRepairs(a.repairs, b.repairs), true),
        Differs("covered", a.covered, b.covered), Differs("states", a.states, b.states),
        Differs("stopped", a.stopped, b.stopped), Differs("stalled", a.stalled, b.stalled),
        Differs("width", a.width, b.width), Differs("height", a.height, b.height)})
    if (!same) return same;
  return ::testing::AssertionSuccess();
}

struct EditRun {
  const char* name;
  int edits;                // per built-in level
  std::int64_t mostStates;  // each search's bound
  bool onlyWhenAsked = false;  // minutes long
};

void PrintTo(const EditRun& run, std::ostream* os) { *os << run.name; }

class ReportAfterEdit : public ::testing::TestWithParam<EditRun> {};

TEST_P(ReportAfterEdit, StandsOnlyWhereANewSearchSaysTheSame) {
  const EditRun run = GetParam();
  if (run.onlyWhenAsked && std::getenv("LONG_TESTS") == nullptr) GTEST_SKIP() << "a long run: LONG_TESTS=1, or ctest -L long";
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = run.mostStates;
  // The tiles of the editor's palette, and its eraser.
  const std::vector<std::uint8_t> painted = {0, 1, 2, 3, 4, 5, 6, 7, level::kEmptyCell};
  for (int n = 1; n <= 3; ++n) {
    SearchStart was;
    was.customLevel = ChangedLevel(BuiltinLevel(n), {}).value();
    const level::Decoded level = level::Decode(was.customLevel, level::Reader::Game).value();
    const LevelReport before = MakeKeptReport(was, limits, kTrapHorizon);
    ASSERT_TRUE(before.footprint);
    std::mt19937 random(static_cast<std::uint32_t>(n));
    int kept = 0;
    for (int edit = 0; edit < run.edits; ++edit) {
      CellChange change;
      change.col = std::uniform_int_distribution<int>(0, level.width - 1)(random);
      change.row = std::uniform_int_distribution<int>(0, level.height - 1)(random);
      do {
        change.value = painted[std::uniform_int_distribution<std::size_t>(0, painted.size() - 1)(random)];
      } while (change.value == *level.Cell(change.col, change.row));
      SearchStart now = was;
      now.customLevel = ChangedLevel(was.customLevel, {change}).value();
      // Where it does not stand, the editor searches anew: nothing to compare.
      if (!ReportStands(before, was, now)) continue;
      ++kept;
      EXPECT_TRUE(SameReport(before, MakeReport(now, limits, kTrapHorizon)))
          << "level " << n << ", cell " << change.col << "," << change.row << " set to " << int(change.value);
    }
    std::printf("level %d: %d of %d edits kept the report (%lld states, %lld cells near its frames)\n", n, kept,
                run.edits, static_cast<long long>(before.states), static_cast<long long>(before.footprint->Count()));
  }
}

// The sample keeps every build's tests short; the long run, of complete
// searches, is the one of record, run apart (its ctest label is "long").
INSTANTIATE_TEST_SUITE_P(BuiltinLevels, ReportAfterEdit,
                         ::testing::Values(EditRun{"sample", 8, 20000}, EditRun{"two_hundred", 200, 3000000, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game::testing
