// The game's clock in the window and the page stands still while stopped and
// goes on from where it stopped, or from a reading handed over.
#include <gtest/gtest.h>

#include "game/input/stoppable_clock.h"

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

// A game handed over from a virtual clock keeps its time stamps.
TEST(StoppableClock, GoesOnFromAHandedOverReading) {
  double source = 3;
  StoppableClock clock([&] { return source; });
  clock.GoOnFrom(1002.4);
  EXPECT_EQ(clock.Seconds(), 1002.4);
  source += 0.5;
  EXPECT_DOUBLE_EQ(clock.Seconds(), 1002.9);
}

// A game at 60 % speed: the clock goes on from its reading at 0.6 of its
// source's pace, through stops, and back at full pace when asked.
TEST(StoppableClock, RunsAtTheRateSetFromItsReading) {
  double source = 10;
  StoppableClock clock([&] { return source; });
  source += 4;
  clock.SetRate(0.5);
  EXPECT_EQ(clock.Seconds(), 4);
  source += 2;
  EXPECT_EQ(clock.Seconds(), 5);
  clock.Stop();
  source += 50;
  clock.Start();
  EXPECT_EQ(clock.Seconds(), 5);
  source += 1;
  EXPECT_EQ(clock.Seconds(), 5.5);
  clock.SetRate(1);
  source += 1;
  EXPECT_EQ(clock.Seconds(), 6.5);
  EXPECT_EQ(clock.Unstopped(), 58);  // what moves while the game is held keeps the source's pace
}

}  // namespace
}  // namespace game
