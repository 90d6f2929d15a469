// The world a level string builds: slots, children, definitions, and loads
// that replace the world or change nothing.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "support/scenario.h"
#include "support/crowded_level.h"

namespace game::testing {
namespace {

struct Slot {
  int def;
  float x;
  float y;
  int child;  // -1 for a sprite without one
};

void ExpectSlots(const World& g, const std::vector<Slot>& want) {
  ASSERT_EQ(g.lastSprite + 1, static_cast<int>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Sprite& s = g.sprites[i];
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_TRUE(s.alive);
    EXPECT_EQ(s.def, want[i].def);
    EXPECT_EQ(s.x, want[i].x);
    EXPECT_EQ(s.y, want[i].y);
    if (want[i].child >= 0) {
      EXPECT_EQ(s.child, want[i].child);
    }
  }
}

TEST(World, LevelZeroGivesFiveSpritesInTheirSlots) {
  Rules r = MakeRules();
  World g;
  ASSERT_TRUE(BuildWorld(g, r, BuiltinLevel(0)).ok());
  EXPECT_EQ(g.mapMaxCol, 25);
  EXPECT_EQ(g.mapMaxRow, 10);
  ExpectSlots(g, {{kPlayer, 3, 3, -1}, {kSmartGremlin, 3, 1, -1}, {kDumbGremlin, 10, 1, -1},
                  {kHydrant, 17, 0, 4}, {kDrop, 17, 0, -1}});
  // A new sprite faces left, still, unhurt, with its type's size and health.
  const Sprite& drop = g.sprites[4];
  EXPECT_EQ(drop.facingRight, 0);
  EXPECT_EQ(drop.vx, 0);
  EXPECT_EQ(drop.contacts, 0);
  EXPECT_EQ(drop.hurtUntil, 0);
  EXPECT_EQ(drop.collides, 0);
  EXPECT_EQ(drop.width, 0.25f);
  EXPECT_EQ(g.sprites[1].height, 0.96f);
  EXPECT_EQ(g.sprites[2].height, 0.98f);
  EXPECT_EQ(g.sprites[3].health, kUnhurtable);
  EXPECT_EQ(g.Cell(10, 5), 2);  // the spring
  EXPECT_EQ(r.tileDefs[2].flags, kSolid | kSpringy);
}

TEST(World, RecordsBecomeSpritesInStringOrder) {
  // Two hydrants on one cell, a lone drop, a second player-type sprite, and
  // type ids without a definition, which make nothing.
  Rules r = MakeRules();
  World g;
  ASSERT_TRUE(BuildWorld(g, r, "004004P8 0010011 0010011 0020022 0020026 0030017 0000009 0020020").ok());
  ExpectSlots(g, {{kPlayer, 3, 3, -1}, {kHydrant, 1, 1, 2}, {kDrop, 1, 1, -1}, {kHydrant, 1, 1, 4},
                  {kDrop, 1, 1, -1}, {kDrop, 2, 2, -1}, {kPlayer, 2, 2, -1}});
}

TEST(World, ALoadReplacesTheWorldAndAStringThatCannotBeDecodedChangesNothing) {
  Rules r = MakeRules();
  World g;
  ASSERT_TRUE(BuildWorld(g, r, BuiltinLevel(4)).ok());
  const std::size_t storage = g.sprites.size();
  ASSERT_TRUE(LoadMap(g, r, Map({"....", "....", "....", "....", "1111"}, {{kLife, 1, 3}})).ok());
  EXPECT_EQ(g.lastSprite, 1);
  EXPECT_EQ(g.mapMaxCol, 3);
  EXPECT_EQ(g.sprites.size(), storage);  // the table keeps its storage

  const World before = g;
  for (const char* broken : {"00400", "000004A1 ", "004004P8", "004004P8X"}) {
    const level::Result<> loaded = LoadMap(g, r, broken);
    EXPECT_FALSE(loaded.ok()) << broken;
    EXPECT_FALSE(loaded.reason().empty());
  }
  EXPECT_EQ(g.lastSprite, before.lastSprite);
  EXPECT_EQ(g.mapCells, before.mapCells);
  EXPECT_EQ(g.mapMaxCol, before.mapMaxCol);
}

// The sprite counter is 16 bits: the player, one sprite a record and one drop
// a hydrant may come to 32767 and no more. Type ids without a definition make
// nothing and do not count. A refused level leaves the world as it was.
TEST(World, ALevelWithMoreSpritesThanTheCounterHoldsIsRefused) {
  const struct {
    const char* name;
    std::string map;
    int sprites;  // 0: refused
  } kCases[] = {
      {"32766 gremlins", testsupport::CrowdedLevel({{kDumbGremlin, 32766}}), 32767},
      {"32767 gremlins", testsupport::CrowdedLevel({{kDumbGremlin, 32767}}), 0},
      {"16383 hydrants", testsupport::CrowdedLevel({{kHydrant, 16383}}), 32767},
      {"16383 hydrants and a life", testsupport::CrowdedLevel({{kHydrant, 16383}, {kLife, 1}}), 0},
      {"16384 hydrants", testsupport::CrowdedLevel({{kHydrant, 16384}}), 0},
      {"40000 undefined types", testsupport::CrowdedLevel({{7, 40000}, {kLife, 2}}), 3},
      {"2 million gremlins", testsupport::CrowdedLevel({{kDumbGremlin, 2'000'000}}), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Rules r = MakeRules();
    World g;
    ASSERT_TRUE(BuildWorld(g, r, BuiltinLevel(0)).ok());
    const level::Result<> built = LoadMap(g, r, c.map);
    EXPECT_EQ(built.ok(), c.sprites > 0) << built.reason();
    if (c.sprites > 0) {
      EXPECT_EQ(g.lastSprite + 1, c.sprites);
      EXPECT_TRUE(g.sprites[0].alive);
      EXPECT_EQ(g.sprites[0].def, kPlayer);
    } else {
      EXPECT_NE(built.reason().find("at most 32767"), std::string::npos) << built.reason();
      EXPECT_EQ(g.lastSprite, 4);  // level 0 as it was
      EXPECT_EQ(g.mapMaxCol, 25);
    }
  }
}

TEST(World, BuiltinLevelsHaveTheirSizes) {
  const struct {
    int n, width, height;
  } kSizes[] = {{0, 26, 11}, {1, 101, 16}, {2, 51, 101}, {3, 101, 31}, {4, 29, 17}};
  for (const auto& level : kSizes) {
    Rules r = MakeRules();
    World g;
    ASSERT_TRUE(BuildWorld(g, r, BuiltinLevel(level.n)).ok()) << level.n;
    EXPECT_EQ(g.mapMaxCol + 1, level.width) << level.n;
    EXPECT_EQ(g.mapMaxRow + 1, level.height) << level.n;
  }
  EXPECT_EQ(BuiltinLevel(0).size(), 80u);
}

}  // namespace
}  // namespace game::testing
