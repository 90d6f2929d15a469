// One frame of the game as a step of values: the frame's input in, what the
// presentation needs out. The window, lxt, the tests and the searches all
// drive the game through these.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "game/core/events.h"
#include "game/core/world.h"

namespace game {

// The arrow keys as one poll reports them: pressed when held now or gone
// down since the previous poll.
struct Keys {
  bool left = false;
  bool up = false;
  bool right = false;
  bool down = false;
};

// A command of the game menu, run in the frame after it was given.
struct MenuCommand {
  enum Kind : std::uint8_t { kInfiniteLives, kLoadLevel, kNewGame, kRestartLevel, kStartLevel };
  Kind kind = kInfiniteLives;
  int level = kNoCustomLevel;  // Load Level: the index of the level in Rules::customLevels
  // Start Level: which level of which source.
  LevelSource source{};
  int number = 0;
};

struct FrameInput {
  float clock = 0;  // the one clock reading of this frame, seconds
  Keys keys;        // the frame's key poll
  std::span<const MenuCommand> menu;  // the commands given since the last frame
};

struct FrameResult {
  FrameEvents events;         // what happened, for the sounds
  std::optional<Pane> pane;   // the message pane's new content, when it changed
  int pauseMs = 0;            // the pause before the next frame
};

// A frame is run in two halves so that a picture can be drawn between them,
// after the movement and before the checks:
// MoveFrame ends the previous frame's pacing on this frame's reading, then
// polls the keys and runs the behaviours, physics and movement.
void MoveFrame(World& w, const Rules& r, const FrameInput& in);
// EndFrame runs the checks, the menu commands and the measure of the next
// frame's step, and says what happened.
FrameResult EndFrame(World& w, const Rules& r, const FrameInput& in);
// Both halves, for those who draw nothing.
FrameResult RunFrame(World& w, const Rules& r, const FrameInput& in);

// The loop's pacing at the end of a frame, on the reading after its pause:
// aims at 20 to 30 frames per clock second. MoveFrame runs it for the
// previous frame.
void AdjustPause(FrameLoop& loop, float reading);

}  // namespace game
