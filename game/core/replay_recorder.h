// Recording what the window plays as a replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/frame.h"
#include "game/core/replay.h"
#include "game/core/world.h"

namespace game {

// Each level placed (a start, a restart after a death, the next level, Load
// Level) begins an attempt; New Game begins a new run. Memory grows by
// amortised doubling only.
class ReplayRecorder {
 public:
  // A run from the world as it stands before its next frame.
  void Begin(const World& w);
  // After EndFrame: the frame's input and the world it left.
  void Record(const FrameInput& in, const World& after);
  // Carries on from the first `frames` frames of a replay being watched, w
  // being the world they led to: the run so far is the replay's. The
  // replay's levels and folders are the rules' first, as StartReplay makes them.
  void Adopt(const Replay& replay, std::size_t frames, const World& w);
  bool empty() const { return frames_.empty(); }
  // The attempt in progress, or the whole run since it began; `next` is the
  // reading of the frame that would follow. Levels and folders come from r.
  Replay LastAttempt(const Rules& r, float next) const;
  Replay WholeRun(const Rules& r, float next) const;
  // Bytes held, for the memory a long session takes.
  std::size_t Capacity() const;

 private:
  struct Attempt {
    std::size_t frame = 0;    // its first frame in frames_
    std::size_t command = 0;  // its first command in commands_
    ReplayStart start;        // custom, folder: indices into Rules
  };
  void BeginAttempt(const World& w);
  Replay From(const Attempt& a, const Rules& r, float next) const;

  std::vector<ReplayFrame> frames_;
  std::vector<ReplayCommand> commands_;  // level, source: indices into Rules
  std::vector<Attempt> attempts_;
  std::uint32_t placed_ = 0;
};

}  // namespace game
