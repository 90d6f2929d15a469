// Key scripts: which arrow keys are held in each frame, and the menu commands
// given between frames. Text form: comma-separated entries KEYS*COUNT or KEYS
// (one frame), KEYS being letters of L, U, R, D or "-" for none; "!lives"
// (Infinite Lives) and "!load=PATH" (Load Level) take no frame and run in the
// frame that the key entries before them reach.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "game/core/frame.h"

namespace game {

struct KeyRun {
  Keys keys;
  std::int64_t frames = 0;
};

struct ScriptCommand {
  enum Kind { kInfiniteLives, kLoadLevel };
  std::int64_t frame = 0;  // runs in this frame's event step
  Kind kind = kInfiniteLives;
  std::string path;  // Load Level: the file chooser's answer
};

struct KeyScript {
  std::vector<KeyRun> runs;
  std::vector<ScriptCommand> menu;
};

// Separators: "," only on a command line; in a script file line ends and
// spaces separate too, and the empty entries they leave are passed over.
enum class ScriptSource { CommandLine, File };

// Parses a script; an empty or malformed entry is refused with the entry shown.
level::Result<KeyScript> ParseKeyScript(std::string_view text, ScriptSource source);

// The most frames a run plays without a window: lxt run's --frames, and the
// keys the game plays before its window shows. A million frames, eleven
// hours at 25 frames a second, play in about a second on a small level.
inline constexpr std::int64_t kMostRunFrames = 1'000'000;
// The frames a script's key entries take.
std::int64_t ScriptFrames(const KeyScript& script);

}  // namespace game
