// Definitions of tiles and sprite types, and the world a level string builds.
#include <array>
#include <cstddef>
#include <utility>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "level/level_string.h"

namespace game {

void DefineTiles(State& g) {
  for (int v = 0; v <= 5; ++v) g.TileDefs[v].picture = static_cast<std::uint8_t>(v);
  for (int v = 1; v <= 4; ++v) g.TileDefs[v].flags = kSolid;
  g.TileDefs[2].flags = kSolid | kSpringy;
}

namespace {

// collides, gravity, touchFlags, behaviour, hasChild, pictures (left walk, left still, right walk,
// right still), speed, health, width, height
constexpr std::array<SpriteDef, kSpriteTypes> kSpriteDefs = {{
    {1, 1, 1, kNone, 0, 0, 1, 2, 3, 4.0f, 1, 1.0f, 1.0f},               // player
    {1, 0, 1, kShooter, 1, 4, 4, 4, 4, 0.0f, kUnhurtable, 1.0f, 1.0f},  // hydrant
    {0, 0, 2, kNone, 0, 5, 5, 5, 5, 3.0f, 1, 0.25f, 0.25f},             // drop
    {1, 1, 9, kChaser, 0, 6, 7, 8, 9, 3.0f, 1, 1.0f, 0.96f},            // smart gremlin
    {1, 1, 9, kPatroller, 0, 6, 7, 8, 9, 2.5f, 1, 1.0f, 0.98f},         // dumb gremlin
    {1, 0, 1, kExtraLife, 0, 10, 10, 10, 10, 0.0f, 1, 1.0f, 1.0f},      // extra life
}};

}  // namespace

void DefineSprites(State& g) {
  for (int def = 0; def < kSpriteTypes; ++def) g.SpriteDefs[def] = kSpriteDefs[def];
}

void DefineLevels(State& g) {
  for (int n = 0; n < kBuiltinLevels; ++n) g.Levels[n] = BuiltinLevel(n);
  g.finalLevel = BuiltinLevel(kVictoryPassage);
}

namespace {

// CreateSprite with the search for a free slot starting at `from`, for
// callers that know every slot below it is taken: a load then stays linear in
// the number of sprites.
void CreateSpriteFrom(State& g, int from, int defID, float x, float y) {
  if (defID < 0 || defID >= kSpriteTypes) return;
  const SpriteDef& def = g.SpriteDefs[defID];
  int slot = from;
  while (slot <= g.lastSprite && g.Sprites[slot].alive) ++slot;
  if (slot > g.lastSprite) {
    ++g.lastSprite;
    if (g.Sprites.size() <= static_cast<std::size_t>(slot)) g.Sprites.resize(static_cast<std::size_t>(slot) + 1);
  }
  Sprite& s = g.Sprites[slot];
  s = Sprite{};
  s.collides = def.collides;
  s.gravity = def.gravity;
  s.alive = true;
  s.x = x;
  s.y = y;
  s.width = def.width;
  s.height = def.height;
  s.def = static_cast<std::uint8_t>(defID);
  s.health = def.health;
  if (def.hasChild == 1) {
    CreateSpriteFrom(g, slot + 1, defID + 1, x, y);  // slots up to this one are taken
    g.Sprites[slot].child = static_cast<std::int16_t>(slot + 1);  // the table may have grown
  }
}

}  // namespace

std::size_t CountSprites(const std::vector<level::Record>& records) {
  std::size_t count = 1;
  for (const level::Record& r : records)
    if (r.def < kSpriteTypes) count += 1u + (kSpriteDefs[r.def].hasChild == 1 ? 1u : 0u);
  return count;
}

void CreateSprite(State& g, int defID, float x, float y) { CreateSpriteFrom(g, 0, defID, x, y); }

level::Result<> LoadMap(State& g, std::string_view map) {
  level::Result<level::Decoded> result = level::Decode(map, level::Reader::Game);
  if (!result.ok()) return level::Fail(result.reason());
  level::Decoded& decoded = result.value();
  // lastSprite is 16 bits: more sprites would wrap it into a corrupt world.
  if (const std::size_t count = CountSprites(decoded.records); count > kMaxSprites)
    return level::Fail("the level makes " + std::to_string(count) +
                       " sprites (the player, its records and one drop per hydrant); the game holds at most " +
                       std::to_string(kMaxSprites));
  g.mapMaxCol = static_cast<std::int16_t>(decoded.width - 1);
  g.mapMaxRow = static_cast<std::int16_t>(decoded.height - 1);
  g.MapCells = std::move(decoded.cells);
  g.lastSprite = -1;
  CreateSprite(g, kPlayer, 3, 3);
  // Every sprite made so far is alive, so the first free slot is the next one.
  for (const level::Record& r : decoded.records) CreateSpriteFrom(g, g.lastSprite + 1, r.def, r.x, r.y);
  return level::Done{};
}

level::Result<> BuildWorld(State& g, std::string_view map) {
  DefineTiles(g);
  DefineSprites(g);
  return LoadMap(g, map);
}

}  // namespace game
