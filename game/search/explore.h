// What the searches share: the key choices, stepping the game through one
// choice, the distance to the exit, the keys that merge states, paths of
// choices written as key scripts, and the limits.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/search/search.h"

namespace game::search {

// The choices tried from every state: right and left with or without a jump,
// a jump on the spot, and no key.
inline constexpr std::array<Keys, 6> kChoices = {
    Keys{false, false, true, false}, Keys{false, true, true, false}, Keys{false, false, false, false},
    Keys{true, false, false, false}, Keys{true, true, false, false}, Keys{false, true, false, false}};
inline constexpr std::uint8_t kNoKey = 2;

// A choice is held for about 0.16 s of game time.
int FramesPerChoice(double step);

// The best-first order: cells of distance to the exit that a second of play
// is worth.
inline constexpr double kTimeWeight = 0.25;
// The open list may hold half of a search's memory bound.
inline constexpr std::size_t kOpenShare = 2;
// The share of the time the exploration takes when questions about what it
// found (traps, the route, the jumps) follow.
inline constexpr double kExploringShare = 0.75;

// kHalted: the search was stopped before the choice was played out.
enum class Outcome : std::uint8_t { kGoing, kFinished, kLifeLost, kGameOver, kHalted };

struct Advanced {
  Outcome outcome = Outcome::kGoing;
  int ran = 0;             // frames played
  bool upRead = false;     // a frame began with the player on a floor, keys read: Up could jump
  bool stalled = false;    // the clock's reading never changed: nothing moved
};

class Stop;

// Holds `keys` for up to `frames` frames; stops after the frame in which the
// level is finished or the player's life ends, or before a frame when `stop`
// is halted.
Advanced Advance(StartedGame& game, Keys keys, int frames, const Stop& stop);

// The choice with Up added, or -1; a choice whose run never read Up on a
// floor ends exactly as the same choice without Up.
int WithUp(int choice);
// The other way: the choice without Up, or -1 for one without Up already.
int WithoutUp(int choice);

// Puts `game` where the snapshot was taken, whichever game took it.
void PutBack(const Snapshot& s, StartedGame& game);

// Cells to the exit's columns through cells that are not solid, ignoring
// gravity: the search's measure of progress.
class ExitDistance {
 public:
  // To the columns from `firstCol` on: by default those where the exit walk begins.
  ExitDistance(const World& g, const Rules& rules, int firstCol = -1);
  // Cells from the player's to the exit; kNoWay where none leads there.
  double At(const Sprite& player) const;
  // From cell (col, row) itself; kNoWay outside the level too.
  double AtCell(int col, int row) const;
  static constexpr double kNoWay = 1e9;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<int> cells_;
};

// Whether a way leads from the player to the level's last column, which the
// exit walk must reach: where none does, no search can finish the level, and
// none is run to say so.
bool ExitInReach(const World& g, const Rules& rules);

// The player as far as it matters for merging states: his place to a quarter
// of a cell, his vertical speed, footing, lives and health. With hazards, the
// gremlins and drops near him too. The frames a forgiving jump counts are
// left out as the place is rounded: every route is played through the core
// before it is kept, and with them in, the routes to choose from multiply
// past those the most forgiving route tries.
std::uint64_t PlayerKey(const World& g);
std::uint64_t KeyWithHazards(const World& g, const Rules& r);
std::uint64_t Mix(std::uint64_t h, std::int64_t v);

// One step of a path: the choice that led from the parent and its frames.
struct PathStep {
  std::int32_t parent = -1;
  std::uint8_t choice = kNoKey;
  std::int32_t frames = 0;
  std::int64_t total = 0;  // frames from the start to the end of this step
};

// The key script of the path that ends at `node`, and then one more step.
std::string ScriptOf(const std::vector<PathStep>& steps, std::int32_t node, const PathStep* then = nullptr);
// A choice held for some frames; the key script of such, in turn.
struct Held {
  std::uint8_t choice = kNoKey;
  std::int64_t frames = 0;
};
std::string ScriptOf(const std::vector<Held>& held);

// The keys of a choice held for `frames` frames, as a key script entry.
std::string ChoiceText(std::uint8_t choice, std::int64_t frames);

// The limits of one search as it runs: the first limit reached stops it and
// is kept as the reason.
class Stop {
 public:
  explicit Stop(const SearchLimits& limits);
  // Whether to stop now, `states` explored so far.
  bool Now(std::int64_t states);
  // Whether the cancel flag or the time says stop: cheap enough to ask
  // between frames, and safe to ask from several threads.
  bool Halted() const;
  // Whether holding `bytes` passes the memory bound; stops the search if so.
  bool Over(std::size_t bytes);
  bool stopped() const { return reason_ != StopReason::kNone; }
  StopReason reason() const { return reason_; }
  double Spent() const;
  const SearchLimits& limits() const { return limits_; }

 private:
  SearchLimits limits_;
  std::chrono::steady_clock::time_point start_;
  StopReason reason_ = StopReason::kNone;
};

// Bytes a container holds beyond itself.
template <typename T>
std::size_t HeldBytes(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}
std::size_t SnapshotBytes(const Snapshot& s);
// What one snapshot of this game takes.
std::size_t SnapshotBytes(const World& g);

}  // namespace game::search
