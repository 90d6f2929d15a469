// What the solver and the trap finder share: the key choices, stepping the
// game through one choice, the distance to the exit, the keys that merge
// states, and paths of choices written as key scripts.
#pragma once

#include <array>
#include <chrono>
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

enum class Outcome { kGoing, kFinished, kLifeLost, kGameOver };

// Holds `keys` for up to `frames` frames; stops after the frame in which the
// level is finished or the player's life ends. `ran` is the frames played.
Outcome Advance(StartedGame& game, Keys keys, int frames, int& ran);

// Cells to the exit's columns through cells that are not solid, ignoring
// gravity: the search's measure of progress.
class ExitDistance {
 public:
  ExitDistance(const World& g, const Rules& rules);
  // Cells from the player's to the exit; kNoWay where none leads there.
  double At(const Sprite& player) const;
  static constexpr double kNoWay = 1e9;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<int> cells_;
};

// The player as far as it matters for merging states: his place to a quarter
// of a cell, his vertical speed, footing, lives and health. With hazards, the
// gremlins and drops near him too.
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

// The key script of the path that ends at `node`.
std::string ScriptOf(const std::vector<PathStep>& steps, std::int32_t node);

class Budget {
 public:
  explicit Budget(double seconds) : seconds_(seconds), start_(std::chrono::steady_clock::now()) {}
  double Spent() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  bool Over() const { return Spent() >= seconds_; }

 private:
  double seconds_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace game::search
