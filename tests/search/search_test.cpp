// Snapshots of the game, the solver and the trap finder, on the game's own core.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "level/level_string.h"
#include "game/search/report.h"
#include "game/search/search.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(SEARCH_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Everything a frame can change, as one comparable record.
std::vector<double> Fingerprint(const StartedGame& game) {
  const World& g = game.g;
  std::vector<double> f = {double(g.lastSprite), double(g.currentLevel), double(g.lives), double(g.frozen),
                           double(g.levelsFinished), g.cameraX, g.cameraY, g.cameraTargetX, g.cameraTargetY,
                           g.loop.factor, g.loop.lastReading, double(g.loop.pauseMs), double(g.loop.frameCount), g.loop.lastSecond,
                           game.clock.t, double(g.loop.frame), double(g.mapMaxCol), double(g.mapMaxRow)};
  for (std::uint8_t cell : g.mapCells) f.push_back(cell);
  for (int i = 0; i <= g.lastSprite; ++i) {
    const Sprite& s = g.sprites[i];
    f.insert(f.end(), {double(s.alive), double(s.def), s.x, s.y, s.vx, s.vy, double(s.contacts), double(s.health),
                       double(s.deathStage), double(s.collides), double(s.facingRight), s.hurtUntil, s.deathTime,
                       s.nextShot, double(s.child)});
  }
  return f;
}

// Bounded by the states explored alone: the same search on any machine.
SearchLimits Bounded(std::int64_t states, std::size_t memoryBytes = std::size_t{512} << 20) {
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = states;
  limits.memoryBytes = memoryBytes;
  return limits;
}

Keys KeysAt(int frame) { return Keys{false, frame % 37 < 5, frame % 50 < 40, false}; }

struct Branching {
  int level;
  int branchAt;  // frames before the snapshot
  int aside;     // frames played with other keys before going back
  int after;     // frames compared after going back
};

void PrintTo(const Branching& b, std::ostream* os) { *os << "level " << b.level << " from frame " << b.branchAt; }

class SnapshotBranch : public ::testing::TestWithParam<Branching> {};

// A game put back from a snapshot, after a branch played with other keys,
// goes on exactly as a straight run does, frame by frame.
TEST_P(SnapshotBranch, GoesOnAsAStraightRun) {
  const Branching b = GetParam();
  SearchStart start;
  start.builtin = b.level;
  StartedGame straight(start);
  std::vector<std::vector<double>> frames;
  for (int f = 0; f < b.branchAt + b.after; ++f) {
    straight.Hold(KeysAt(f));
    straight.Step();
    frames.push_back(Fingerprint(straight));
  }
  StartedGame branched(start);
  for (int f = 0; f < b.branchAt; ++f) {
    branched.Hold(KeysAt(f));
    branched.Step();
  }
  Snapshot snapshot;
  SaveSnapshot(branched, snapshot);
  branched.Hold(Keys{true, true, false, false});
  for (int f = 0; f < b.aside; ++f) branched.Step();
  ASSERT_NE(Fingerprint(branched), frames[b.branchAt + b.aside - 1]);
  RestoreSnapshot(snapshot, branched);
  for (int f = b.branchAt; f < b.branchAt + b.after; ++f) {
    branched.Hold(KeysAt(f));
    branched.Step();
    ASSERT_EQ(Fingerprint(branched), frames[f]) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SnapshotBranch,
    ::testing::Values(Branching{3, 120, 90, 300},  // hydrants shooting, gremlins about
                      Branching{1, 200, 150, 200},  // the branch loses a life and the level restarts
                      Branching{0, 60, 100, 100}),  // the straight run finishes the level: a new map
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

struct Solving {
  const char* name;
  std::string customLevel;  // empty: built-in level 0
  double step;
  bool keepLives;
  bool found;
};

void PrintTo(const Solving& s, std::ostream* os) { *os << s.name; }

class Solver : public ::testing::TestWithParam<Solving> {};

// A script found finishes the level when replayed from the start, in the
// frames reported, losing no life when asked not to.
TEST_P(Solver, FindsAScriptThatReplays) {
  const Solving s = GetParam();
  SearchStart start;
  start.customLevel = s.customLevel;
  start.step = s.step;
  const SolveResult result = Solve(start, Bounded(2000000), s.keepLives);
  ASSERT_EQ(result.found, s.found) << result.script;
  EXPECT_GT(result.states, 0);
  if (!s.found) {
    EXPECT_TRUE(result.exhausted);
    return;
  }
  const Replay replay = ReplayScript(start, Script(result.script));
  EXPECT_TRUE(replay.finished);
  EXPECT_EQ(replay.frames, result.frames);
  if (s.keepLives) {
    EXPECT_FALSE(replay.lifeLost);
  }
}

// A hydrant fires along the only floor: it must be passed between drops.
const std::string kHydrantField = Map(Bands(30, {{9, '.'}, {1, '3'}}), {{1, 15, 8}});
// A wall higher than any jump, the exit behind it.
const std::string kWalledIn = Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'),
                                   std::string(30, '.'), std::string(10, '.') + "4" + std::string(19, '.'),
                                   std::string(10, '.') + "4" + std::string(19, '.'),
                                   std::string(10, '.') + "4" + std::string(19, '.'),
                                   std::string(10, '.') + "4" + std::string(19, '.'), std::string(30, '3')});

INSTANTIATE_TEST_SUITE_P(Levels, Solver,
                         ::testing::Values(Solving{"welcome", "", 0.04, true, true},
                                           Solving{"welcome_slow_frames", "", 0.05, true, true},
                                           Solving{"welcome_fast_frames", "", 0.033, true, true},
                                           Solving{"hydrant", kHydrantField, 0.04, true, true},
                                           Solving{"shaft", Fixture("shaft.lvl"), 0.04, false, true},
                                           Solving{"walled_in", kWalledIn, 0.04, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Searching after a script starts where it ends: here in level 1, reached by
// finishing level 0; the two scripts together finish both levels.
TEST(Solver, SearchesOnFromWhereAScriptEnds) {
  SearchStart start;
  const SolveResult first = Solve(start, Bounded(2000000), true);
  ASSERT_TRUE(first.found);
  start.after = Script(first.script);
  const SolveResult second = Solve(start, Bounded(2000000), true);
  ASSERT_TRUE(second.found);
  Game game(first.script + "," + second.script, start.clock, start.step);
  game.StartBuiltin(0);
  game.Run(static_cast<int>(first.frames + second.frames));
  EXPECT_EQ(game.g.levelsFinished, 2);
  EXPECT_EQ(game.g.currentLevel, 2);
  EXPECT_EQ(game.g.lives, 2);
}

// The one-cell shaft deeper than a jump is found, and its script ends with
// the player alive at its bottom; a shaft one cell deep is no trap.
TEST(Traps, AShaftDeeperThanAJumpHoldsThePlayer) {
  SearchStart start;
  start.customLevel = Fixture("shaft.lvl");
  const TrapsResult found = FindTraps(start, Bounded(2000000), 1500);
  EXPECT_TRUE(found.covered);
  ASSERT_EQ(found.traps.size(), 1u);
  const Trap& trap = found.traps.front();
  EXPECT_EQ(trap.row, 10);
  EXPECT_GE(trap.col, 11);
  EXPECT_LE(trap.col, 12);
  Game game(trap.script, start.clock, start.step);
  game.StartCustom(start.customLevel);
  game.Run(static_cast<int>(trap.frames));
  EXPECT_EQ(game.Player().deathStage, kNormal);
  EXPECT_EQ(Int(game.Player().x), trap.col);
  EXPECT_EQ(Int(game.Player().y), trap.row);
  game.Hold(Keys{false, true, true, false});
  for (int frame = 0; frame < 200; ++frame) {  // jumping towards the way out, for eight seconds
    game.Run(1);
    ASSERT_GT(game.Player().y, 6.0f) << "frame " << frame;  // his head stays below the rim
  }
  EXPECT_EQ(game.Player().deathStage, kNormal);
  EXPECT_EQ(game.g.levelsFinished, 0);
}

// Within a box, states whose player leaves it are not explored and count as
// a way out: from the bottom of the shaft the box around it still holds
// the trap, found in fewer states than a search of every state; a box
// around the start alone, which the player can leave, holds none.
TEST(Traps, ABoxBoundsTheSearchAndLeavingItIsAWayOut) {
  SearchStart start;
  start.customLevel = Fixture("shaft.lvl");
  const TrapsResult everywhere = FindTraps(start, Bounded(2000000), 1500);
  ASSERT_EQ(everywhere.traps.size(), 1u);
  const Trap& trap = everywhere.traps.front();
  SearchStart inShaft = start;
  inShaft.after = Script(trap.script);
  const CellBox aroundShaft{trap.col - 2, trap.row - 3, trap.col + 2, trap.row + 1};
  const TrapsResult shaft = FindTraps(inShaft, Bounded(2000000), 1500, &aroundShaft);
  EXPECT_TRUE(shaft.covered);
  ASSERT_EQ(shaft.traps.size(), 1u);
  EXPECT_EQ(shaft.traps.front().row, trap.row);
  EXPECT_LT(shaft.states, everywhere.states);
  const CellBox aroundStart{0, 0, 6, 11};
  const TrapsResult nearStart = FindTraps(start, Bounded(2000000), 1500, &aroundStart);
  EXPECT_TRUE(nearStart.covered);
  EXPECT_TRUE(nearStart.traps.empty());
  EXPECT_LT(nearStart.states, everywhere.states);
}

TEST(Traps, AStepOneCellDeepIsNoTrap) {
  SearchStart start;
  start.customLevel = Fixture("step.lvl");
  const TrapsResult found = FindTraps(start, Bounded(2000000), 1500);
  EXPECT_TRUE(found.covered);
  EXPECT_TRUE(found.traps.empty());
  EXPECT_GT(found.states, 0);
}

// A pit five cells wide in a floor, `depth` cells deep, its bottom of `floor`
// cells; the exit lies beyond it, over a jump.
std::string Pit(int depth, char floor) {
  std::vector<std::string> rows = Bands(30, {{8, '.'}, {depth + 2, '1'}});
  for (int r = 8; r < 8 + depth; ++r) rows[r].replace(12, 5, ".....");
  rows[8 + depth].replace(12, 5, std::string(5, floor));
  return Map(rows);
}

struct Stuck {
  const char* name;
  std::string level;
  int lowestRow;  // the trap's cell lies in the pit: columns 11 to 16, these rows
  int highestRow;
};

void PrintTo(const Stuck& s, std::ostream* os) { *os << s.name; }

class TrapPlaces : public ::testing::TestWithParam<Stuck> {};

// Each closed place is one trap, however many states the player can be in
// there; its script takes him there alive, standing or not.
TEST_P(TrapPlaces, OneLinePerPlace) {
  const Stuck s = GetParam();
  SearchStart start;
  start.customLevel = s.level;
  const TrapsResult found = FindTraps(start, Bounded(2000000), 1500);
  EXPECT_TRUE(found.covered);
  ASSERT_EQ(found.traps.size(), 1u);
  const Trap& trap = found.traps.front();
  EXPECT_GE(trap.col, 11);
  EXPECT_LE(trap.col, 16);
  EXPECT_GE(trap.row, s.lowestRow);
  EXPECT_LE(trap.row, s.highestRow);
  Game game(trap.script, start.clock, start.step);
  game.StartCustom(start.customLevel);
  game.Run(static_cast<int>(trap.frames));
  EXPECT_EQ(game.Player().deathStage, kNormal);
  EXPECT_EQ(Int(game.Player().y), trap.row);
  EXPECT_GT(game.Player().y, 7.0f);  // too low to stand beside the pit
}

INSTANTIATE_TEST_SUITE_P(Pits, TrapPlaces,
                         ::testing::Values(Stuck{"closed_room", Pit(4, '1'), 11, 11},
                                           Stuck{"spring_floor", Pit(12, '2'), 7, 19}),
                         [](const auto& param) { return std::string(param.param.name); });

struct Frozen {
  const char* name;
  double clock;
  double step;
};

void PrintTo(const Frozen& f, std::ostream* os) { *os << f.name; }

class StandingClock : public ::testing::TestWithParam<Frozen> {};

// A clock whose single-precision reading does not move with the step moves
// nothing: every search says so instead of claiming it saw everything.
TEST_P(StandingClock, NoSearchClaimsAnAnswer) {
  SearchStart start;
  start.builtin = 1;
  start.clock = GetParam().clock;
  start.step = GetParam().step;
  const SolveResult solved = Solve(start, Bounded(100000), false);
  EXPECT_TRUE(solved.stalled);
  EXPECT_FALSE(solved.found);
  EXPECT_FALSE(solved.exhausted);
  const TrapsResult traps = FindTraps(start, Bounded(100000), 1500);
  EXPECT_TRUE(traps.stalled);
  EXPECT_FALSE(traps.covered);
  EXPECT_TRUE(traps.traps.empty());
  const LevelReport report = MakeReport(start, Bounded(100000), 1500);
  EXPECT_TRUE(report.stalled);
  EXPECT_FALSE(report.covered);
  EXPECT_EQ(report.finishable, Finishable::kUndecided);
}

INSTANTIATE_TEST_SUITE_P(Clocks, StandingClock,
                         ::testing::Values(Frozen{"huge_clock", 1e8, 0.04}, Frozen{"no_step", 1000, 0},
                                           Frozen{"past_whole_seconds", 16777216, 0.04}),
                         [](const auto& param) { return std::string(param.param.name); });

[[maybe_unused]] std::size_t PeakBytes() {  // unused under the sanitizers
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// What the test program holds besides the search: its code, the game, the
// allocator's slack.
constexpr std::size_t kAllowance = std::size_t{40} << 20;
constexpr std::size_t kBound = std::size_t{48} << 20;

void ExpectPeakUnder(std::size_t bound) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  static_cast<void>(bound);  // a sanitizer's shadow memory counts in the peak
#else
  EXPECT_LT(PeakBytes(), bound + kAllowance);
#endif
}

// A horizon of two billion frames in a closed room: the check of the trap
// keeps every state it meets until the memory bound stops it, undecided.
TEST(MemoryBound, HoldsForAHugeHorizon) {
  SearchStart start;
  start.customLevel = Pit(4, '1');
  const TrapsResult found = FindTraps(start, Bounded(50000000, kBound), INT_MAX);
  EXPECT_EQ(found.stopped, StopReason::kMemory);
  EXPECT_FALSE(found.covered);
  EXPECT_TRUE(found.traps.empty());
  ExpectPeakUnder(kBound);
}

// The largest level the game reads, open sky over a floor, written cell by
// cell: the editor's writer refuses more than 32 767 cells.
std::string LargestLevel() {
  std::string text = "999999";
  text += std::string(std::size_t{999} * 990, '8');
  text += std::string(std::size_t{999} * 9, '1');
  return text + "  ";
}

// There a snapshot takes a megabyte, so the open list keeps only as many as
// the bound allows and drops the rest.
TEST(MemoryBound, HoldsOnTheLargestLevel) {
  SearchStart start;
  start.customLevel = LargestLevel();
  const SolveResult solved = Solve(start, Bounded(3000, kBound), false);
  EXPECT_FALSE(solved.found);
  EXPECT_EQ(solved.stopped, StopReason::kMemory);
  const TrapsResult traps = FindTraps(start, Bounded(3000, kBound), 1500);
  EXPECT_FALSE(traps.covered);
  EXPECT_EQ(traps.stopped, StopReason::kMemory);
  ExpectPeakUnder(kBound);
}

// Frames played before the search count in it: a script of a billion
// frames ends as soon as the search is stopped.
TEST(Stopping, ACancelStopsThePlayBefore) {
  SearchStart start;
  start.after = Script("-*1000000000");
  std::atomic<bool> cancel{true};
  SearchLimits limits = Bounded(1000);
  limits.cancel = &cancel;
  const SolveResult solved = Solve(start, limits, false);
  EXPECT_FALSE(solved.found);
  EXPECT_EQ(solved.stopped, StopReason::kCancelled);
  const TrapsResult traps = FindTraps(start, limits, 1500);
  EXPECT_EQ(traps.stopped, StopReason::kCancelled);
  EXPECT_FALSE(traps.covered);
}

// A state budget stops the trap finder short, and says so.
TEST(Stopping, AStateBudgetLeavesCoverageIncomplete) {
  SearchStart start;
  start.builtin = 2;
  const TrapsResult traps = FindTraps(start, Bounded(5000), 1500);
  EXPECT_EQ(traps.stopped, StopReason::kStates);
  EXPECT_FALSE(traps.covered);
  EXPECT_LT(traps.states, 5000 + 4 * 6);  // at most one batch past the bound
}

// The same report whatever the number of threads: a batch's children are
// recorded in the batch's order.
TEST(Report, TheThreadsChangeNothing) {
  SearchStart start;
  start.customLevel = Pit(4, '1');  // a jump over a pit, the pit a trap
  SearchLimits one = Bounded(3000000);
  SearchLimits two = one;
  two.threads = 2;
  const LevelReport a = MakeReport(start, one, 1500);
  const LevelReport b = MakeReport(start, two, 1500);
  EXPECT_EQ(a.states, b.states);
  EXPECT_EQ(a.routeScript, b.routeScript);
  EXPECT_EQ(a.reach, b.reach);
  ASSERT_EQ(a.traps.size(), 1u);
  ASSERT_EQ(b.traps.size(), 1u);
  EXPECT_EQ(a.traps[0].script, b.traps[0].script);
  ASSERT_FALSE(a.jumps.empty());
  ASSERT_EQ(a.jumps.size(), b.jumps.size());
  for (std::size_t i = 0; i < a.jumps.size(); ++i) {
    EXPECT_EQ(a.jumps[i].frame, b.jumps[i].frame);
    EXPECT_EQ(a.jumps[i].earliest, b.jumps[i].earliest);
    EXPECT_EQ(a.jumps[i].latest, b.jumps[i].latest);
  }
}

// A wall higher than any jump before the exit: nothing finishes, and the
// search says so having seen every state; the cells stood on stop at the wall.
TEST(Report, AnExitBehindAWallIsNotFinishable) {
  SearchStart start;
  start.customLevel = kWalledIn;
  const LevelReport report = MakeReport(start, Bounded(3000000), 1500);
  EXPECT_EQ(report.finishable, Finishable::kNo);
  EXPECT_TRUE(report.covered);
  EXPECT_FALSE(report.hasRoute);
  EXPECT_TRUE(report.jumps.empty());
  ASSERT_FALSE(report.reach.empty());
  for (const auto& [col, row] : report.reach) EXPECT_LT(col, 10) << row;
  EXPECT_TRUE(std::is_sorted(report.reach.begin(), report.reach.end(),
                             [](const auto& a, const auto& b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); }));
  EXPECT_EQ(report.width, 30);
  EXPECT_EQ(report.height, 9);
}

// Stopped from its own progress report, as the editor's Cancel does: the
// report says it did not cover the level.
TEST(Report, ACancelLeavesItUndecided) {
  SearchStart start;
  start.builtin = 2;
  std::atomic<bool> cancel{false};
  SearchLimits limits = Bounded(3000000);
  limits.cancel = &cancel;
  int heard = 0;
  const LevelReport report = MakeReport(start, limits, 1500, [&](const ReportProgress& p) {
    ++heard;
    if (p.states > 2000) cancel = true;
  });
  EXPECT_GT(heard, 1);
  EXPECT_FALSE(report.covered);
  EXPECT_EQ(report.stopped, StopReason::kCancelled);
  EXPECT_LT(report.states, 2000 + 4 * 6 + 1);
}

}  // namespace
}  // namespace game::testing
