// The game as two values: the Rules, which no frame changes (the
// definitions and the levels), and the World, everything a frame
// changes. A World is a plain value: a copy of it is a snapshot of the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/assists.h"
#include "game/core/events.h"
#include "game/core/tuning.h"
#include "level/level_string.h"

namespace game {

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

inline constexpr int kNoCustomLevel = -1;

// A start chosen for the level a game begins on (a play-test from a cell):
// that level is built, and rebuilt at every restart, with the player on
// this cell; every other level starts him at kStartCol, kStartRow.
struct ChosenStart {
  std::int16_t level = 0;             // currentLevel while it plays
  int customLevel = kNoCustomLevel;   // and its customLevel
  float col = kStartCol;
  float row = kStartRow;
};

struct Rules {
  std::array<TileDef, kTileValues> tileDefs{};
  std::array<SpriteDef, kSpriteTypes> spriteDefs{};
  // The levels, decoded once: built-in levels 0 to 3, then the victory level.
  std::array<level::Decoded, kBuiltinLevels + 1> builtinLevels{};
  // Each level the game was given to play, in the order given; a world
  // plays one of them by its index. A level given twice may share its
  // decoded cells: they never change once decoded.
  std::vector<std::shared_ptr<const level::Decoded>> customLevels;
  std::vector<std::string> customTexts;  // each one's level string as given, for replays
  // Each level folder the game was given: the indices in customLevels of
  // its levels, in name order, played as levels 1, 2, ...
  std::vector<std::vector<int>> folders;
  std::optional<ChosenStart> chosenStart;

  const SpriteDef& DefOf(const Sprite& s) const { return spriteDefs[s.def]; }
};

inline constexpr int kNoFolder = -1;
// The most levels a folder gives; the rest of its files are left out.
inline constexpr int kMostFolderLevels = 99;

// Where a game's levels come from: the built-in set (levels 0 to 3), one
// custom level played as levels 1 to 3, or a folder's levels 1 to N.
struct LevelSource {
  int custom = kNoCustomLevel;  // index into Rules::customLevels
  int folder = kNoFolder;       // index into Rules::folders; wins over custom
};

// What the message pane holds. Drawing a frame on level 0 prints the welcome
// into it, where it stays until something else replaces it.
enum class Pane : std::uint8_t { kCleared, kWelcome, kGameOver, kVictory };

// The frame loop's own variables: they carry over a New Game.
struct FrameLoop {
  std::int64_t frame = 0;    // frames run so far
  float now = 0;             // the clock reading of the frame running
  float lastReading = 0;     // the reading the next step is measured from
  float factor = 0;          // the step the next frame's physics and movement receive
  int pauseMs = kFirstPauseMs;
  int frameCount = 0;
  double lastSecond = 0;     // a whole clock second; double so that any clock reading fits
  FrameEvents events;        // what happened in the current frame, for the sounds
  Pane paneBefore = Pane::kCleared;  // the pane as the current frame found it
  std::uint32_t levelsPlaced = 0;    // a new value: a level was (re)started, an attempt begins
};

// Frames counted for a forgiving jump, up to kGraceSpent: since the player
// last stood on a floor (kGraceSpent once a jump has used it), and since the
// jump key was last polled without making a jump.
inline constexpr std::uint8_t kGraceSpent = 255;
struct JumpGrace {
  std::uint8_t offFloor = kGraceSpent;
  std::uint8_t sinceUp = kGraceSpent;
};

struct World {
  // The cells row by row, (mapMaxCol + 1) cells a row.
  std::vector<std::uint8_t> mapCells;
  std::int16_t mapMaxCol = 0;
  std::int16_t mapMaxRow = 0;
  std::vector<Sprite> sprites;  // grows, never shrinks; slots above lastSprite are free
  std::int16_t lastSprite = -1;

  // Progression.
  int customLevel = kNoCustomLevel;  // index into Rules::customLevels
  int folder = kNoFolder;            // index into Rules::folders; it picks customLevel for each level
  std::int16_t currentLevel = 0;
  std::int16_t lives = 0;
  bool infiniteLives = false;
  bool frozen = false;
  bool gameOverShown = false;
  bool congratulationsShown = false;
  int levelsFinished = 0;  // Reset calls that moved on to a higher level
  Pane pane = Pane::kCleared;
  // The game's time: the clock reading the level's current try began at,
  // and how long the last level finished took, seconds.
  float levelStart = 0;
  float finishedIn = 0;

  Assists assists;  // carried over every level, a new game too
  JumpGrace grace;  // counted only while the assists forgive jumps

  // Camera, tiles.
  float cameraX = 0;
  float cameraY = 0;
  float cameraTargetX = 0;
  float cameraTargetY = 0;

  FrameLoop loop;

  std::uint8_t Cell(int col, int row) const {
    return mapCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(mapMaxCol + 1) +
                    static_cast<std::size_t>(col)];
  }
  Sprite& Player() { return sprites[0]; }
  const Sprite& Player() const { return sprites[0]; }
  LevelSource Source() const {
    return folder != kNoFolder ? LevelSource{kNoCustomLevel, folder} : LevelSource{customLevel, kNoFolder};
  }
};

}  // namespace game
