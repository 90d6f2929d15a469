// The game's routines. Each works on the state directly; those that need the
// clock, the keys or drawing ask state.platform, which the owner sets before
// the loop starts (LoadMap and BuildWorld need none).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/platform.h"
#include "game/core/state.h"
#include "level/level_string.h"
#include "level/result.h"

namespace game {

// world.cpp: definitions and the world.
void DefineTiles(State& g);
void DefineSprites(State& g);
void DefineLevels(State& g);
void CreateSprite(State& g, int defID, float x, float y);
// The sprites a level's records make: the player, one for each record of a
// defined type and the child a type such as the hydrant brings. It reads the
// fixed definitions, so it holds before DefineSprites has run.
std::size_t CountSprites(const std::vector<level::Record>& records);
// Replaces the world by the level that map encodes. A string that cannot be
// decoded, or whose sprites would not fit the 16-bit sprite counter, changes
// nothing and says why.
level::Result<> LoadMap(State& g, std::string_view map);
// The world a level string gives on a fresh state: the definitions, then
// LoadMap.
level::Result<> BuildWorld(State& g, std::string_view map);

// loop.cpp: start-up and the frame loop.
// Reads a level file (lines joined) and makes it the custom level, with
// currentLevel 1. A file that cannot be read or decoded changes nothing and
// says why.
level::Result<> LoadLevelFile(State& g, const std::string& path);
// The same for a file's text already read and joined.
level::Result<> LoadLevelText(State& g, std::string text);
void Initialise(State& g);
void StartGameLoop(State& g);  // steps 1 to 3: Initialise and the loop's variables
void RunFrame(State& g);       // one frame, steps 1 to 13
void GameLoop(State& g);       // StartGameLoop, then frames while running

// movement.cpp: keys, movement and camera.
void Keyboard(State& g);
void DoMovement(State& g, float factor);

// physics.cpp: contacts, gravity and blocking.
void DoPhysics(State& g, float factor);
// Which sprites each sprite is tested against: those filed near it by cell,
// or every one. Both give the same contacts in the same order; the game's
// DoPhysics files them once there are enough sprites for it to pay.
enum class SpritePairs : std::uint8_t { kNearby, kEvery };
void DoPhysics(State& g, float factor, SpritePairs pairs);
void FindSpriteCollisions(State& g, int spriteID);
void CheckTileContact(State& g, Sprite& s, int col, int row);
void CheckSpriteContact(State& g, Sprite& s, Sprite& o);
void HurtSprite(State& g, Sprite& s);

// behaviour.cpp: shooters, chasers and patrollers.
void AI(State& g);

// progression.cpp: deaths, lives and levels.
void WinLossCheck(State& g);
void Lose(State& g);
void Win(State& g);
void Reset(State& g, bool nextLevel);
void FinalWin(State& g);
void DoChecks(State& g);
void DeathSequence(State& g, int spriteID);

// The game menu. Infinite Lives cannot be undone. Load Level takes the file
// chooser's answer: an answer of at most one character is a cancel and does
// nothing (done); otherwise the file is loaded, or it says why not.
void InfiniteLivesCommand(State& g);
level::Result<> LoadLevelCommand(State& g, const std::string& chosenPath);
// New Game: the game as at program start, on the welcome level with 2 lives;
// only Infinite Lives and the frame loop's own variables carry over.
void NewGameCommand(State& g);
// Restart Level: the current level from its beginning for one life, at once.
// The last life is lost as falling out loses it, so Game Over follows. Does
// nothing while the player is dying, walking out, or past the last level.
void RestartLevelCommand(State& g);

}  // namespace game
