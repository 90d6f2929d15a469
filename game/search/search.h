// Searches over the keys a player can press, playing the game's own core
// frame by frame on a virtual clock: a key script that finishes a level, and
// the places where a player is stuck for good.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/headless.h"
#include "game/core/key_script.h"
#include "game/core/world.h"

namespace game {

// Where a search starts: as lxt run starts with the same options.
struct SearchStart {
  int builtin = 0;
  std::string customLevel;  // when not empty, the level text, loaded as the command line does
  double clock = 1000;
  double step = 0.04;
  KeyScript after;  // played first: the search starts where it ends
};

// The game after its start-up and start.after, playing `script` and then
// the keys held.
struct StartedGame {
  explicit StartedGame(const SearchStart& start, KeyScript then = {});
  // One frame and its pause.
  void Step();
  // The keys of the frames after the script.
  void Hold(Keys keys) { script.Hold(keys); }

  Rules rules;
  World g;
  VirtualClock clock;
  ScriptPlayer script;
  int finishedBefore = 0;  // levels finished by start.after
};

// The game at one frame, to go back to: the world and its clock.
struct Snapshot {
  World world;
  double clock = 0;
};
// Copies into `out`, reusing its room.
void SaveSnapshot(const StartedGame& game, Snapshot& out);
void RestoreSnapshot(const Snapshot& s, StartedGame& game);

// What a key script does when played for as many frames as it takes.
struct Replay {
  std::int64_t frames = 0;
  bool finished = false;  // a level finished by the last frame, after start.after
  bool lifeLost = false;  // at any frame on the way
};
Replay ReplayScript(const SearchStart& start, const KeyScript& script);

struct SolveResult {
  bool found = false;
  std::string script;  // key entries only
  std::int64_t frames = 0;
  std::int64_t states = 0;  // states reached by a choice of keys
  double seconds = 0;
};

// Best-first over key choices held for a few frames, towards the exit.
// With keepLives no life may be lost. The script found has been replayed.
SolveResult Solve(const SearchStart& start, double budgetSeconds, bool keepLives);

struct Trap {
  int col = 0;
  int row = 0;
  std::int64_t frames = 0;
  std::string script;  // reaches the trap from the start
};

struct TrapsResult {
  std::vector<Trap> traps;
  std::int64_t states = 0;
  double seconds = 0;
  bool covered = false;  // every state reached was explored within the budget
};

// States the keys reach in which the player is alive, not frozen, and no key
// script within `horizon` frames finishes the level or ends his life.
TrapsResult FindTraps(const SearchStart& start, double budgetSeconds, int horizon);

}  // namespace game
