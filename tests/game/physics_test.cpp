// Contacts with cells and sprites, landing, ceilings, walls, springs, the fall
// caps, hurting and extra lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/scenario.h"

namespace game::testing {
namespace {

constexpr float kLaunch = -10.199999809265137f;  // -2 x jumpSpeed

// Rows of a level wide enough that the player at x 3 is far from its exit.
const std::string kSky(30, '.');
const std::string kGrass(30, '3');

// One solid cell of a big empty map against one sprite.
struct CellCase {
  const char* name;
  float x, y;
  int col, row;
  std::uint8_t tile;
  std::uint8_t contacts;
  float vy;
};

class CellContact : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellContact, ProbesFindTheCellAndItsSide) {
  const CellCase& c = GetParam();
  Game game;
  game.StartCustom(Map(Bands(30, {{30, '.'}})));
  game.g.mapCells[static_cast<std::size_t>(c.row * 30 + c.col)] = c.tile;
  Sprite& s = game.Player();
  s.x = c.x;
  s.y = c.y;
  if (c.col >= 20) {
    CheckTileContact(game.g, game.rules, s, c.col, c.row);  // far from the probes: the cell alone
  } else {
    FindSpriteCollisions(game.g, game.rules, 0);
  }
  EXPECT_EQ(s.contacts, c.contacts);
  EXPECT_EQ(s.vy, c.vy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellContact,
    ::testing::Values(
        CellCase{"Below", 3, 3, 3, 4, 1, kContactBelow, 0}, CellCase{"Above", 3, 2.5f, 3, 2, 1, kContactAbove, 0},
        CellCase{"Right", 3, 3, 4, 3, 1, kContactRight, 0},
        CellCase{"SameCellIsATieAndLeft", 3, 3, 3, 3, 1, kContactLeft, 0},
        CellCase{"DiagonalTieIsHorizontal", 3.5f, 3.5f, 4, 4, 1, kContactRight, 0},
        CellCase{"RightProbeReportsACellBelow", 3.7f, 2.6f, 4, 3, 1, kContactBelow, 0},
        // Round halves to even: y 2.5 probes row 2, y 3.5 row 4.
        CellCase{"HalfRowRoundsDownToEven", 3, 2.5f, 4, 2, 1, kContactRight, 0},
        CellCase{"HalfRowNeverRoundsUpFromEven", 3, 2.5f, 4, 3, 1, 0, 0},
        CellCase{"HalfRowRoundsUpToEven", 3, 3.5f, 4, 4, 1, kContactRight, 0},
        // Int floors: a sprite at y -1.5 probes rows -1 and -2, never row 0.
        CellCase{"IntFloorsNegatives", 3, -1.5f, 3, 0, 1, 0, 0},
        // The distances are compared after rounding to single: equal there is a tie.
        CellCase{"TieInSinglePrecision", 0.000856201455462724f, 0.0008554790983907878f, 24, 24, 1, kContactRight, 0},
        CellCase{"SpringBelowLaunches", 3, 3, 3, 4, 2, kContactBelow, kLaunch},
        CellCase{"SpringAboveLaunchesAndClearsAbove", 3, 2.5f, 3, 2, 2, 0, kLaunch},
        CellCase{"SpringBesideIsAWall", 3, 3, 4, 3, 2, kContactRight, 0},
        CellCase{"EarthIsPassable", 3, 3, 3, 4, 5, 0, 0}, CellCase{"ValueSevenIsSky", 3, 3, 3, 4, 7, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The highest point (least y) the player reaches in `frames` frames.
float HighestPoint(Game& game, int frames) {
  float top = game.Player().y;
  for (int i = 0; i < frames; ++i) {
    game.Run(1);
    top = std::min(top, game.Player().y);
  }
  return top;
}

TEST(Physics, ACeilingStopsTheJumpWhereASpringAboveLaunchesThePlayerOnIntoIt) {
  // Floor at row 4, a crate (or a spring) at column 3 of row 1, above the player's head.
  Game crate("U*2");
  crate.StartCustom(Map({kSky, "...1" + kSky.substr(4), kSky, kSky, kGrass}));
  const float underCrate = HighestPoint(crate, 80);
  EXPECT_GT(underCrate, 1.8f);
  EXPECT_LT(underCrate, 2);
  Game spring("U*2");
  spring.StartCustom(Map({kSky, "...2" + kSky.substr(4), kSky, kSky, kGrass}));
  EXPECT_LT(HighestPoint(spring, 80), 1);
}

TEST(Physics, WallsStopTheVelocityOnly) {
  const std::string level = Map({kSky, kSky, kSky, ".1....1" + kSky.substr(7), kGrass});
  Game right("R*40");
  right.StartCustom(level);
  right.Run(40);
  EXPECT_EQ(right.Player().x, 5);  // the right probe meets the crate at the sprite's right edge
  EXPECT_EQ(right.Player().vx, 0);
  Game left("L*40");
  left.StartCustom(level);
  left.Run(40);
  EXPECT_EQ(left.Player().x, 1.875f);  // the left probe meets it only once inside
  EXPECT_EQ(left.Player().vx, 0);
}

TEST(Physics, LandingSetsTheBottomOnTheGridLine) {
  // A player and a dumb gremlin (0.98 high) fall onto the floor of row 5,
  // with an uneven frame step.
  Game game("", 1000, 0.04);
  game.StartCustom(Map(Bands(40, {{5, '.'}, {1, '3'}}), {{kDumbGremlin, 30, 0}}));
  game.Run(100);
  EXPECT_EQ(game.Player().y, 4);
  EXPECT_EQ(game.Player().vy, 0);
  EXPECT_EQ(game.At(1).y, 4.019999980926514f);
  EXPECT_EQ(game.At(1).vy, 0);
  // Big steps sink the bottom 0.64 into the floor of row 8: set down at or above it.
  Game deep("", 0, 0.2);
  deep.StartCustom(Map(Bands(30, {{8, '.'}, {1, '3'}})));
  deep.Run(10);
  EXPECT_EQ(deep.Player().y, 7);
}

TEST(Physics, SpringUnderThePlayerAndUpHeldLeavesAtJumpSpeed) {
  const std::string level = Map({kSky, kSky, kSky, kSky, "3332" + kGrass.substr(4)});
  // Frames 0 and 1 launch on the spot (their step is 0); frame 2 launches and
  // leaves; in frame 3 the key poll still sees the spring's bit 8.
  const struct {
    const char* keys;
    float vy[4];
  } kCases[] = {
      {"-", {kLaunch, kLaunch, -10.012499809265137f, -9.824999809265137f}},
      {"U*4", {kLaunch, kLaunch, -10.012499809265137f, -4.912499904632568f}},
  };
  for (const auto& c : kCases) {
    Game game(c.keys);
    game.StartCustom(level);
    for (float vy : c.vy) {
      game.Run(1);
      EXPECT_EQ(game.Player().vy, vy) << c.keys;
    }
  }
}

TEST(Physics, FallSpeedIsCappedByType) {
  Game game;
  game.StartCustom(Map(Bands(30, {{40, '.'}}), {{kSmartGremlin, 10, 0}, {kDumbGremlin, 20, 0}, {kLife, 25, 0}}));
  game.At(3).vy = 1;  // no gravity, and a cap of 0
  game.Run(40);
  EXPECT_EQ(game.Player().vy, 4);
  EXPECT_EQ(game.At(1).vy, 3);
  EXPECT_EQ(game.At(2).vy, 2.5f);
  EXPECT_EQ(game.At(3).vy, 0);
}

// Sprite against sprite: the player S meets a sprite O of the given type.
struct Pair {
  Game game;
  Sprite* s;
  Sprite* o;
  Pair(int def, float ox, float oy, float sx = 3, double clock = kClock, double step = kStep)
      : game("", clock, step) {
    game.StartCustom(Map(Bands(30, {{30, '.'}}), {{def, 0, 0}}));
    s = &game.Player();
    o = &game.At(1);
    s->x = sx;
    s->y = 3;
    o->x = ox;
    o->y = oy;
  }
};

TEST(SpriteContact, RectanglesSharingAnEdgeTouchAndOneStepApartDoNot) {
  const struct {
    float ox, oy, sx;
    std::uint8_t contacts;
  } kCases[] = {
      {4, 3, 3, kContactRight},
      {std::nextafter(4.0f, 5.0f), 3, 3, 0},
      {2, 3, 3, kContactLeft},
      {3, 2, 3, kContactAbove},
      {3, 4, 3, kContactBelow},
      {3, 3, 3, kContactRight},  // equal centres
      {3.5f, 3.5f, 3, kContactRight},  // equal distances: horizontal
      // 0.1 + 1 rounded to single is 1.1f, so these touch.
      {1.1f, 3, 0.1f, kContactRight},
  };
  for (const auto& c : kCases) {
    Pair pair(kHydrant, c.ox, c.oy, c.sx);
    CheckSpriteContact(pair.game.g, pair.game.rules, *pair.s, *pair.o);
    EXPECT_EQ(pair.s->contacts, c.contacts) << c.ox << "," << c.oy;
    EXPECT_EQ(pair.o->contacts, 0);
  }
}

TEST(SpriteContact, HurtingCostsOnePointAndProtectsForTwoAndAHalfSecondsStrictly) {
  Pair pair(kDrop, 3, 3, 3, 1000, 1.25);  // a drop hurts any sprite
  Game& game = pair.game;
  game.rules.spriteDefs[kDrop].touchFlags = kTouchHurtsAny | kTouchHurtsPlayer;  // two hurts, one point
  pair.s->health = 3;
  CheckSpriteContact(game.g, game.rules, *pair.s, *pair.o);
  EXPECT_EQ(pair.s->health, 2);
  EXPECT_EQ(pair.s->hurtUntil, 1002.5f);
  game.Tick();
  game.Tick();  // the clock is at 1002.5 exactly
  CheckSpriteContact(game.g, game.rules, *pair.s, *pair.o);
  EXPECT_EQ(pair.s->health, 2);
  game.Tick();
  CheckSpriteContact(game.g, game.rules, *pair.s, *pair.o);
  EXPECT_EQ(pair.s->health, 1);
  EXPECT_EQ(pair.s->hurtUntil, 1006.25f);
  // A sprite that cannot be hurt keeps its time stamp.
  pair.s->health = kUnhurtable;
  game.Tick();
  game.Tick();
  game.Tick();
  CheckSpriteContact(game.g, game.rules, *pair.s, *pair.o);
  EXPECT_EQ(pair.s->hurtUntil, 1006.25f);
}

TEST(SpriteContact, GremlinsHurtOnlyThePlayer) {
  Pair player(kDumbGremlin, 3.5f, 3);
  CheckSpriteContact(player.game.g, player.game.rules, *player.s, *player.o);
  EXPECT_EQ(player.s->health, 0);
  Pair gremlin(kDumbGremlin, 3.5f, 3);
  CheckSpriteContact(gremlin.game.g, gremlin.game.rules, *gremlin.o, *gremlin.s);  // the gremlin touches the player
  EXPECT_EQ(gremlin.o->health, 1);
}

TEST(SpriteContact, ThePlayerCollectsAnExtraLife) {
  Game game("R*30");
  game.StartCustom(Map(Bands(20, {{4, '.'}, {1, '3'}}), {{kLife, 6, 3}}));
  game.Run(30);
  EXPECT_EQ(game.g.lives, 3);
  EXPECT_FALSE(game.At(1).alive);
  EXPECT_GT(game.Player().x, 6);  // the life vanished at once and no longer blocks
}

}  // namespace
}  // namespace game::testing
