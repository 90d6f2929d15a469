// Replays: a played run as values. Where it started (the level, the lives,
// the pacing the frame loop had reached), then each frame's clock reading and
// key poll and the menu commands at their frames. The game is a function of
// these, so playing them again gives the same frames, bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/frame.h"
#include "game/core/world.h"
#include "level/result.h"

namespace game {

// The first line of a replay file, and the version this program writes.
inline constexpr std::string_view kReplayMagic = "brindlemark-replay";
inline constexpr int kReplayVersion = 1;
// A level string is at most about 2 MB; no replay worth reading is near this.
inline constexpr std::size_t kMaxReplayBytes = 16u << 20;

// What an attempt starts from: the world right after its level was placed.
struct ReplayStart {
  std::int16_t level = 0;       // currentLevel
  int custom = kNoCustomLevel;  // index into Replay::levels
  int folder = kNoFolder;       // index into Replay::folders; it picks custom
  std::int16_t lives = kStartLives;
  bool infiniteLives = false;
  float camera[4] = {};  // cameraX, cameraY, cameraTargetX, cameraTargetY: Load Level keeps them
  // The frame loop's pacing, carried over from the frames before.
  std::int64_t frame = 0;
  int pauseMs = kFirstPauseMs;
  int frameCount = 0;
  double lastSecond = 0;
  float factor = 0;
  float lastReading = 0;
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

struct ReplayCommand {
  std::uint32_t frame = 0;  // runs in this frame's event step
  MenuCommand::Kind kind = MenuCommand::kInfiniteLives;
  int level = kNoCustomLevel;  // Load Level: index into Replay::levels
  // Start Level: the source (indices into Replay::levels and Replay::folders)
  // and the level's number in it.
  LevelSource source{};
  int number = 0;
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

// Records what the window plays. Each level placed (a start, a restart after
// a death, the next level, Load Level) begins an attempt; New Game begins a
// new run. Memory grows by amortised doubling only.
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

// The replay as text: the magic and version, the start (its last line
// "chosen COL ROW LEVEL [custom]" when a cell was chosen), a line per frame
// ("CLOCK KEYS"), the commands ("!lives", "!new", "!restart", "!load LEVEL",
// "!start NUMBER [custom LEVEL | folder LEVEL...]") each on the line before
// the frame it runs in, and "end CLOCK". A folder is written with all its
// level strings, so the file stands alone.
std::string WriteReplay(const Replay& replay);
// The replay a text holds, or why it is none: damaged, cut short, of a later
// version or too large. Nothing in the text is trusted as a count or a size.
level::Result<Replay> ReadReplay(std::string_view text);

// The game at the start of a replay: the rules with its levels, the world.
struct ReplayGame {
  Rules rules;
  World world;
};
level::Result<ReplayGame> StartReplay(const Replay& replay);

// Frame k of a replay as input; `menu` receives the commands of that frame
// and must outlive the input.
FrameInput ReplayInput(const Replay& replay, std::size_t k, std::vector<MenuCommand>& menu);
// The reading after frame k's pause: the next frame's, or the end.
float ReadingAfter(const Replay& replay, std::size_t k);

}  // namespace game
