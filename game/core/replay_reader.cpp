#include "game/core/replay_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

// The text as lines, with the number of the line in hand for the reasons.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    line = text_.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at_ = end + 1;
    ++number_;
    return true;
  }
  // Whether the line last read ended with a line feed: the writer ends
  // every line so, the last one too, so a file without it was cut short.
  bool Ended() const { return at_ <= text_.size(); }
  level::Failure Fail(const std::string& reason) const {
    return level::Fail("line " + std::to_string(number_) + " of the replay: " + reason);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t number_ = 0;
};

// The word before the first space and the rest after it.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

template <typename T>
bool ReadInteger(std::string_view text, T& value, T lowest = std::numeric_limits<T>::min(),
                 T highest = std::numeric_limits<T>::max()) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
}

// A finite number, read back exactly as it was written.
template <typename T>
bool ReadReal(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Numbers separated by single spaces, all read or none.
template <typename T>
bool ReadReals(std::string_view text, std::span<T> values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto [word, rest] = Split(text);
    if (!ReadReal(word, values[i])) return false;
    text = rest;
  }
  return text.empty();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> ReadLevel(std::string_view text) {
  std::string level;
  level.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b <= 0x20 || b >= 0x7f) return std::nullopt;
    if (text[i] != '\\') {
      level += text[i];
      continue;
    }
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const int high = HexDigit(text[i + 2]);
    const int low = HexDigit(text[i + 3]);
    if (high < 0 || low < 0) return std::nullopt;
    level += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return level;
}

bool ReadKeys(std::string_view text, std::uint8_t& keys) {
  keys = 0;
  if (text == "-") return true;
  if (text.empty()) return false;
  for (char c : text) {
    const std::size_t bit = kReplayKeyLetters.find(c);
    if (bit == std::string_view::npos || (keys & (1u << bit))) return false;
    keys = static_cast<std::uint8_t>(keys | (1u << bit));
  }
  return true;
}

// "custom LEVEL" or "folder LEVEL LEVEL ...", its levels added to the
// replay's. A folder's levels are separated by single spaces, none escaped.
level::Result<LevelSource> ReadSource(const Lines& lines, std::string_view text, Replay& replay) {
  const auto [word, rest] = Split(text);
  if (word != "custom" && word != "folder") return lines.Fail("expected \"custom LEVEL\" or \"folder LEVEL...\"");
  if (text.size() == word.size()) return lines.Fail("a source without a level");
  std::vector<int> folder;
  for (std::string_view left = rest;;) {
    const std::size_t space = word == "custom" ? std::string_view::npos : left.find(' ');
    std::optional<std::string> level = ReadLevel(left.substr(0, space));
    if (!level) return lines.Fail("a damaged level string");
    if (folder.size() == static_cast<std::size_t>(kMostFolderLevels))
      return lines.Fail("a folder of more than " + std::to_string(kMostFolderLevels) + " levels");
    replay.levels.push_back(std::move(*level));
    folder.push_back(static_cast<int>(replay.levels.size() - 1));
    if (space == std::string_view::npos) break;
    left.remove_prefix(space + 1);
  }
  if (word == "custom") return LevelSource{folder.front(), kNoFolder};
  replay.folders.push_back(std::move(folder));
  return LevelSource{kNoCustomLevel, static_cast<int>(replay.folders.size() - 1)};
}

// The last level of a source a replay holds, as the game numbers them: the
// built-in 0 to 3, a custom level's 1 to 3, a folder's 1 to N.
int LastHeld(const Replay& replay, LevelSource source) {
  return source.folder == kNoFolder ? kVictoryPassage - 1
                                    : static_cast<int>(replay.folders[std::size_t(source.folder)].size());
}

// Counts the loop goes on from: the frames a file can hold never overflow them.
constexpr std::int64_t kMostLoopFrames = std::numeric_limits<std::int64_t>::max() - std::int64_t{kMaxReplayBytes};
constexpr int kMostFrameCount = std::numeric_limits<int>::max() - static_cast<int>(kMaxReplayBytes);

// Pacing the frame loop reaches: a pause within the loop's bounds, a step
// of the clock's readings never back and at most a quarter second, a count
// of the frames since the last whole second no more than the frames run.
level::Result<> CheckPacing(const Lines& lines, const FrameLoop& loop) {
  if (loop.pauseMs < 0 || loop.pauseMs > kLongestPauseMs)
    return lines.Fail("a pause outside 0 to " + std::to_string(kLongestPauseMs) + " ms");
  if (!(loop.factor >= 0 && loop.factor <= Single(kMaxFactor))) return lines.Fail("a frame step outside 0 to 0.25 s");
  if (loop.frameCount > loop.frame) return lines.Fail("more frames in a second than frames run");
  return level::Done{};
}

// The lines of the start, each a keyword and its value, in this order.
level::Result<> ReadStart(Lines& lines, Replay& replay) {
  ReplayStart& s = replay.start;
  std::string_view line;
  auto expect = [&](std::string_view key) -> std::optional<std::string_view> {
    if (!lines.Next(line)) return std::nullopt;
    const auto [word, rest] = Split(line);
    if (word != key) return std::nullopt;
    return rest;
  };
  auto missing = [&](std::string_view form) { return lines.Fail("expected \"" + std::string(form) + "\""); };
  std::optional<std::string_view> value = expect("level");
  if (!value || !ReadInteger(*value, s.level, std::int16_t{0})) return missing("level N");
  value = expect("lives");
  if (const std::string_view word = Split(line).first; !value && (word == "custom" || word == "folder")) {
    const level::Result<LevelSource> source = ReadSource(lines, line, replay);
    if (!source.ok()) return source.failure();
    s.custom = source.value().custom;
    s.folder = source.value().folder;
    value = expect("lives");
  }
  if (!value || !ReadInteger(*value, s.lives)) return missing("lives N");
  // The level is one of the source's, or the passage or the victory after them.
  if (s.level > LastHeld(replay, {s.custom, s.folder}) + 2 || (s.folder != kNoFolder && s.level == 0))
    return lines.Fail("expected \"level N\" of the replay's levels");
  if (s.folder != kNoFolder) {
    const std::vector<int>& folder = replay.folders[static_cast<std::size_t>(s.folder)];
    s.custom = folder[std::min(static_cast<std::size_t>(s.level), folder.size()) - 1];
  }
  value = expect("infinite");
  if (!value || (*value != "yes" && *value != "no")) return missing("infinite yes|no");
  s.infiniteLives = *value == "yes";
  // Assists, when any was on; files without the line were played without.
  value = expect("assists");
  if (value) {
    const level::Result<Assists> assists = ReadAssists(*value);
    if (!assists.ok() || !assists.value().Any()) return lines.Fail("damaged assists: " + (assists.ok() ? "none on" : assists.reason()));
    s.assists = assists.value();
    value = expect("camera");
  } else if (Split(line).first == "camera") {
    value = Split(line).second;
  }
  if (!value || !ReadReals(*value, std::span<float>(s.camera))) return missing("camera X Y TX TY");
  value = expect("loop");
  if (!value) return missing("loop FRAME PAUSE COUNT SECOND FACTOR READING");
  std::array<std::string_view, 6> words;
  std::string_view rest = *value;
  for (std::string_view& word : words) std::tie(word, rest) = Split(rest);
  FrameLoop& loop = s.loop;
  if (!rest.empty() || !ReadInteger(words[0], loop.frame, std::int64_t{0}, kMostLoopFrames) ||
      !ReadInteger(words[1], loop.pauseMs) || !ReadInteger(words[2], loop.frameCount, 0, kMostFrameCount) ||
      !ReadReal(words[3], loop.lastSecond) || !ReadReal(words[4], loop.factor) ||
      !ReadReal(words[5], loop.lastReading))
    return missing("loop FRAME PAUSE COUNT SECOND FACTOR READING");
  return CheckPacing(lines, loop);
}

// "chosen COL ROW LEVEL [custom]": the cell the start's level is built with.
level::Result<> ReadChosen(const Lines& lines, std::string_view text, Replay& replay) {
  std::array<std::string_view, 4> words;
  std::string_view rest = text;
  for (std::string_view& word : words) std::tie(word, rest) = Split(rest);
  ChosenStart c;
  int col = 0, row = 0;
  const bool custom = words[3] == "custom";
  if (!rest.empty() || !(custom || words[3].empty()) || !ReadInteger(words[0], col, 0) ||
      !ReadInteger(words[1], row, 0) || !ReadInteger(words[2], c.level, std::int16_t{0}))
    return lines.Fail("expected \"chosen COL ROW LEVEL [custom]\"");
  if (custom && replay.start.custom == kNoCustomLevel) return lines.Fail("a chosen start on a custom level the replay does not start on");
  c.col = static_cast<float>(col);
  c.row = static_cast<float>(row);
  c.customLevel = custom ? replay.start.custom : kNoCustomLevel;
  replay.chosen = c;
  return level::Done{};
}

// A command line ("!..."), added to the replay for the frame to come.
level::Result<> ReadCommand(const Lines& lines, std::string_view line, Replay& replay) {
  const auto [word, rest] = Split(line);
  for (const auto& [kind, name] : kReplayCommandNames) {
    if (word != name) continue;
    ReplayCommand command{static_cast<std::uint32_t>(replay.frames.size()), {kind}};
    MenuCommand& c = command.command;
    if (kind == MenuCommand::kLoadLevel) {
      std::optional<std::string> text = ReadLevel(rest);
      if (!text) return lines.Fail("a damaged level string");
      replay.levels.push_back(std::move(*text));
      c.level = static_cast<int>(replay.levels.size() - 1);
    } else if (kind == MenuCommand::kStartLevel) {
      const auto [number, source] = Split(rest);
      if (!ReadInteger(number, c.number)) return lines.Fail("expected \"!start NUMBER [SOURCE]\"");
      if (!source.empty()) {
        const level::Result<LevelSource> read = ReadSource(lines, source, replay);
        if (!read.ok()) return read.failure();
        c.source = read.value();
      }
      if (c.number < FirstLevel(c.source) || c.number > LastHeld(replay, c.source)) return lines.Fail("a start of a level the source does not have");
    } else if (!rest.empty() || line.size() != word.size()) {
      return lines.Fail("\"" + std::string(name) + "\" takes nothing after it");
    }
    replay.commands.push_back(command);
    return level::Done{};
  }
  return lines.Fail("an unknown menu command");
}

// The clock readings of the frames, each read as the game reads its clock:
// never back, and never more than a minute after the one before.
class Readings {
 public:
  Readings(const Lines& lines, const FrameLoop& loop) : lines_(lines) {
    if (loop.frame > 0) last_ = loop.lastReading;
  }
  level::Result<> Read(std::string_view text, float& reading) {
    if (!ReadReal(text, reading)) return lines_.Fail("a damaged clock reading");
    if (last_ && reading < *last_) return lines_.Fail("a clock reading before the one before it");
    if (last_ && double(reading) - double(*last_) > kLongestClockJump)
      return lines_.Fail("a clock reading more than " + std::to_string(int(kLongestClockJump)) +
                         " s after the one before it");
    last_ = reading;
    return level::Done{};
  }

 private:
  const Lines& lines_;
  std::optional<float> last_;
};

}  // namespace

level::Result<Replay> ReadReplay(std::string_view text) {
  if (text.size() > kMaxReplayBytes)
    return level::Fail("the replay is larger than " + std::to_string(kMaxReplayBytes >> 20) + " MiB");
  Lines lines(text);
  std::string_view line;
  const std::string first = std::string(kReplayMagic) + " ";
  if (!lines.Next(line) || !line.starts_with(first)) return level::Fail("not a replay: the first line is not \"" + first + "VERSION\"");
  int version = 0;
  if (!ReadInteger(line.substr(first.size()), version, 1)) return lines.Fail("a damaged version number");
  if (version > kReplayVersion)
    return level::Fail("a replay of version " + std::to_string(version) + ", later than this program reads (" +
                       std::to_string(kReplayVersion) + ")");
  Replay replay;
  if (level::Result<> start = ReadStart(lines, replay); !start.ok()) return start.failure();
  // The reading the first frame's step is measured from, once the loop has run.
  Readings readings(lines, replay.start.loop);
  std::size_t frameCommands = 0;  // the commands read for the frame to come
  while (lines.Next(line)) {
    if (line.starts_with('!')) {
      if (++frameCommands > kMostCommandsPerFrame)
        return lines.Fail("more than " + std::to_string(kMostCommandsPerFrame) + " menu commands in one frame");
      if (level::Result<> c = ReadCommand(lines, line, replay); !c.ok()) return c.failure();
      continue;
    }
    const auto [word, rest] = Split(line);
    if (word == "chosen") {
      if (replay.chosen || !replay.frames.empty() || !replay.commands.empty())
        return lines.Fail("a chosen start after the start");
      if (level::Result<> c = ReadChosen(lines, rest, replay); !c.ok()) return c.failure();
      continue;
    }
    if (word == "end") {
      if (replay.frames.empty()) return lines.Fail("a replay without a frame");
      if (frameCommands > 0) return lines.Fail("a menu command after the last frame");
      if (!lines.Ended()) return lines.Fail("the replay is cut short in its end line");
      if (level::Result<> end = readings.Read(rest, replay.end); !end.ok()) return end.failure();
      while (lines.Next(line))
        if (!line.empty()) return lines.Fail("text after the end");
      return replay;
    }
    ReplayFrame frame;
    if (level::Result<> clock = readings.Read(word, frame.clock); !clock.ok()) return clock.failure();
    if (!ReadKeys(rest, frame.keys)) return lines.Fail("damaged keys (\"-\" or letters of L, U, R, D)");
    replay.frames.push_back(frame);
    frameCommands = 0;
  }
  return level::Fail("the replay is cut short: it has no end line");
}

}  // namespace game
