// The replay as text: the magic and version, the start (with an "assists
// LIST" line when any was on, LIST as lxt's --assist takes it; its last line
// "chosen COL ROW LEVEL [custom]" when a cell was chosen), a line per frame
// ("CLOCK KEYS"), the commands ("!lives", "!new", "!restart", "!load LEVEL",
// "!start NUMBER [custom LEVEL | folder LEVEL...]") each on the line before
// the frame it runs in, and "end CLOCK". A folder is written with all its
// level strings, so the file stands alone.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"
#include "game/core/frame.h"
#include "game/core/replay.h"

namespace game {

// The first line of a replay file, and the version this program writes.
inline constexpr std::string_view kReplayMagic = "brindlemark-replay";
inline constexpr int kReplayVersion = 1;
// A level string is at most about 2 MB; no replay worth reading is near this.
inline constexpr std::size_t kMaxReplayBytes = 16u << 20;
// A player gives a few menu commands between two frames; 64 leaves room
// for any hand, and keeps a file from re-placing a level millions of times
// in one frame.
inline constexpr std::size_t kMostCommandsPerFrame = 64;
// The clock stands still while the game is paused or inactive, so readings
// of two frames in a row are a pause and a frame's work apart, never a minute.
inline constexpr double kLongestClockJump = 60;

std::string WriteReplay(const Replay& replay);
// The replay a text holds, or why it is none: damaged, cut short, of a later
// version or too large, or holding what the game never records (a clock
// that goes back or jumps, pacing the loop never reaches, a crowd of
// commands in one frame). Nothing in the text is trusted as a count or a size.
level::Result<Replay> ReadReplay(std::string_view text);

// The words of the text, shared by the writer and the reader.
inline constexpr std::array<std::pair<MenuCommand::Kind, std::string_view>, 5> kReplayCommandNames{{
    {MenuCommand::kInfiniteLives, "!lives"},
    {MenuCommand::kNewGame, "!new"},
    {MenuCommand::kRestartLevel, "!restart"},
    {MenuCommand::kLoadLevel, "!load"},
    {MenuCommand::kStartLevel, "!start"},
}};
inline constexpr std::string_view kReplayKeyLetters = "LURD";  // in the order of the key bits

}  // namespace game
