// Searches over the keys a player can press, playing the game's own core
// frame by frame on a virtual clock: a key script that finishes a
// level, and the places where a player is stuck for good.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/headless.h"
#include "game/core/key_script.h"
#include "game/core/world.h"
#include "game/search/footprint.h"

namespace game {

// Where a search starts: as lxt run starts with the same options.
struct SearchStart {
  int builtin = 0;
  std::string customLevel;  // when not empty, the level text, loaded as the command line does
  double clock = 1000;
  double step = 0.04;
  KeyScript after;  // played first: the search starts where it ends
  Assists assists;  // the world's from the start
  search::Footprint* footprint = nullptr;  // where the games started so note the cells their frames come near
};

// What bounds a search, whatever the level. Seconds are for people; tests
// bound the states explored, which a slower machine does not change.
struct SearchLimits {
  double seconds = 60;
  std::int64_t states = 0;  // states explored; 0 for no bound
  std::size_t memoryBytes = std::size_t{512} << 20;  // what the search may hold
  const std::atomic<bool>* cancel = nullptr;  // set from elsewhere to stop the search
  int threads = 1;
};

// Why a search stopped before it had covered every state it reached.
enum class StopReason : std::uint8_t { kNone, kTime, kStates, kMemory, kCancelled };

// The game after its start-up and start.after, playing `script` and then
// the keys held. When `stop` says so while start.after plays, the game stays
// where it got to and `ready` is false.
struct StartedGame {
  explicit StartedGame(const SearchStart& start, KeyScript then = {}, const std::function<bool()>& stop = {});
  // One frame and its pause.
  void Step();
  // The keys of the frames after the script.
  void Hold(Keys keys) { script.Hold(keys); }

  Rules rules;
  World g;
  VirtualClock clock;
  ScriptPlayer script;
  int finishedBefore = 0;  // levels finished by start.after
  bool ready = true;
  search::FootprintRecorder footprint;
};

// The game at one frame, to go back to: the world and its clock.
struct Snapshot {
  World world;
  double clock = 0;
};
// Copies into `out`, reusing its room.
void SaveSnapshot(const StartedGame& game, Snapshot& out);
// Onto any game started the same way: each thread of a search has its own.
void RestoreSnapshot(const Snapshot& s, StartedGame& game);

// What a key script does when played for as many frames as it takes.
struct Replay {
  std::int64_t frames = 0;
  bool finished = false;  // a level finished by the last frame, after start.after
  bool lifeLost = false;  // at any frame on the way
};
// `stop`, asked between frames, cuts the replay short: then nothing is finished.
Replay ReplayScript(const SearchStart& start, const KeyScript& script, const std::function<bool()>& stop = {});

struct SolveResult {
  bool found = false;
  std::string script;  // key entries only
  std::int64_t frames = 0;
  std::int64_t states = 0;  // states reached by a choice of keys
  double seconds = 0;
  bool exhausted = false;  // every state reached was explored, none finishing
  StopReason stopped = StopReason::kNone;
  bool stalled = false;  // the game does not advance at this clock and step
};

// Best-first over key choices held for a few frames, towards the exit.
// With keepLives no life may be lost. The script found has been replayed.
SolveResult Solve(const SearchStart& start, const SearchLimits& limits, bool keepLives);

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
  bool covered = false;  // every state reached was explored, every trap decided
  StopReason stopped = StopReason::kNone;  // what cost the coverage
  bool stalled = false;
};

// Cells of a level, both corners included: the player's cells a search
// may explore, where leaving them counts as a way out.
struct CellBox {
  int col0 = 0;
  int row0 = 0;
  int col1 = -1;
  int row1 = -1;
  bool Holds(int col, int row) const { return col >= col0 && col <= col1 && row >= row0 && row <= row1; }
};

// Places the keys reach where the player is alive, not frozen, standing,
// falling or bouncing, and no key script within `horizon` frames finishes the
// level or ends his life: each place once, with the shortest script found.
// Within `box`, when given, a state whose player is outside it is not
// explored and counts as a way out.
TrapsResult FindTraps(const SearchStart& start, const SearchLimits& limits, int horizon, const CellBox* box = nullptr);

}  // namespace game
