/*
 * Converts a frame's keys to and from the one-byte form a replay stores, and turns recorded frame
 * k back into the FrameInput the game ran: its clock reading, its unpacked keys and the menu
 * commands filed under that frame.
 */
#include "game/core/replay.h"

#include <algorithm>

namespace game {

std::uint8_t PackKeys(Keys keys) {
  return static_cast<std::uint8_t>((keys.left ? kKeyLeft : 0) | (keys.up ? kKeyUp : 0) |
                                   (keys.right ? kKeyRight : 0) | (keys.down ? kKeyDown : 0));
}

Keys UnpackKeys(std::uint8_t bits) {
  return {(bits & kKeyLeft) != 0, (bits & kKeyUp) != 0, (bits & kKeyRight) != 0, (bits & kKeyDown) != 0};
}

// Commands are kept in frame order, so partition_point finds the first one at or after frame k by
// binary search, and the loop copies the run equal to k; `menu` is cleared first, so a reused
// vector carries nothing over from an earlier frame.
FrameInput ReplayInput(const Replay& replay, std::size_t k, std::vector<MenuCommand>& menu) {
  menu.clear();
  const auto frame = static_cast<std::uint32_t>(k);
  const auto first = std::partition_point(replay.commands.begin(), replay.commands.end(),
                                          [&](const ReplayCommand& c) { return c.frame < frame; });
  for (auto c = first; c != replay.commands.end() && c->frame == frame; ++c) menu.push_back(c->command);
  const ReplayFrame& f = replay.frames[k];
  return {f.clock, UnpackKeys(f.keys), menu};
}

// The last frame has no next reading, so the replay's end reading stands in as the reading after
// its pause.
float ReadingAfter(const Replay& replay, std::size_t k) {
  return k + 1 < replay.frames.size() ? replay.frames[k + 1].clock : replay.end;
}

}  // namespace game
