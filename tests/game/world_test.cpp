// The world a level string builds: slots, children, definitions, and loads
// that replace the world or change nothing.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "scenario.h"

namespace game::testing {
namespace {

struct Slot {
  int def;
  float x;
  float y;
  int child;  // -1 for a sprite without one
};

void ExpectSlots(const State& g, const std::vector<Slot>& want) {
  ASSERT_EQ(g.lastSprite + 1, static_cast<int>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Sprite& s = g.Sprites[i];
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
  State g;
  ASSERT_TRUE(BuildWorld(g, BuiltinLevel(0)));
  EXPECT_EQ(g.mapMaxCol, 25);
  EXPECT_EQ(g.mapMaxRow, 10);
  ExpectSlots(g, {{kPlayer, 3, 3, -1}, {kSmartGremlin, 3, 1, -1}, {kDumbGremlin, 10, 1, -1},
                  {kHydrant, 17, 0, 4}, {kDrop, 17, 0, -1}});
  // A new sprite faces left, still, unhurt, with its type's size and health.
  const Sprite& drop = g.Sprites[4];
  EXPECT_EQ(drop.facingRight, 0);
  EXPECT_EQ(drop.vx, 0);
  EXPECT_EQ(drop.contacts, 0);
  EXPECT_EQ(drop.hurtUntil, 0);
  EXPECT_EQ(drop.collides, 0);
  EXPECT_EQ(drop.width, 0.25f);
  EXPECT_EQ(g.Sprites[1].height, 0.96f);
  EXPECT_EQ(g.Sprites[2].height, 0.98f);
  EXPECT_EQ(g.Sprites[3].health, kUnhurtable);
  EXPECT_EQ(g.Cell(10, 5), 2);  // the spring
  EXPECT_EQ(g.TileDefs[2].flags, kSolid | kSpringy);
}

TEST(World, RecordsBecomeSpritesInStringOrder) {
  // Two hydrants on one cell, a lone drop, a second player-type sprite, and
  // type ids without a definition, which make nothing.
  State g;
  ASSERT_TRUE(BuildWorld(g, "004004P8 0010011 0010011 0020022 0020026 0030017 0000009 0020020"));
  ExpectSlots(g, {{kPlayer, 3, 3, -1}, {kHydrant, 1, 1, 2}, {kDrop, 1, 1, -1}, {kHydrant, 1, 1, 4},
                  {kDrop, 1, 1, -1}, {kDrop, 2, 2, -1}, {kPlayer, 2, 2, -1}});
}

TEST(World, ALoadReplacesTheWorldAndAStringThatCannotBeDecodedChangesNothing) {
  State g;
  ASSERT_TRUE(BuildWorld(g, BuiltinLevel(4)));
  const std::size_t storage = g.Sprites.size();
  ASSERT_TRUE(LoadMap(g, Map({"....", "....", "....", "....", "1111"}, {{kLife, 1, 3}})));
  EXPECT_EQ(g.lastSprite, 1);
  EXPECT_EQ(g.mapMaxCol, 3);
  EXPECT_EQ(g.Sprites.size(), storage);  // the table keeps its storage

  const State before = g;
  std::string reason;
  for (const char* broken : {"00400", "000004A1 ", "004004P8", "004004P8X"}) {
    EXPECT_FALSE(LoadMap(g, broken, &reason)) << broken;
    EXPECT_FALSE(reason.empty());
  }
  EXPECT_EQ(g.lastSprite, before.lastSprite);
  EXPECT_EQ(g.MapCells, before.MapCells);
  EXPECT_EQ(g.mapMaxCol, before.mapMaxCol);
}

TEST(World, BuiltinLevelsHaveTheirSizes) {
  const struct {
    int n, width, height;
  } kSizes[] = {{0, 26, 11}, {1, 101, 16}, {2, 51, 101}, {3, 101, 31}, {4, 29, 17}};
  for (const auto& level : kSizes) {
    State g;
    ASSERT_TRUE(BuildWorld(g, BuiltinLevel(level.n))) << level.n;
    EXPECT_EQ(g.mapMaxCol + 1, level.width) << level.n;
    EXPECT_EQ(g.mapMaxRow + 1, level.height) << level.n;
  }
  EXPECT_EQ(BuiltinLevel(0).size(), 80u);
}

}  // namespace
}  // namespace game::testing
