// Smooth motion's in-between places: a table of one sprite and the camera
// over two frames (walking, falling fast, appearing, shot back to its
// hydrant, a level placed anew), the moments of the blend, and the picture at
// the end of the blend against the frame itself on a level being walked.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/view/motion_blend.h"
#include "tests/support/counting_new.h"


namespace {

using game::MotionBlend;
using game::World;

struct Place {
  float x;
  float y;
};

struct BlendCase {
  const char* name;
  Place spriteBefore;
  bool aliveBefore;
  Place spriteAfter;
  Place velocity;    // after the frame
  float step;        // the frame step it moved by, seconds
  Place cameraBefore;
  Place cameraAfter;
  bool placedAnew;   // the frame placed a level (a new level, a restart)
  double fraction;
  double spriteShare;  // how far from before to after the sprite is drawn
  double cameraShare;
};

World OneSprite(Place sprite, bool alive, Place velocity, Place camera) {
  World w;
  w.sprites.resize(2);  // the player, and the sprite looked at
  w.lastSprite = 1;
  game::Sprite& s = w.sprites[1];
  s.x = sprite.x;
  s.y = sprite.y;
  s.vx = velocity.x;
  s.vy = velocity.y;
  s.alive = alive;
  w.cameraX = camera.x;
  w.cameraY = camera.y;
  return w;
}

double Share(float before, float after, double share) { return double(before) + (double(after) - double(before)) * share; }

class Blend : public testing::TestWithParam<BlendCase> {};

TEST_P(Blend, DrawsEachPlaceItsShareOfTheWay) {
  const BlendCase c = GetParam();
  World before = OneSprite(c.spriteBefore, c.aliveBefore, {0, 0}, c.cameraBefore);
  before.loop.factor = c.step;
  World after = OneSprite(c.spriteAfter, true, c.velocity, c.cameraAfter);
  after.loop.factor = c.step;
  after.loop.levelsPlaced = c.placedAnew ? 1 : 0;
  MotionBlend blend;
  blend.Settle(before);
  blend.Settle(after);
  const game::Pose pose = blend.At(after, c.fraction);
  ASSERT_EQ(pose.sprites.size(), 2u);
  EXPECT_NEAR(pose.sprites[1].x, Share(c.spriteBefore.x, c.spriteAfter.x, c.spriteShare), 1e-9);
  EXPECT_NEAR(pose.sprites[1].y, Share(c.spriteBefore.y, c.spriteAfter.y, c.spriteShare), 1e-9);
  EXPECT_NEAR(pose.cameraX, Share(c.cameraBefore.x, c.cameraAfter.x, c.cameraShare), 1e-9);
  EXPECT_NEAR(pose.cameraY, Share(c.cameraBefore.y, c.cameraAfter.y, c.cameraShare), 1e-9);
}

constexpr float kFrame = 0.035f;  // the window's frame step, near enough

INSTANTIATE_TEST_SUITE_P(
    Frames, Blend,
    testing::Values(
        BlendCase{"walking_halfway", {3, 3}, true, {3.2f, 3}, {5.7f, 0}, kFrame, {0, 0}, {0.1f, 0}, false, 0.5, 0.5, 0.5},
        BlendCase{"walking_at_the_start", {3, 3}, true, {3.2f, 3}, {5.7f, 0}, kFrame, {0, 0}, {0.1f, 0}, false, 0, 0, 0},
        BlendCase{"walking_a_quarter", {3, 3}, true, {3.2f, 3}, {5.7f, 0}, kFrame, {1, 2}, {1.1f, 1.9f}, false, 0.25,
                  0.25, 0.25},
        BlendCase{"walking_at_the_end", {3, 3}, true, {3.2f, 3}, {5.7f, 0}, kFrame, {0, 0}, {0.1f, 0}, false, 1, 1, 1},
        // A long frame moves a falling sprite far, as its velocity says.
        BlendCase{"falling_fast_in_a_long_frame", {5, 2}, true, {5, 4.5f}, {0, 10}, 0.25f, {0, 0}, {0, 0.5f}, false,
                  0.5, 0.5, 0.5},
        // Landing puts a sprite on the floor short of where its fall would take it.
        BlendCase{"landing", {5, 2.9f}, true, {5, 3}, {0, 0}, kFrame, {0, 0}, {0, 0}, false, 0.5, 0.5, 0.5},
        // Back in play next to where it was last seen: no slide from there.
        BlendCase{"appearing", {6.9f, 2}, false, {7, 2}, {1, 0}, kFrame, {0, 0}, {0, 0}, false, 0.25, 1, 0},
        // A hydrant's drop shot again, from wherever it had got to.
        BlendCase{"shot_back_to_its_hydrant", {12, 4}, true, {4.1f, 4}, {2, 0}, kFrame, {0, 0}, {0, 0}, false, 0.5, 1,
                  0},
        BlendCase{"shot_back_from_just_past", {4.5f, 4}, true, {4.1f, 4}, {2, 0}, kFrame, {0, 0}, {0, 0}, false, 0.5,
                  0.5, 0},
        BlendCase{"level_placed_anew", {30, 3}, true, {3, 3}, {0, 0}, kFrame, {25, 0}, {0, 0}, true, 0.5, 1, 1},
        BlendCase{"restart_on_the_spot", {3, 3}, true, {3.2f, 3}, {5.7f, 0}, kFrame, {0, 0}, {0.1f, 0}, true, 0.5, 1,
                  1},
        BlendCase{"camera_jumping", {3, 3}, true, {3, 3}, {0, 0}, kFrame, {20, 4}, {0, 0}, false, 0.5, 0.5, 1}),
    [](const testing::TestParamInfo<BlendCase>& p) { return std::string(p.param.name); });

struct FractionCase {
  const char* name;
  double now;
  double frameAt;
  double length;
  double fraction;
};

class Fraction : public testing::TestWithParam<FractionCase> {};

TEST_P(Fraction, FollowsTheClockBetweenFrames) {
  const FractionCase c = GetParam();
  EXPECT_DOUBLE_EQ(game::BlendFraction(c.now, c.frameAt, c.length), c.fraction);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Fraction,
    testing::Values(FractionCase{"as_the_frame_runs", 10, 10, 0.5, 0},
                    FractionCase{"halfway", 10.25, 10, 0.5, 0.5},
                    FractionCase{"when_the_next_is_due", 10.5, 10, 0.5, 1},
                    FractionCase{"the_next_late", 12, 10, 0.5, 1},
                    FractionCase{"a_clock_read_before", 9, 10, 0.5, 0},
                    FractionCase{"no_pause", 10, 10, 0, 1}),
    [](const testing::TestParamInfo<FractionCase>& p) { return std::string(p.param.name); });

// Level 1 walked right: at the end of the blend each picture is the frame
// itself; halfway it differs, the player between the two; and no frame of
// the walk allocates once the level is placed.
TEST(Blend, EndsOnTheFrameAndAllocatesNothingPerFrame) {
  const game::Rules rules = game::MakeRules();
  World w = game::NewWorld(rules, 1);
  game::VirtualClock clock{100, 0.035};
  game::ScriptPlayer script;
  script.Hold({.right = true});
  MotionBlend blend;
  const auto frame = std::make_unique<game::Frame>();
  const auto blended = std::make_unique<game::Frame>();
  game::RunScriptedFrame(w, rules, clock, script);
  blend.Settle(w);
  int differing = 0;
  for (int i = 0; i < 40; ++i) {
    const float x = w.Player().x;
    game::RunScriptedFrame(w, rules, clock, script);
    const long long before = counting_new::allocations;
    blend.Settle(w);
    const game::Pose half = blend.At(w, 0.5);
    EXPECT_EQ(counting_new::allocations - before, 0) << "frame " << i;
    EXPECT_NEAR(half.sprites[0].x, (double(x) + double(w.Player().x)) / 2, 1e-6) << "frame " << i;
    game::DrawFrame(*blended, w, rules, game::PreparedTexts(), half);
    game::DrawFrame(*frame, w, rules);
    differing += blended->pixels != frame->pixels;
    game::DrawFrame(*blended, w, rules, game::PreparedTexts(), blend.At(w, 1));
    ASSERT_TRUE(blended->pixels == frame->pixels) << "frame " << i;
  }
  EXPECT_GT(differing, 30);
}

}  // namespace
