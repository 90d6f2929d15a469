// The game's clock in the window stands still while stopped and goes on from
// where it stopped.
#include <gtest/gtest.h>

#include "game/app/stoppable_clock.h"

namespace game {
namespace {

TEST(StoppableClock, StandsStillWhileStoppedAndGoesOnFromThere) {
  double source = 500;
  StoppableClock clock([&] { return source; });
  EXPECT_EQ(clock.Seconds(), 0);
  source += 2.5;
  EXPECT_EQ(clock.Seconds(), 2.5);
  clock.Stop();
  EXPECT_TRUE(clock.Stopped());
  source += 100;
  EXPECT_EQ(clock.Seconds(), 2.5);
  clock.Stop();  // stopping twice changes nothing
  source += 100;
  clock.Start();
  EXPECT_FALSE(clock.Stopped());
  EXPECT_EQ(clock.Seconds(), 2.5);
  source += 0.25;
  EXPECT_EQ(clock.Seconds(), 2.75);
  clock.Start();  // already running
  EXPECT_EQ(clock.Seconds(), 2.75);
  clock.Stop();
  source += 7;
  clock.Start();
  source += 1;
  EXPECT_EQ(clock.Seconds(), 3.75);
}

}  // namespace
}  // namespace game
