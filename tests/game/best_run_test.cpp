// Best runs: only a finished attempt of the player's own, without Infinite
// Lives, becomes a level's best run, and only when faster than the one kept;
// a kept file counts only when its replay, run through the core, finishes
// the level in the time it claims.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/best_run.h"
#include "game/core/game.h"
#include "game/core/ghost.h"
#include "game/core/numbers.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_text.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

const std::string kField = Map(Bands(30, {{4, '.'}, {1, '3'}}));
const std::string kOtherField = Map(Bands(32, {{4, '.'}, {1, '3'}}));

// The player's game on a level file, recorded as the window records it, at
// irregular frame times.
struct Play {
  // Members are built in declaration order: custom needs rules and world needs custom, so these
  // three lines must keep their order.
  Rules rules = MakeRules();
  int custom = AddCustomLevel(rules, kField).value();
  World world = NewWorld(rules, 0, custom);
  ReplayRecorder recorder;
  double t = 1000.25;
  int frames = 0;

  // The recorder starts from the world's state before any frame runs.
  Play() { recorder.Begin(world); }
  void Frame(Keys keys, std::vector<MenuCommand> menu = {}) {
    // Each call advances the clock by the next of six uneven steps, cycling by frame count: the
    // first frame runs at 1000.25 and leaves t at 1000.281, the seventh adds 0.031 again. The
    // input is run and then recorded with the same FrameInput, so the replay holds exactly what
    // the world saw.
    static constexpr double kSteps[] = {0.031, 0.047, 0.052, 0.02, 0.038, 0.041};
    const FrameInput in{Single(t), keys, menu};
    RunFrame(world, rules, in);
    recorder.Record(in, world);
    t += kSteps[static_cast<std::size_t>(frames++) % std::size(kSteps)];
  }
  // Walks right until the level is finished or `most` frames have run.
  void WalkOut(int most = 2000) {
    // Stops on the first change of levelsFinished, so the walk ends in the frame that finishes the
    // level.
    const int finished = world.levelsFinished;
    for (int i = 0; i < most && world.levelsFinished == finished; ++i) Frame({false, false, true, false});
  }
  // The attempt is closed at the clock the next frame would have used.
  Replay Attempt() const { return recorder.LastAttempt(rules, Single(t)); }
};

// Standing frames only add time before the walk, so Finished(25) makes a run slower than
// Finished(0) over the same path.
Replay Finished(int standFrames) {
  Play p;
  for (int i = 0; i < standFrames; ++i) p.Frame({});
  p.WalkOut();
  EXPECT_EQ(p.world.levelsFinished, 1);
  return p.Attempt();
}

// Today's wrong file: left for level 2 of the same file through the menu.
Replay LeftThroughTheMenu() {
  Play p;
  // Thirty frames of walking on the 30-column field do not reach its end, so this attempt is
  // shorter than a finish yet never finishes.
  for (int i = 0; i < 30; ++i) p.Frame({false, false, true, false});
  MenuCommand start{MenuCommand::kStartLevel};
  start.source = p.world.Source();
  start.number = 2;
  // The start command is given in the last recorded frame, which the table test checks as frame +
  // 1 == frames.size().
  p.Frame({}, {start});
  return p.Attempt();
}

Replay WithInfiniteLives() {
  Play p;
  // Infinite Lives is turned on through the menu in the first frame, so the run finishes but
  // carries a menu command.
  p.Frame({}, {{MenuCommand::kInfiniteLives}});
  p.WalkOut();
  return p.Attempt();
}

// The finished run claiming to be faster: its readings squeezed together.
Replay Squeezed(Replay run) {
  const double first = run.frames.front().clock;
  // Every clock is pulled toward the first by a factor of 0.6: a frame 1.0 s after the first now
  // claims 0.6 s. The keys stay the same, so the replay cannot finish in the time it claims.
  for (ReplayFrame& f : run.frames) f.clock = Single(first + (double(f.clock) - first) * 0.6);
  return run;
}

// The finished run with a few frames cut from its end: shorter, and unfinished.
Replay CutShort(Replay run) {
  // Needs at least five frames; the frames that reach the finish are the ones removed.
  run.frames.resize(run.frames.size() - 5);
  return run;
}

Replay OfAnotherLevel() {
  Replay run = Finished(0);
  // Only the level text stored in the replay changes; the keys still finish the original 30-column
  // field, not this one.
  run.levels[static_cast<std::size_t>(run.start.custom)] = kOtherField;
  return run;
}

Replay StartedInfinite() {
  Replay run = Finished(0);
  // Infinite lives is set in the start state, with no menu command, so the check must catch it
  // from the start alone.
  run.start.infiniteLives = true;
  return run;
}

struct Runs {
  // squeezed and cutShort are built from fast, so fast must stay declared before them.
  Replay fast = Finished(0);
  Replay slow = Finished(25);
  Replay leftThroughTheMenu = LeftThroughTheMenu();
  Replay infinite = WithInfiniteLives();
  Replay squeezed = Squeezed(fast);
  Replay cutShort = CutShort(fast);
  Replay otherLevel = OfAnotherLevel();
  Replay startedInfinite = StartedInfinite();
};

const Runs& AllRuns() {
  // Built once on first use and shared by every test, since each run is recorded by playing it
  // frame by frame.
  static const Runs runs;
  return runs;
}

// The number and field that every check below compares a run against.
const BestRunLevel kLevel{1, &kField};

TEST(BestRun, TheRunsOfTheTableAreWhatTheyClaim) {
  const Runs& r = AllRuns();
  EXPECT_LT(AttemptSeconds(r.fast), AttemptSeconds(r.slow));
  EXPECT_LT(AttemptSeconds(r.leftThroughTheMenu), AttemptSeconds(r.fast));
  EXPECT_LT(AttemptSeconds(r.squeezed), AttemptSeconds(r.fast));
  EXPECT_LT(AttemptSeconds(r.cutShort), AttemptSeconds(r.fast));
  ASSERT_FALSE(r.leftThroughTheMenu.commands.empty());
  EXPECT_EQ(r.leftThroughTheMenu.commands.back().command.kind, MenuCommand::kStartLevel);
  EXPECT_EQ(r.leftThroughTheMenu.commands.back().frame + 1, r.leftThroughTheMenu.frames.size());
  EXPECT_NE(WriteReplay(r.leftThroughTheMenu).find("!start 2"), std::string::npos);
}

struct CheckCase {
  const char* name;
  Replay Runs::*run;
  const char* reason;  // empty: a best run
};

class CheckedRun : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckedRun, IsTrustedOnlyWhenItFinishesTheLevelInTheTimeItClaims) {
  // A pointer to a member picks this case's run from the shared table.
  const Replay& run = AllRuns().*GetParam().run;
  // As read back from its file.
  const level::Result<Replay> read = ReadReplay(WriteReplay(run));
  ASSERT_TRUE(read.ok()) << read.reason();
  const level::Result<> checked = CheckBestRun(read.value(), kLevel);
  // An empty reason marks a run that must pass; any other text must appear in the refusal.
  if (*GetParam().reason == '\0') {
    EXPECT_TRUE(checked.ok()) << checked.reason();
  } else {
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.reason().find(GetParam().reason), std::string::npos) << checked.reason();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CheckedRun,
    ::testing::Values(CheckCase{"fast", &Runs::fast, ""}, CheckCase{"slow", &Runs::slow, ""},
                      CheckCase{"leftThroughTheMenu", &Runs::leftThroughTheMenu, "menu command"},
                      CheckCase{"infiniteLives", &Runs::infinite, "menu command"},
                      CheckCase{"startedInfinite", &Runs::startedInfinite, "infinite lives"},
                      CheckCase{"squeezed", &Runs::squeezed, "does not finish"},
                      CheckCase{"cutShort", &Runs::cutShort, "does not finish"},
                      CheckCase{"otherLevel", &Runs::otherLevel, "another level"}),
    [](const ::testing::TestParamInfo<CheckCase>& c) { return std::string(c.param.name); });

TEST(BestRun, AFileThatGoesOnAfterTheFinishIsNotTrusted) {
  Replay run = AllRuns().fast;
  // One extra frame holding Right, 0.04 s after the last, makes the file go on past the finish.
  run.frames.push_back({Single(double(run.frames.back().clock) + 0.04), kKeyRight});
  const level::Result<> checked = CheckBestRun(run, kLevel);
  ASSERT_FALSE(checked.ok());
  EXPECT_NE(checked.reason().find("after it finishes"), std::string::npos) << checked.reason();
}

TEST(BestRun, ABuiltinLevelsRunIsNoRunOfACustomLevel) {
  Replay run = AllRuns().fast;
  // Without a field, or under another number, the same finish of kField is refused.
  EXPECT_FALSE(CheckBestRun(run, BestRunLevel{1, nullptr}).ok());
  EXPECT_FALSE(CheckBestRun(run, BestRunLevel{2, &kField}).ok());
}

enum class Kept { kNone, kFast, kSlow, kDamaged, kLeftThroughTheMenu, kInfinite, kSqueezed, kCutShort, kOtherLevel };

std::optional<std::string> KeptFile(Kept kept) {
  const Runs& r = AllRuns();
  switch (kept) {
    case Kept::kNone: return std::nullopt;
    case Kept::kFast: return WriteReplay(r.fast);
    case Kept::kSlow: return WriteReplay(r.slow);
    // The first 60 characters of a good file stand for one cut off partway.
    case Kept::kDamaged: return WriteReplay(r.fast).substr(0, 60);
    case Kept::kLeftThroughTheMenu: return WriteReplay(r.leftThroughTheMenu);
    case Kept::kInfinite: return WriteReplay(r.infinite);
    case Kept::kSqueezed: return WriteReplay(r.squeezed);
    case Kept::kCutShort: return WriteReplay(r.cutShort);
    case Kept::kOtherLevel: return WriteReplay(r.otherLevel);
  }
  // Reached only by a value outside the named cases.
  return std::nullopt;
}

struct KeepCase {
  const char* name;
  Replay Runs::*attempt;
  AttemptOrigin origin;
  Kept kept;
  bool keeps;
};

class KeepBestRun : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepBestRun, KeepsOnlyAFasterFinishOfThePlayersOwn) {
  const KeepCase& c = GetParam();
  const std::optional<std::string> file = KeptFile(c.kept);
  // The view points into file, which lives until the end of this test.
  EXPECT_EQ(KeepsAsBestRun(AllRuns().*c.attempt, c.origin, kLevel,
                           file ? std::optional<std::string_view>(*file) : std::nullopt),
            c.keeps);
}

// Default: the player's own attempt; the other two set one of the two flags each.
constexpr AttemptOrigin kPlayer{};
constexpr AttemptOrigin kPlayTest{true, false};
constexpr AttemptOrigin kTakenOver{false, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepBestRun,
    ::testing::Values(
        KeepCase{"firstFinish", &Runs::fast, kPlayer, Kept::kNone, true},
        KeepCase{"faster", &Runs::fast, kPlayer, Kept::kSlow, true},
        KeepCase{"slower", &Runs::slow, kPlayer, Kept::kFast, false},
        KeepCase{"asFast", &Runs::fast, kPlayer, Kept::kFast, false},
        KeepCase{"unfinished", &Runs::leftThroughTheMenu, kPlayer, Kept::kNone, false},
        KeepCase{"unfinishedOverSlower", &Runs::leftThroughTheMenu, kPlayer, Kept::kSlow, false},
        KeepCase{"infiniteLives", &Runs::infinite, kPlayer, Kept::kNone, false},
        KeepCase{"infiniteLivesOverSlower", &Runs::infinite, kPlayer, Kept::kSlow, false},
        KeepCase{"playTest", &Runs::fast, kPlayTest, Kept::kNone, false},
        KeepCase{"playTestOverSlower", &Runs::fast, kPlayTest, Kept::kSlow, false},
        KeepCase{"takenOver", &Runs::fast, kTakenOver, Kept::kNone, false},
        // Files that are not trusted are replaced by any finish, never compared by length.
        KeepCase{"overDamaged", &Runs::slow, kPlayer, Kept::kDamaged, true},
        KeepCase{"overTodaysWrongFile", &Runs::slow, kPlayer, Kept::kLeftThroughTheMenu, true},
        KeepCase{"overInfiniteLives", &Runs::slow, kPlayer, Kept::kInfinite, true},
        KeepCase{"overSqueezed", &Runs::slow, kPlayer, Kept::kSqueezed, true},
        KeepCase{"overCutShort", &Runs::slow, kPlayer, Kept::kCutShort, true},
        KeepCase{"overAnotherLevel", &Runs::slow, kPlayer, Kept::kOtherLevel, true},
        // ... but only by a finish of the player's own.
        KeepCase{"unfinishedOverTodaysWrongFile", &Runs::leftThroughTheMenu, kPlayer, Kept::kLeftThroughTheMenu, false},
        KeepCase{"playTestOverDamaged", &Runs::fast, kPlayTest, Kept::kDamaged, false},
        KeepCase{"infiniteOverSqueezed", &Runs::infinite, kPlayer, Kept::kSqueezed, false}),
    [](const ::testing::TestParamInfo<KeepCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
