// The game without a window, as lxt, the tests and the searches play it: a
// virtual clock and the keys of a key script.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/frame.h"
#include "game/core/key_script.h"
#include "game/core/numbers.h"

namespace game {

// Seconds t that start at a given reading and grow by `step` in each frame's
// pause (t = t + step, in double) and at no other time. A frame reads it once.
struct VirtualClock {
  double t = 0;
  double step = 0;

  float Reading() const { return Single(t); }
  void Pause() { t += step; }
};

// A key script as the frames poll it: frame k gets the keys of the entry
// that k reaches, and the keys held once the script has ended. Any frame
// can be asked in any order, so a world put back to an earlier frame polls
// as it did.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(KeyScript script = {});

  Keys KeysAt(std::int64_t frame);
  // Keys for the frames after the script: a search holds its choice before
  // each frame it runs.
  void Hold(Keys keys) { held_ = keys; }
  // The menu entries that run in frame k.
  std::span<const ScriptCommand> MenuAt(std::int64_t frame) const;
  const KeyScript& script() const { return script_; }

 private:
  KeyScript script_;
  std::size_t run_ = 0;         // the run that KeysAt found last
  std::int64_t runStart_ = 0;   // its first frame
  Keys held_;
};

// One frame of `w` on the virtual clock with the script's keys and the given
// menu commands, then the frame's pause.
FrameResult RunScriptedFrame(World& w, const Rules& r, VirtualClock& clock, ScriptPlayer& script,
                             std::span<const MenuCommand> menu = {});

}  // namespace game
