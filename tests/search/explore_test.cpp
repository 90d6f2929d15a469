// A search looks at its stop between frames: a choice held for many frames
// is cut short as soon as the cancel flag is up, whatever a frame costs; a
// bound on states is not passed by a whole batch.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "game/search/exploration.h"
#include "game/search/explore.h"

namespace game::testing {
namespace {

TEST(StoppingBetweenFrames, ACancelledStopPlaysNoFrameOfAChoice) {
  SearchStart start;
  start.builtin = 1;
  std::atomic<bool> cancel{false};
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.cancel = &cancel;
  const search::Stop stop(limits);
  StartedGame game(start);
  const double before = game.clock.t;
  const search::Advanced played = search::Advance(game, search::kChoices[0], 40, stop);
  EXPECT_EQ(played.outcome, search::Outcome::kGoing);
  EXPECT_EQ(played.ran, 40);
  cancel = true;
  const double after = game.clock.t;
  const search::Advanced cut = search::Advance(game, search::kChoices[0], 1000000, stop);
  EXPECT_EQ(cut.outcome, search::Outcome::kHalted);
  EXPECT_EQ(cut.ran, 0);
  EXPECT_EQ(game.clock.t, after);  // not one frame played
  EXPECT_GT(after, before);
}

// A bound on states is passed by one state's choices at most, whatever
// batch the bound falls in.
TEST(StoppingBetweenFrames, AStateBoundIsPassedByOneStatesChoicesAtMost) {
  for (const std::int64_t bound : {1, 5, 7, 100, 1001}) {
    SearchStart start;
    start.builtin = 1;
    SearchLimits limits;
    limits.seconds = std::numeric_limits<double>::infinity();
    limits.states = bound;
    limits.threads = 2;
    search::Stop stop(limits);
    search::Exploration explored(start, stop);
    explored.Run();
    EXPECT_FALSE(explored.covered()) << bound;
    EXPECT_EQ(stop.reason(), StopReason::kStates) << bound;
    EXPECT_GE(explored.states(), bound);
    EXPECT_LT(explored.states(), bound + static_cast<std::int64_t>(search::kChoices.size())) << bound;
  }
}

// A choice's Up twin is the same keys with Up, both ways round: a search
// that passes over a twin whose Up was never read must find it there.
TEST(Choices, EachUpTwinIsTheSameKeysWithUp) {
  int twins = 0;
  for (int c = 0; c < static_cast<int>(search::kChoices.size()); ++c) {
    const Keys& keys = search::kChoices[static_cast<std::size_t>(c)];
    const int with = search::WithUp(c);
    const int without = search::WithoutUp(c);
    if (keys.up) {
      EXPECT_EQ(with, -1) << c;
      ASSERT_GE(without, 0) << c;
      const Keys& base = search::kChoices[static_cast<std::size_t>(without)];
      EXPECT_TRUE(!base.up && base.left == keys.left && base.right == keys.right && base.down == keys.down) << c;
      EXPECT_EQ(search::WithUp(without), c);
      EXPECT_LT(without, c);  // met first, as the solver's order needs
      ++twins;
    } else {
      EXPECT_EQ(without, -1) << c;
      if (with >= 0) {
        EXPECT_EQ(search::WithoutUp(with), c);
      }
    }
  }
  EXPECT_EQ(twins, 3);
}

}  // namespace
}  // namespace game::testing
