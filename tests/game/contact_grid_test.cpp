// The contact grid against the plain test of every pair: on random worlds,
// crowded and spread, with sprites on one spot, moving, dying and appearing,
// far out and of odd sizes, each frame's physics run both ways from the same
// state must leave the same state, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/contact_grid.h"
#include "game/core/game.h"
#include "game/core/headless.h"
#include "level/level_string.h"

namespace game {
namespace {

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What a world holds besides ordinary sprites.
enum Extra : unsigned {
  kPlain = 0,
  kFarOut = 1,      // positions far beyond the level, up to the largest floats
  kNonFinite = 2,   // infinite and NaN positions
  kHugeSizes = 4,   // rectangles far larger than the level
};

struct WorldCase {
  const char* name;
  int width, height;  // cells
  int sprites;
  float left, top, right, bottom;  // where sprites appear
  float spot;                      // positions are whole multiples of this: small areas stack sprites
  unsigned extras;
  int frames;
};

std::ostream& operator<<(std::ostream& out, const WorldCase& c) { return out << c.name; }

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

auto Fields(const Sprite& s) {
  return std::tuple(s.collides, s.gravity, s.alive, Bits(s.x), Bits(s.y), Bits(s.width), Bits(s.height), Bits(s.vx),
                    Bits(s.vy), Bits(s.hurtUntil), Bits(s.deathTime), s.deathStage, s.def, s.facingRight, s.health,
                    s.contacts, Bits(s.nextShot), s.child);
}

// The first difference between two states, or "" when there is none.
std::string Difference(const World& a, const World& b) {
  if (a.lastSprite != b.lastSprite) return "lastSprite";
  for (int i = 0; i <= a.lastSprite; ++i)
    if (Fields(a.sprites[i]) != Fields(b.sprites[i])) return "sprite " + std::to_string(i);
  const auto rest = [](const World& g) {
    return std::tuple(g.lives, g.frozen, g.currentLevel, g.mapCells, Bits(g.cameraX), Bits(g.cameraY), g.levelsFinished);
  };
  return rest(a) == rest(b) ? "" : "lives, level or camera";
}

// For every sprite, the slots the grid gives against those the plain test
// of every pair touches, in order: "" when they agree. The contacts of one
// sprite do not depend on each other's order today; this keeps the order.
// Every slot, repeats too: that skipping them changes nothing is shown by
// the state physics leaves.
std::string ContactOrderDifference(const World& g, const Rules& r) {
  ContactGrid grid;
  FileSprites(g, r, grid);
  grid.skipRepeats = false;
  for (int s = 0; s <= g.lastSprite; ++s) {
    std::vector<int> nearby, every;
    ForEachNearby(g, grid, s, [&nearby](const ContactGrid::Filed& o) { nearby.push_back(o.slot); });
    const Box box = BoxOf(g.sprites[s]);
    for (int o = 0; o <= g.lastSprite; ++o)
      if (o != s && Touchable(r, g.sprites[o]) && Overlaps(box, BoxOf(g.sprites[o]))) every.push_back(o);
    if (nearby != every) return "sprite " + std::to_string(s);
  }
  return "";
}

class RandomWorld {
 public:
  RandomWorld(const WorldCase& c, unsigned seed) : case_(c), random_(seed) {
    g.loop.now = 1000;
    g.mapMaxCol = static_cast<std::int16_t>(c.width - 1);
    g.mapMaxRow = static_cast<std::int16_t>(c.height - 1);
    g.mapCells.assign(static_cast<std::size_t>(c.width * c.height), level::kEmptyCell);
    std::uniform_int_distribution<int> tile(0, 9);
    for (std::uint8_t& cell : g.mapCells) cell = tile(random_) < 2 ? static_cast<std::uint8_t>(1 + tile(random_) % 4) : cell;
    g.lastSprite = -1;
    CreateSprite(g, r, kPlayer, c.left, c.top);  // in the thick of it: extra lives taken, hurts
    g.Player().health = 200;                   // never dies, so the world is never reloaded
    while (g.lastSprite + 1 < c.sprites) Spawn();
  }

  // One frame: physics both ways from the same state, then the world moves on.
  void Step() {
    ASSERT_EQ(ContactOrderDifference(g, r), "");
    World every = g;
    DoPhysics(g, r, 0.04f, SpritePairs::kNearby);
    DoPhysics(every, r, 0.04f, SpritePairs::kEvery);
    ASSERT_EQ(Difference(g, every), "");
    AI(g, r);
    DoMovement(g, 0.04f);
    DoChecks(g, r);
    std::uniform_int_distribution<int> slot(1, g.lastSprite);
    for (int n = 0; n < case_.sprites / 50 + 1; ++n) g.sprites[slot(random_)].alive = false;
    for (int n = 0; n < case_.sprites / 50 + 1; ++n) Spawn();
    g.loop.now = Single(double(g.loop.now) + 0.04);
  }

  Rules r = MakeRules();
  World g;

 private:
  float Coordinate(float from, float to) {
    const float v = std::uniform_real_distribution<float>(from, to)(random_);
    return std::floor(v / case_.spot) * case_.spot;
  }

  float Odd(std::initializer_list<float> values) {
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    return values.begin()[pick(random_)];
  }

  // A sprite of any kind (a hydrant brings its drop) in the case's area, now
  // and then far out, not finite or huge as the case asks.
  void Spawn() {
    const int def = std::uniform_int_distribution<int>(1, kSpriteTypes - 1)(random_);
    float x = Coordinate(case_.left, case_.right);
    float y = Coordinate(case_.top, case_.bottom);
    std::uniform_int_distribution<int> percent(0, 99);
    if ((case_.extras & kFarOut) && percent(random_) < 20) {
      x = Odd({-kHuge, -1e30f, -5e6f, -40.5f, 1e7f + 1, 3e9f, 1e30f, kHuge});
      y = Odd({-kHuge, -1e20f, -77.25f, 16777215.5f, 1e30f, kHuge});
    }
    if ((case_.extras & kNonFinite) && percent(random_) < 10) (percent(random_) < 50 ? x : y) = Odd({kNaN, kInf, -kInf});
    CreateSprite(g, r, def, x, y);
    if ((case_.extras & kHugeSizes) && percent(random_) < 5) {
      Sprite& s = g.sprites[g.lastSprite];
      s.width = Odd({1e20f, 400, 0});
      s.height = Odd({1e20f, 300, 0});
    }
  }

  WorldCase case_;
  std::mt19937 random_;
};

class ContactGridMatchesEveryPair : public ::testing::TestWithParam<WorldCase> {};

TEST_P(ContactGridMatchesEveryPair, FrameByFrame) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomWorld world(GetParam(), seed);
    for (int frame = 0; frame < GetParam().frames; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      world.Step();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, ContactGridMatchesEveryPair,
    ::testing::Values(
        // Stacks on a quarter-cell lattice in a pen, as in the victory scene.
        WorldCase{"Crowd", 30, 20, 300, 5, 4, 15, 10, 0.25f, kPlain, 60},
        WorldCase{"CrowdOnOneSpot", 12, 8, 120, 6, 3, 6.5f, 3.5f, 1, kPlain, 40},
        WorldCase{"Spread", 300, 60, 800, -5, -5, 305, 65, 1.0f / 64, kPlain, 40},
        WorldCase{"SmallerThanASprite", 1, 1, 60, -1, -1, 2, 2, 0.125f, kPlain, 40},
        WorldCase{"FarOut", 40, 20, 200, 0, 0, 40, 20, 0.5f, kFarOut, 40},
        WorldCase{"NotFinite", 40, 20, 200, 0, 0, 40, 20, 0.5f, kNonFinite, 40},
        WorldCase{"HugeSizes", 40, 20, 200, 0, 0, 40, 20, 0.5f, kHugeSizes, 40}),
    [](const ::testing::TestParamInfo<WorldCase>& param) { return std::string(param.param.name); });

// Landing is the one move of physics, and it can be a long one: from y 8.5 a
// sprite of height 1e20 lands at Int(8.5 + 1e20) - 1e20, which is 0. A
// sprite handled after it must meet it where it landed.
TEST(ContactGrid, ASpriteIsMetWhereItLanded) {
  RandomWorld world({"Landing", 20, 12, 1, 2, 2, 2, 2, 1, kPlain, 1}, 1);
  World& g = world.g;
  g.mapCells.assign(g.mapCells.size(), level::kEmptyCell);
  Sprite& p = g.Player();
  p.x = 2;
  p.y = 8.5f;
  p.vy = 1;
  p.height = 1e20f;
  CreateSprite(g, world.r, kDumbGremlin, 2, 7);
  g.sprites[1].height = 1e21f;  // its middle below the player's: it is what he lands on
  CreateSprite(g, world.r, kDumbGremlin, 2, 2);
  world.Step();
  EXPECT_EQ(g.Player().y, 0.0f);
  EXPECT_EQ(g.sprites[2].contacts, kContactBelow);  // only the player, landed, reaches it
}

// A stack of sprites that only block counts once, until one of it lands:
// the gremlin after them meets the two still where they were, not the
// landed one. Players are such sprites, and of them only the first falls.
TEST(ContactGrid, AStackCountsOnceUntilOneOfItLands) {
  RandomWorld world({"Stack", 20, 12, 1, 2, 8.5f, 2, 8.5f, 1, kPlain, 1}, 1);
  World& g = world.g;
  g.mapCells.assign(g.mapCells.size(), level::kEmptyCell);
  g.mapCells[static_cast<std::size_t>(9 * 20 + 2)] = 1;  // a floor under the stack
  for (int n = 0; n < 2; ++n) {
    CreateSprite(g, world.r, kPlayer, 2, 8.5f);
    g.sprites[g.lastSprite].vy = -1;  // rising: these do not land
  }
  CreateSprite(g, world.r, kDumbGremlin, 2.6f, 9.2f);  // below the stack, clear of the landed one
  World every = g;
  DoPhysics(g, world.r, 0.04f, SpritePairs::kNearby);
  DoPhysics(every, world.r, 0.04f, SpritePairs::kEvery);
  EXPECT_EQ(Difference(g, every), "");
  ASSERT_EQ(g.sprites[0].y, 8.0f);
  EXPECT_EQ(g.sprites[3].contacts & kContactAbove, kContactAbove);
}

// A falling stack lands one sprite after another, each to the same place:
// every one after the first meets the stack at both places, the landed part
// and the rest, and the player beside it meets both too.
TEST(ContactGrid, AStackLandingOneByOneIsMetAtBothPlaces) {
  RandomWorld world({"Landing stack", 20, 12, 1, 2, 2, 2, 2, 1, kPlain, 1}, 1);
  World& g = world.g;
  g.mapCells.assign(g.mapCells.size(), level::kEmptyCell);
  g.mapCells[static_cast<std::size_t>(9 * 20 + 2)] = 1;  // the stack's floor
  for (int n = 0; n < 40; ++n) {
    CreateSprite(g, world.r, kSmartGremlin, 2, 8.5f);
    g.sprites[g.lastSprite].vy = 1;
  }
  g.Player().x = 2.9f;  // overlaps the stack where it is and where it lands
  g.Player().y = 8.2f;
  CreateSprite(g, world.r, kDumbGremlin, 2.5f, 7.6f);  // reaches only the landed place
  World every = g;
  DoPhysics(g, world.r, 0.04f, SpritePairs::kNearby);
  DoPhysics(every, world.r, 0.04f, SpritePairs::kEvery);
  EXPECT_EQ(Difference(g, every), "");
  EXPECT_LT(g.sprites[40].y, 8.5f);
  EXPECT_EQ(g.sprites[40].y, g.sprites[1].y);
  EXPECT_NE(g.sprites[41].contacts & kContactBelow, 0);
}

// Sprites in one state settle alike, until one of them takes an extra life:
// two players on one spot, and the second no longer finds the life below
// them that the first took, so only the first stands on it.
TEST(ContactGrid, AStackSettlesAlikeUntilOneOfItTakesALife) {
  RandomWorld world({"Twins", 20, 12, 1, 2, 5, 2, 5, 1, kPlain, 1}, 1);
  World& g = world.g;
  g.mapCells.assign(g.mapCells.size(), level::kEmptyCell);
  CreateSprite(g, world.r, kPlayer, 2, 5);
  g.sprites[1].health = g.Player().health;
  CreateSprite(g, world.r, kLife, 2, 5.6f);
  World every = g;
  DoPhysics(g, world.r, 0.04f, SpritePairs::kNearby);
  DoPhysics(every, world.r, 0.04f, SpritePairs::kEvery);
  EXPECT_EQ(Difference(g, every), "");
  EXPECT_FALSE(g.sprites[2].alive);
  EXPECT_EQ(g.sprites[0].contacts, kContactBelow | kContactRight);
  EXPECT_EQ(g.sprites[1].contacts, kContactRight);
}

// The grid keeps where each sprite was filed while it stays put, so a landing
// must let go of it: put back to the state before, the sprite is filed where
// it stands again. The player, first in slot order, meets the gremlin before
// it lands a second time.
TEST(ContactGrid, AWorldPutBackToBeforeALandingIsFiledAfresh) {
  RandomWorld world({"PutBack", 20, 12, 1, 2, 2, 2, 2, 1, kPlain, 1}, 1);
  World& g = world.g;
  g.mapCells.assign(g.mapCells.size(), level::kEmptyCell);
  g.mapCells[static_cast<std::size_t>(9 * 20 + 2)] = 1;  // the gremlin's floor
  g.Player().x = 2.6f;
  g.Player().y = 9.3f;  // overlaps the gremlin where it is, not where it lands
  CreateSprite(g, world.r, kDumbGremlin, 2, 8.5f);
  g.sprites[1].vy = 1;
  const World before = g;
  DoPhysics(g, world.r, 0.04f, SpritePairs::kNearby);
  ASSERT_LT(g.sprites[1].y, 8.5f);  // landed
  g = before;
  World every = before;
  DoPhysics(g, world.r, 0.04f, SpritePairs::kNearby);
  DoPhysics(every, world.r, 0.04f, SpritePairs::kEvery);
  EXPECT_EQ(Difference(g, every), "");
  EXPECT_NE(g.Player().contacts & (kContactAbove | kContactLeft), 0);
}

// The grid is scratch of its own: states copied for a search carry none of it,
// and a world seen by the grid after another gets the same contacts.
TEST(ContactGrid, WorldsTakingTurnsOnOneThreadAgree) {
  RandomWorld a({"Crowd", 30, 20, 300, 5, 4, 15, 10, 0.25f, kPlain, 1}, 7);
  RandomWorld b({"Spread", 300, 60, 800, -5, -5, 305, 65, 1.0f / 64, kPlain, 1}, 8);
  for (int frame = 0; frame < 20; ++frame) {
    a.Step();
    b.Step();
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "frame " << frame;
  }
}

}  // namespace
}  // namespace game
