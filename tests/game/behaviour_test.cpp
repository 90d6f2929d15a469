// Shooters, chasers and patrollers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/scenario.h"

namespace game::testing {
namespace {

const std::string kSky(30, '.');
const std::string kGrass(30, '3');

TEST(Shooter, LaunchesItsChildFromAQuarterInTowardsThePlayerEveryTwoAndAHalfSeconds) {
  Game game;
  // High on row 0, so that the drop passes over the player's head.
  game.StartCustom(Map({kSky, kSky, kSky, kSky, kGrass}, {{kHydrant, 10, 0}}));
  game.Run(1);
  const Sprite& drop = game.At(2);
  EXPECT_EQ(drop.x, 10.25f);
  EXPECT_EQ(drop.y, 0.25f);
  EXPECT_EQ(drop.vx, -3);  // the player is to the left
  EXPECT_EQ(game.At(1).nextShot, 1026.5f);
  game.Run(80);  // up to the clock at 1026.5 exactly: no launch
  EXPECT_LT(drop.x, 3);
  game.Run(1);
  EXPECT_EQ(drop.x, 10.25f - 3.0f / 32);  // launched, then moved one step
  EXPECT_EQ(game.At(1).nextShot, 1029.03125f);
}

TEST(Shooter, SendsTheChildRightWhenThePlayerIsNotLeftOfIt) {
  for (const float shooterX : {2.75f, 1.0f}) {  // the child lands on the player's x, or left of it
    Game game;
    game.StartCustom(Map({kSky, kSky, kSky, kSky, kGrass}, {{kHydrant, 10, 3}}));
    game.At(1).x = shooterX;
    AI(game.g, game.rules);
    EXPECT_EQ(game.At(2).vx, 3) << shooterX;
  }
}

struct ChaseCase {
  const char* name;
  float playerX, playerY;  // the chaser stands at (0, 3)
  float vxBefore, vxAfter;
};

class Chaser : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(Chaser, FollowsThePlayerWithinRangeOutsideItsDeadZone) {
  const ChaseCase& c = GetParam();
  Game game;
  game.StartCustom(Map(Bands(30, {{20, '.'}}), {{kSmartGremlin, 0, 3}}));
  game.Player().x = c.playerX;
  game.Player().y = c.playerY;
  game.At(1).vx = c.vxBefore;
  AI(game.g, game.rules);
  EXPECT_EQ(game.At(1).vx, c.vxAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Chaser,
    ::testing::Values(ChaseCase{"Right", 5.99f, 3, 0, 3}, ChaseCase{"Left", -5.99f, 3, 0, -3},
                      ChaseCase{"SixAwayIsOutOfRange", 6, 3, -3, -3}, ChaseCase{"FourBelowIsOutOfRange", 1, 7, -3, -3},
                      ChaseCase{"JustInsideFourBelow", 1, 6.99f, -3, 3},
                      // 0.1 in single precision is the edge of the dead zone: inside it.
                      ChaseCase{"DeadZoneEdgeStops", 0.1f, 3, 3, 0},
                      ChaseCase{"JustOutsideDeadZone", std::nextafter(0.1f, 1.0f), 3, 0, 3},
                      ChaseCase{"DeadZoneAtAnyHeight", -0.05f, 20, 3, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Patroller, StepsBackAQuarterInItsFirstFrame) {
  Game game;
  game.StartCustom(Map({kSky, kSky, kSky, kSky, kGrass}, {{kDumbGremlin, 10, 3}}));
  game.Run(1);
  EXPECT_EQ(game.At(1).vx, -2.5f);
  EXPECT_EQ(game.At(1).x, 9.75f);
}

TEST(Patroller, TurnsAtAWallAndAtALedge) {
  // The player's floor, a gap, then a floor from column 8 to 13 with a crate at column 13.
  Game game;
  std::string ground = kSky;
  ground.replace(0, 5, "33333");
  ground.replace(8, 6, "333333");
  std::string crate = kSky;
  crate[13] = '1';
  game.StartCustom(Map({kSky, kSky, kSky, crate, ground}, {{kDumbGremlin, 10, 3}}));
  game.Run(20);
  float least = 100, most = -100;
  bool right = false, left = false;
  for (int i = 0; i < 400; ++i) {
    game.Run(1);
    const Sprite& s = game.At(1);
    least = std::min(least, s.x);
    most = std::max(most, s.x);
    right |= s.vx > 0;
    left |= s.vx < 0;
  }
  EXPECT_TRUE(game.At(1).alive);
  EXPECT_TRUE(right && left);
  EXPECT_GT(least, 7.25f);  // turned where the floor ends under its middle
  EXPECT_LT(most, 12.1f);   // turned at the crate
}

}  // namespace
}  // namespace game::testing
