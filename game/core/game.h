// The game's routines. Each works on the world and reads the rules; none
// reads a clock or a key itself: the frame's reading and key poll are in the
// world's loop and in the frame's input (frame.h).
//
// The core in a few lines: the rules, a world on built-in level 1, and a
// hundred frames on a clock of one's own, 25 a second, Right held.
//
//   const game::Rules rules = game::MakeRules();
//   game::World world = game::NewWorld(rules, 1);
//   for (int k = 0; k < 100; ++k) {
//     const game::FrameInput in{static_cast<float>(1000 + k * 0.04), {.right = true}, {}};
//     const game::FrameResult result = game::RunFrame(world, rules, in);
//     // result.pauseMs: the pause before the next frame; world.Player().x: where he is.
//   }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "game/core/frame.h"
#include "game/core/world.h"
#include "level/level_string.h"

namespace game {

// world.cpp: definitions and the world.
void DefineTiles(Rules& r);
void DefineSprites(Rules& r);
void DefineLevels(Rules& r);
// The definitions and the built-in levels.
Rules MakeRules();
void CreateSprite(World& w, const Rules& r, int defID, float x, float y);
// The sprites a level's records make: the player, one for each record of a
// defined type and the child a type such as the hydrant brings. It reads the
// fixed definitions, so it needs no rules.
std::size_t CountSprites(const std::vector<level::Record>& records);
// Replaces the world by the level that map encodes. A string that cannot be
// decoded, or whose sprites would not fit the 16-bit sprite counter, changes
// nothing and says why.
level::Result<> LoadMap(World& w, const Rules& r, std::string_view map);
// Replaces the world by a level already decoded and found playable, the
// player on the given start cell.
void PlaceLevel(World& w, const Rules& r, const level::Decoded& decoded, float startCol = kStartCol,
                float startRow = kStartRow);
// The world a level string gives with fresh rules: the definitions, then
// LoadMap.
level::Result<> BuildWorld(World& w, Rules& r, std::string_view map);
// Adds a level to the levels the game was given and says its index; a text
// that LoadMap would refuse is not added, and the reason says why.
level::Result<int> AddCustomLevel(Rules& r, std::string_view text);
// Gives level `custom` again under a new index, decoded once for both.
int ShareCustomLevel(Rules& r, int custom);

// loop.cpp: start-up.
// The world at start-up, on built-in level `level` (kVictoryPassage goes on
// to the victory level), or on custom level `custom` as level 1.
World NewWorld(const Rules& r, int level, int custom = kNoCustomLevel);
// The world at level `number` of `source`, with the lives of a new game.
World NewWorld(const Rules& r, LevelSource source, int number);
void Initialise(World& w, const Rules& r);

// movement.cpp: keys, movement and camera.
void Keyboard(World& w, const Rules& r, Keys keys);
void DoMovement(World& w, float factor);

// physics.cpp: contacts, gravity and blocking.
void DoPhysics(World& w, const Rules& r, float factor);
// Which sprites each sprite is tested against: those filed near it by cell,
// or every one. Both give the same contacts in the same order; the game's
// DoPhysics files them, by cell once there are enough sprites for it to pay.
enum class SpritePairs : std::uint8_t { kNearby, kEvery };
void DoPhysics(World& w, const Rules& r, float factor, SpritePairs pairs);
void FindSpriteCollisions(World& w, const Rules& r, int spriteID);
void CheckTileContact(World& w, const Rules& r, Sprite& s, int col, int row);
void CheckSpriteContact(World& w, const Rules& r, Sprite& s, Sprite& o);
void HurtSprite(World& w, Sprite& s);

// behaviour.cpp: shooters, chasers and patrollers.
void AI(World& w, const Rules& r);

// progression.cpp: deaths, lives and levels.
void WinLossCheck(World& w, const Rules& r);
void Lose(World& w);
void Win(World& w, const Rules& r);
void Reset(World& w, const Rules& r, bool nextLevel);
void FinalWin(World& w);
void DoChecks(World& w, const Rules& r);
void DeathSequence(World& w, const Rules& r, int spriteID);
// The level after the last of the world's source: 4 for the built-in set and
// a custom level, N + 1 for a folder of N levels. Reaching it is the victory.
std::int16_t VictoryPassage(const World& w, const Rules& r);
// How long the level's current try has lasted, seconds of the game's clock.
inline double LevelTime(const World& w) { return double(w.loop.now) - double(w.levelStart); }
// The levels of a source a game can start on: first and last.
int FirstLevel(LevelSource source);
int LastLevel(const Rules& r, LevelSource source);
// Whether the source names levels the rules hold.
bool HasSource(const Rules& r, LevelSource source);

// The game menu. Infinite Lives cannot be undone. Load Level plays custom
// level `custom` (already added to the rules) as level 1.
void InfiniteLivesCommand(World& w);
void LoadLevelCommand(World& w, const Rules& r, int custom);
// New Game: the game as at program start, on the welcome level with 2 lives;
// only Infinite Lives and the frame loop carry over.
void NewGameCommand(World& w, const Rules& r);
// Restart Level: the current level from its beginning for one life, at once.
// The last life is lost as falling out loses it, so Game Over follows. Does
// nothing while the player is dying, walking out, or past the last level.
void RestartLevelCommand(World& w, const Rules& r);
// Continue, a level chosen from those reached, a level folder: level
// `number` of `source` from its beginning with the lives of a new game; only
// Infinite Lives and the frame loop carry over. A source the rules do not
// hold changes nothing; a number outside the source's levels is taken as
// the nearest one it has.
void StartLevelCommand(World& w, const Rules& r, LevelSource source, int number);

}  // namespace game
