// Definitions of tiles and sprite types, and the world a level string builds.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "level/level_string.h"
#include "level/tile_pictures.h"

namespace game {

static_assert(level::kTilePictures.size() == std::size_t{kTileValues});

void DefineTiles(Rules& r) {
  for (int v = 0; v < kTileValues; ++v) r.tileDefs[v].picture = level::kTilePictures[v];
  for (int v = 1; v <= 4; ++v) r.tileDefs[v].flags = kSolid;
  r.tileDefs[2].flags = kSolid | kSpringy;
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

void DefineSprites(Rules& r) {
  for (int def = 0; def < kSpriteTypes; ++def) r.spriteDefs[def] = kSpriteDefs[def];
}

void DefineLevels(Rules& r) {
  // Built in and checked by the tests: they decode.
  for (int n = 0; n <= kVictoryPassage; ++n)
    r.builtinLevels[static_cast<std::size_t>(n)] = level::Decode(BuiltinLevel(n), level::Reader::Game).value();
}

Rules MakeRules() {
  Rules r;
  DefineTiles(r);
  DefineSprites(r);
  DefineLevels(r);
  return r;
}

namespace {

// CreateSprite with the search for a free slot starting at `from`, for
// callers that know every slot below it is taken: a load then stays linear in
// the number of sprites.
void CreateSpriteFrom(World& w, const Rules& r, int from, int defID, float x, float y) {
  if (defID < 0 || defID >= kSpriteTypes) return;
  const SpriteDef& def = r.spriteDefs[defID];
  int slot = from;
  while (slot <= w.lastSprite && w.sprites[slot].alive) ++slot;
  if (slot > w.lastSprite) {
    ++w.lastSprite;
    if (w.sprites.size() <= static_cast<std::size_t>(slot)) w.sprites.resize(static_cast<std::size_t>(slot) + 1);
  }
  Sprite& s = w.sprites[slot];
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
    CreateSpriteFrom(w, r, slot + 1, defID + 1, x, y);  // slots up to this one are taken
    w.sprites[slot].child = static_cast<std::int16_t>(slot + 1);  // the table may have grown
  }
}

}  // namespace

std::size_t CountSprites(const std::vector<level::Record>& records) {
  std::size_t count = 1;
  for (const level::Record& rec : records)
    if (rec.def < kSpriteTypes) count += 1u + (kSpriteDefs[rec.def].hasChild == 1 ? 1u : 0u);
  return count;
}

void CreateSprite(World& w, const Rules& r, int defID, float x, float y) { CreateSpriteFrom(w, r, 0, defID, x, y); }

namespace {

// Why a decoded level cannot be played, or nothing: its sprites must fit the
// 16-bit sprite counter, or it would wrap into a corrupt world.
level::Result<> CheckPlayable(const level::Decoded& decoded) {
  if (const std::size_t count = CountSprites(decoded.records); count > kMaxSprites)
    return level::Fail("the level makes " + std::to_string(count) +
                       " sprites (the player, its records and one drop per hydrant); the game holds at most " +
                       std::to_string(kMaxSprites),
                       level::Problem::kTooManyThings);
  return level::Done{};
}

}  // namespace

void PlaceLevel(World& w, const Rules& r, const level::Decoded& decoded, float startCol, float startRow) {
  w.mapMaxCol = static_cast<std::int16_t>(decoded.width - 1);
  w.mapMaxRow = static_cast<std::int16_t>(decoded.height - 1);
  w.mapCells = decoded.cells;
  w.lastSprite = -1;
  w.grace = {};
  ++w.loop.levelsPlaced;
  CreateSprite(w, r, kPlayer, startCol, startRow);
  // Every sprite made so far is alive, so the first free slot is the next one.
  for (const level::Record& rec : decoded.records) CreateSpriteFrom(w, r, w.lastSprite + 1, rec.def, rec.x, rec.y);
}

level::Result<> LoadMap(World& w, const Rules& r, std::string_view map) {
  level::Result<level::Decoded> decoded = level::Decode(map, level::Reader::Game);
  if (!decoded.ok()) return decoded.failure();
  if (level::Result<> playable = CheckPlayable(decoded.value()); !playable.ok()) return playable;
  PlaceLevel(w, r, decoded.value());
  return level::Done{};
}

level::Result<> BuildWorld(World& w, Rules& r, std::string_view map) {
  r = MakeRules();
  return LoadMap(w, r, map);
}

level::Result<int> AddCustomLevel(Rules& r, std::string_view text) {
  level::Result<level::Decoded> decoded = level::Decode(text, level::Reader::Game);
  if (!decoded.ok()) return decoded.failure();
  if (level::Result<> playable = CheckPlayable(decoded.value()); !playable.ok()) return playable.failure();
  r.customLevels.push_back(std::make_shared<const level::Decoded>(std::move(decoded.value())));
  r.customTexts.emplace_back(text);
  return static_cast<int>(r.customLevels.size() - 1);
}

int ShareCustomLevel(Rules& r, int custom) {
  const auto given = static_cast<std::size_t>(custom);
  r.customLevels.push_back(r.customLevels[given]);
  r.customTexts.push_back(r.customTexts[given]);
  return static_cast<int>(r.customLevels.size() - 1);
}

}  // namespace game
