// The game's state: definitions, level strings, the world, the progression
// flags and the frame loop's own variables. One plain struct, owned by the
// window (or lxt) for the program's lifetime; the routines of game.h work on
// it directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/events.h"

namespace game {

class Platform;

inline constexpr int kTileValues = 8;
inline constexpr int kSpriteTypes = 6;
inline constexpr int kBuiltinLevels = 4;
inline constexpr std::size_t kMaxSprites = INT16_MAX;  // lastSprite is signed 16-bit

// Tile flag bits.
inline constexpr std::uint8_t kSolid = 1;
inline constexpr std::uint8_t kSpringy = 4;

// Contact bits of a sprite.
inline constexpr std::uint8_t kContactLeft = 1;
inline constexpr std::uint8_t kContactRight = 2;
inline constexpr std::uint8_t kContactAbove = 4;
inline constexpr std::uint8_t kContactBelow = 8;

// touchFlags bits: what touching a sprite of a type does to the toucher.
inline constexpr std::uint8_t kTouchBlocks = 1;
inline constexpr std::uint8_t kTouchHurtsAny = 2;
inline constexpr std::uint8_t kTouchHurtsPlayer = 8;

enum Behaviour : std::uint8_t { kNone = 0, kShooter = 1, kChaser = 2, kPatroller = 3, kExtraLife = 4 };

// Sprite type ids.
enum SpriteType : std::uint8_t { kPlayer = 0, kHydrant = 1, kDrop = 2, kSmartGremlin = 3, kDumbGremlin = 4, kLife = 5 };

// Death stages.
enum DeathStage : std::uint8_t { kNormal = 0, kKilled = 1, kStunned = 2, kFallingAway = 3 };

inline constexpr std::uint8_t kUnhurtable = 255;
inline constexpr std::int16_t kVictoryPassage = 4;
inline constexpr std::int16_t kVictoryLevel = 5;

struct TileDef {
  std::uint8_t picture = 0;
  std::uint8_t flags = 0;
};

struct SpriteDef {
  std::uint8_t collides = 0;
  std::uint8_t gravity = 0;
  std::uint8_t touchFlags = 0;
  std::uint8_t behaviour = 0;
  std::uint8_t hasChild = 0;
  std::uint8_t picLeftWalk = 0;
  std::uint8_t picLeftStill = 0;
  std::uint8_t picRightWalk = 0;
  std::uint8_t picRightStill = 0;
  float speed = 0;
  std::uint8_t health = 0;
  float width = 0;
  float height = 0;
};

struct Sprite {
  std::uint8_t collides = 0;
  std::uint8_t gravity = 0;
  bool alive = false;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float vx = 0;
  float vy = 0;
  float hurtUntil = 0;
  float deathTime = 0;
  std::uint8_t deathStage = kNormal;
  std::uint8_t def = 0;
  std::uint8_t facingRight = 0;
  std::uint8_t health = 0;
  std::uint8_t contacts = 0;
  float nextShot = 0;
  std::int16_t child = -1;
};

struct State {
  // Definitions and level strings, written once by Initialise.
  std::array<TileDef, kTileValues> TileDefs{};
  std::array<SpriteDef, kSpriteTypes> SpriteDefs{};
  std::array<std::string, kBuiltinLevels> Levels{};
  std::string finalLevel;

  // The world: MapCells row by row, (mapMaxCol + 1) cells a row.
  std::vector<std::uint8_t> MapCells;
  std::int16_t mapMaxCol = 0;
  std::int16_t mapMaxRow = 0;
  std::vector<Sprite> Sprites;  // grows, never shrinks; slots above lastSprite are free
  std::int16_t lastSprite = -1;

  // Progression.
  std::string customLevel;
  std::int16_t currentLevel = 0;
  std::int16_t lives = 0;
  bool infiniteLives = false;
  bool frozen = false;
  bool gameOverShown = false;
  bool congratulationsShown = false;
  int levelsFinished = 0;  // Reset calls that moved on to a higher level

  // Camera, tiles.
  float cameraX = 0;
  float cameraY = 0;
  float cameraTargetX = 0;
  float cameraTargetY = 0;

  // The frame loop.
  bool running = false;
  float factor = 0;       // the step the next frame's physics and movement receive
  float lastReading = 0;  // the clock at the previous measuring point
  int pauseMs = 0;
  int frameCount = 0;
  double lastSecond = 0;  // a whole clock second; double so that any clock reading fits
  FrameEvents events;     // what happened in the current frame, for the sounds

  Platform* platform = nullptr;  // clock, keys, events, pause and drawing

  std::uint8_t Cell(int col, int row) const {
    return MapCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(mapMaxCol + 1) +
                    static_cast<std::size_t>(col)];
  }
  Sprite& Player() { return Sprites[0]; }
  const SpriteDef& DefOf(const Sprite& s) const { return SpriteDefs[s.def]; }
};

}  // namespace game
