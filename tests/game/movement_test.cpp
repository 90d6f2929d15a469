// The player's keys, movement and the camera.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace game::testing {
namespace {

// The player starts on the floor of row 4, with a long field ahead.
const std::string kFloor = Map(Bands(40, {{4, '.'}, {1, '3'}}));

TEST(Keyboard, WalkingFacingAndBothArrowsKeepingTheLastVelocity) {
  Game game("R*10,LR*5,-*3,L*2,LR*3");
  game.StartCustom(kFloor);
  const struct {
    int frames;
    float vx;
    int facingRight;
    float x;
  } kSteps[] = {
      {10, 4, 1, 4},       // two still frames, then 0.125 a frame
      {5, 4, 1, 4.625f},   // both arrows: go on to the right
      {3, 0, 1, 4.625f},   // released: stops at once, facing kept
      {2, -4, 0, 4.375f},  // left
      {3, -4, 0, 4},       // both arrows: go on to the left
  };
  for (const auto& step : kSteps) {
    game.Run(step.frames);
    EXPECT_EQ(game.Player().vx, step.vx);
    EXPECT_EQ(game.Player().facingRight, step.facingRight);
    EXPECT_EQ(game.Player().x, step.x);
  }
}

TEST(Keyboard, JumpsOnlyWithSomethingSolidBelow) {
  for (std::uint8_t contacts = 0; contacts < 16; ++contacts) {
    Game game("U*3");
    game.StartCustom(kFloor);
    game.Player().contacts = contacts;
    Keyboard(game.g, game.rules, Keys{false, true, false, false});
    EXPECT_EQ(game.Player().vy, (contacts & kContactBelow) != 0 ? -5.1f : 0.0f) << int(contacts);
  }
}

TEST(Keyboard, FrozenIgnoresTheKeys) {
  Game game("RU*3");
  game.StartCustom(kFloor);
  game.Run(2);  // the second frame jumps: the first physics pass found the floor
  ASSERT_EQ(game.Player().vy, -5.1f);
  game.Player().vy = 0;
  game.Player().vx = -1;
  game.g.frozen = true;
  Keyboard(game.g, game.rules, Keys{false, true, true, false});
  EXPECT_EQ(game.Player().vx, -1);
  EXPECT_EQ(game.Player().vy, 0);
}

TEST(Keyboard, HoldingUpJumpsAgainInTheFrameAfterEachLanding) {
  Game game("U*300");
  game.StartCustom(kFloor);
  game.Run(3);
  int landings = 0;
  bool landed = false;
  for (int i = 0; i < 300; ++i) {
    const float before = game.Player().y;
    game.Run(1);
    if (landed) {
      EXPECT_LT(game.Player().y, 3) << "frame after a landing";
    }
    landed = before > 3 && game.Player().y == 3;  // set down on the grid line
    landings += landed ? 1 : 0;
  }
  EXPECT_GE(landings, 4);
}

TEST(Camera, TargetClampsInOrderAndTheCameraGlidesAFifthOfTheWay) {
  const struct {
    std::string level;
    int frames;
    float targetX, targetY;
  } kCases[] = {
      // Ten columns: the far-edge clamp runs last, so the target is 9 - 16.
      {Map(Bands(10, {{4, '.'}, {1, '3'}, {1, '4'}})), 1, -7, 0},
      // Four rows: the target y ends at 3 - 5.
      {Map(Bands(30, {{3, '.'}, {1, '3'}})), 1, 0, -2},
      // Deep level: the player rests at y 14; the target is y - 5 + 0.5.
      {Map(Bands(30, {{15, '.'}, {5, '4'}})), 200, 0, 9.5f},
  };
  for (const auto& c : kCases) {
    Game game;
    game.StartCustom(c.level);
    game.Run(c.frames);
    EXPECT_EQ(game.g.cameraTargetX, c.targetX);
    EXPECT_EQ(game.g.cameraTargetY, c.targetY);
  }
  Game game;
  game.StartCustom(kCases[0].level);
  const float glide[] = {-1.399999976158142f, -2.5199999809265137f, -3.4159998893737793f};
  for (float x : glide) {
    game.Run(1);
    EXPECT_EQ(game.g.cameraX, x);
  }
}

TEST(Camera, OnATwentySixColumnMapTheTargetStopsAtNine) {
  Game game("R*400");
  game.StartCustom(Map(Bands(26, {{4, '.'}, {1, '3'}})));
  float highest = -100;
  for (int i = 0; i < 200; ++i) {
    game.Run(1);
    highest = std::max(highest, game.g.cameraTargetX);
  }
  EXPECT_EQ(highest, 9);
}

}  // namespace
}  // namespace game::testing
