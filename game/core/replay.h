// Replays: a played run as values. Where it started (the level, the lives,
// the pacing the frame loop had reached), then each frame's clock reading and
// key poll and the menu commands at their frames. The game is a function of
// these, so playing them again gives the same frames, bit for bit.
// replay_recorder.h records one, replay_text.h writes and reads one,
// replay_start.h starts the game it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/frame.h"
#include "game/core/world.h"

namespace game {

// What an attempt starts from: the world right after its level was placed.
struct ReplayStart {
  std::int16_t level = 0;       // currentLevel
  int custom = kNoCustomLevel;  // index into Replay::levels
  int folder = kNoFolder;       // index into Replay::folders; it picks custom
  std::int16_t lives = kStartLives;
  bool infiniteLives = false;
  Assists assists;
  float camera[4] = {};  // cameraX, cameraY, cameraTargetX, cameraTargetY: Load Level keeps them
  // The frame loop's pacing, carried over from the frames before: frame,
  // lastReading, factor, pauseMs, frameCount and lastSecond.
  FrameLoop loop;
};

// Key bits of a recorded frame.
inline constexpr std::uint8_t kKeyLeft = 1;
inline constexpr std::uint8_t kKeyUp = 2;
inline constexpr std::uint8_t kKeyRight = 4;
inline constexpr std::uint8_t kKeyDown = 8;

struct ReplayFrame {
  float clock = 0;
  std::uint8_t keys = 0;
};

// A menu command and the frame whose event step runs it. Load Level's level
// and Start Level's source index Replay::levels and Replay::folders.
struct ReplayCommand {
  std::uint32_t frame = 0;
  MenuCommand command;
};

struct Replay {
  ReplayStart start;
  std::vector<std::string> levels;  // the custom level strings it plays, so the file stands alone
  std::vector<std::vector<int>> folders;  // each level folder it plays: indices into levels
  std::vector<ReplayFrame> frames;
  std::vector<ReplayCommand> commands;  // in frame order
  // The cell the player starts on, when the game began with one chosen: on
  // a built-in level, or on the start's own custom level.
  std::optional<ChosenStart> chosen;
  float end = 0;  // the reading after the last frame's pause
};

std::uint8_t PackKeys(Keys keys);
Keys UnpackKeys(std::uint8_t bits);

// Frame k of a replay as input; `menu` receives the commands of that frame
// and must outlive the input.
FrameInput ReplayInput(const Replay& replay, std::size_t k, std::vector<MenuCommand>& menu);
// The reading after frame k's pause: the next frame's, or the end.
float ReadingAfter(const Replay& replay, std::size_t k);

}  // namespace game
