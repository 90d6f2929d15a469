// The plain pixel frame: the keyed copy cut at every edge, checked against a
// pixel-by-pixel reference; a frame drawn without a single allocation; and
// a lives row far longer than the view staying inside it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "assets/colours.h"
#include "game/core/game.h"
#include "game/view/render.h"
#include "tests/support/counting_new.h"


namespace {

using game::Frame;
using game::Pixel;

constexpr Pixel kKey = pictures::kColourKey;
constexpr Pixel kA = 0xff102030u;
constexpr Pixel kB = 0xff405060u;
// 3 x 2 with a hole: the key is left out.
constexpr Pixel kSmall[] = {kA, kKey, kB, kB, kA, kA};
constexpr game::Picture kSmallPicture{3, 2, kSmall};

std::unique_ptr<Frame> Blank() {
  auto frame = std::make_unique<Frame>();
  frame->pixels.fill(pictures::kSkyColour);
  return frame;
}

struct Placement {
  const char* name;
  int x;
  int y;
};

class KeyedCopy : public testing::TestWithParam<Placement> {};

TEST_P(KeyedCopy, MatchesThePixelByPixelCopy) {
  const Placement p = GetParam();
  const auto drawn = Blank();
  game::DrawKeyed(*drawn, p.x, p.y, kSmallPicture);
  const auto expected = Blank();
  for (int row = 0; row < kSmallPicture.height; ++row)
    for (int col = 0; col < kSmallPicture.width; ++col) {
      const long long x = static_cast<long long>(p.x) + col;
      const long long y = static_cast<long long>(p.y) + row;
      const Pixel pixel = kSmall[row * kSmallPicture.width + col];
      if (pixel != kKey && x >= 0 && x < game::kViewWidth && y >= 0 && y < game::kViewHeight)
        expected->pixels[std::size_t(y * game::kViewWidth + x)] = pixel;
    }
  EXPECT_TRUE(drawn->pixels == expected->pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, KeyedCopy,
    testing::Values(Placement{"inside", 10, 20}, Placement{"top_left_corner", 0, 0},
                    Placement{"past_the_left", -1, 5}, Placement{"past_the_top", 7, -1},
                    Placement{"past_the_right", game::kViewWidth - 2, 5},
                    Placement{"past_the_bottom", 7, game::kViewHeight - 1},
                    Placement{"bottom_right_corner", game::kViewWidth - 1, game::kViewHeight - 1},
                    Placement{"wholly_left", -3, 5}, Placement{"wholly_below", 5, game::kViewHeight},
                    Placement{"far_out", -1000000, 1000000}),
    [](const testing::TestParamInfo<Placement>& p) { return std::string(p.param.name); });

TEST(KeyedCopy, EmptyPictureDrawsNothing) {
  const auto drawn = Blank();
  game::DrawKeyed(*drawn, 3, 3, game::Picture{});
  EXPECT_TRUE(drawn->pixels == Blank()->pixels);
}

// The crowded victory scene with its pane, and the welcome level.
TEST(DrawFrame, AllocatesNothing) {
  const game::Rules rules = game::MakeRules();
  const auto frame = Blank();
  for (int level : {int(game::kVictoryPassage), 0}) {
    game::World g = game::NewWorld(rules, level);
    g.pane = game::Pane::kVictory;
    const long long before = counting_new::allocations;
    game::DrawFrame(*frame, g, rules);
    EXPECT_EQ(counting_new::allocations - before, 0) << "level " << level;
  }
}

// Icons past the right edge are left out, however many lives there are.
TEST(DrawFrame, LivesRowEndsAtTheViewsEdge) {
  const game::Rules rules = game::MakeRules();
  game::World g = game::NewWorld(rules, 1);
  const auto fits = Blank();
  const auto many = Blank();
  g.lives = 29;  // the last whole icon ends at 318
  game::DrawFrame(*fits, g, rules);
  g.lives = 32767;
  game::DrawFrame(*many, g, rules);
  EXPECT_TRUE(fits->pixels == many->pixels);
  g.lives = 28;
  game::DrawFrame(*many, g, rules);
  EXPECT_FALSE(fits->pixels == many->pixels);
}

}  // namespace
