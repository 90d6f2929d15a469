/*
 * Plays key scripts without a window. ScriptPlayer turns a frame number into held keys and that
 * frame's menu entries. RunScriptedFrame runs one frame on a VirtualClock, reading the clock
 * before the frame and advancing it after.
 */
#include "game/core/headless.h"

#include <algorithm>
#include <utility>

namespace game {

ScriptPlayer::ScriptPlayer(KeyScript script) : script_(std::move(script)) {}

Keys ScriptPlayer::KeysAt(std::int64_t frame) {
  const std::vector<KeyRun>& runs = script_.runs;
  // Asking for a frame before the cached run starts the walk again from the first run.
  if (frame < runStart_) {
    run_ = 0;
    runStart_ = 0;
  }
  // With runs R*3 and U*2, frame 4 passes R (frames 0 to 2) and stops in U, and frame 5 is past
  // both and gets the held keys.
  while (run_ < runs.size() && frame >= runStart_ + runs[run_].frames) {
    runStart_ += runs[run_].frames;
    ++run_;
  }
  return run_ < runs.size() ? runs[run_].keys : held_;
}

std::span<const ScriptCommand> ScriptPlayer::MenuAt(std::int64_t frame) const {
  const std::vector<ScriptCommand>& menu = script_.menu;  // in frame order
  // partition_point needs the entries in frame order, and the two bounds pick out exactly those
  // whose frame equals `frame`.
  const auto first = std::partition_point(menu.begin(), menu.end(), [&](const ScriptCommand& c) { return c.frame < frame; });
  const auto last = std::partition_point(first, menu.end(), [&](const ScriptCommand& c) { return c.frame <= frame; });
  // Pointer and count: the browser build's library has no span from two iterators.
  return {menu.data() + (first - menu.begin()), static_cast<std::size_t>(last - first)};
}

FrameResult RunScriptedFrame(World& w, const Rules& r, VirtualClock& clock, ScriptPlayer& script,
                             std::span<const MenuCommand> menu) {
  const FrameResult result = RunFrame(w, r, {clock.Reading(), script.KeysAt(w.loop.frame), menu});
  clock.Pause();
  return result;
}

}  // namespace game
