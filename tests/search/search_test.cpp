// Snapshots of the game, the solver and the trap finder, on the game's own core.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/numbers.h"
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
  for (std::uint8_t cell : g.MapCells) f.push_back(cell);
  for (int i = 0; i <= g.lastSprite; ++i) {
    const Sprite& s = g.Sprites[i];
    f.insert(f.end(), {double(s.alive), double(s.def), s.x, s.y, s.vx, s.vy, double(s.contacts), double(s.health),
                       double(s.deathStage), double(s.collides), double(s.facingRight), s.hurtUntil, s.deathTime,
                       s.nextShot, double(s.child)});
  }
  return f;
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
  const SolveResult result = Solve(start, 30, s.keepLives);
  ASSERT_EQ(result.found, s.found) << result.script;
  EXPECT_GT(result.states, 0);
  if (!s.found) return;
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
  const SolveResult first = Solve(start, 30, true);
  ASSERT_TRUE(first.found);
  start.after = Script(first.script);
  const SolveResult second = Solve(start, 30, true);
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
  const TrapsResult found = FindTraps(start, 30, 1500);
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

TEST(Traps, AStepOneCellDeepIsNoTrap) {
  SearchStart start;
  start.customLevel = Fixture("step.lvl");
  const TrapsResult found = FindTraps(start, 30, 1500);
  EXPECT_TRUE(found.covered);
  EXPECT_TRUE(found.traps.empty());
  EXPECT_GT(found.states, 0);
}

}  // namespace
}  // namespace game::testing
