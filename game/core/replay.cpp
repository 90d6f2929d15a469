#include "game/core/replay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "game/core/chosen_start.h"
#include "game/core/game.h"

namespace game {

std::uint8_t PackKeys(Keys keys) {
  return static_cast<std::uint8_t>((keys.left ? kKeyLeft : 0) | (keys.up ? kKeyUp : 0) |
                                   (keys.right ? kKeyRight : 0) | (keys.down ? kKeyDown : 0));
}

Keys UnpackKeys(std::uint8_t bits) {
  return {(bits & kKeyLeft) != 0, (bits & kKeyUp) != 0, (bits & kKeyRight) != 0, (bits & kKeyDown) != 0};
}

// Recording.

namespace {

ReplayStart StartOf(const World& w) {
  ReplayStart s;
  s.level = w.currentLevel;
  s.custom = w.customLevel;
  s.folder = w.folder;
  s.lives = w.lives;
  s.infiniteLives = w.infiniteLives;
  s.camera[0] = w.cameraX;
  s.camera[1] = w.cameraY;
  s.camera[2] = w.cameraTargetX;
  s.camera[3] = w.cameraTargetY;
  s.frame = w.loop.frame;
  s.pauseMs = w.loop.pauseMs;
  s.frameCount = w.loop.frameCount;
  s.lastSecond = w.loop.lastSecond;
  s.factor = w.loop.factor;
  s.lastReading = w.loop.lastReading;
  return s;
}

}  // namespace

void ReplayRecorder::Begin(const World& w) {
  frames_.clear();
  commands_.clear();
  attempts_.clear();
  BeginAttempt(w);
}

void ReplayRecorder::BeginAttempt(const World& w) {
  placed_ = w.loop.levelsPlaced;
  attempts_.push_back({frames_.size(), commands_.size(), StartOf(w)});
}

void ReplayRecorder::Record(const FrameInput& in, const World& after) {
  if (attempts_.empty()) return;  // Begin was never called: nothing to start from
  const auto frame = static_cast<std::uint32_t>(frames_.size());
  frames_.push_back({in.clock, PackKeys(in.keys)});
  bool newRun = false;
  for (const MenuCommand& c : in.menu) {
    commands_.push_back({frame, c.kind, c.level, c.source, c.number});
    newRun = newRun || c.kind == MenuCommand::kNewGame;
  }
  if (newRun)
    Begin(after);
  else if (after.loop.levelsPlaced != placed_)
    BeginAttempt(after);
}

void ReplayRecorder::Adopt(const Replay& replay, std::size_t frames, const World& w) {
  frames = std::min(frames, replay.frames.size());
  frames_.assign(replay.frames.begin(), replay.frames.begin() + static_cast<std::ptrdiff_t>(frames));
  commands_.clear();
  for (const ReplayCommand& c : replay.commands)
    if (c.frame < frames) commands_.push_back(c);
  attempts_.assign(1, {0, 0, replay.start});
  placed_ = w.loop.levelsPlaced;
}

Replay ReplayRecorder::LastAttempt(const Rules& r, float next) const {
  // An attempt that has not run a frame yet gives way to the one before it.
  auto a = attempts_.rbegin();
  while (a != attempts_.rend() && a->frame == frames_.size() && std::next(a) != attempts_.rend()) ++a;
  return a == attempts_.rend() ? Replay{} : From(*a, r, next);
}

Replay ReplayRecorder::WholeRun(const Rules& r, float next) const {
  return attempts_.empty() ? Replay{} : From(attempts_.front(), r, next);
}

Replay ReplayRecorder::From(const Attempt& a, const Rules& r, float next) const {
  Replay replay;
  std::vector<int> given;  // the rules' index of each of replay.levels
  auto levelOf = [&](int custom) {
    if (custom == kNoCustomLevel) return kNoCustomLevel;
    const auto found = std::find(given.begin(), given.end(), custom);
    if (found != given.end()) return static_cast<int>(found - given.begin());
    given.push_back(custom);
    replay.levels.push_back(r.customTexts[static_cast<std::size_t>(custom)]);
    return static_cast<int>(given.size() - 1);
  };
  std::vector<int> givenFolders;  // the rules' index of each of replay.folders
  auto folderOf = [&](int folder) {
    if (folder == kNoFolder) return kNoFolder;
    const auto found = std::find(givenFolders.begin(), givenFolders.end(), folder);
    if (found != givenFolders.end()) return static_cast<int>(found - givenFolders.begin());
    givenFolders.push_back(folder);
    std::vector<int> levels;
    for (int custom : r.folders[static_cast<std::size_t>(folder)]) levels.push_back(levelOf(custom));
    replay.folders.push_back(std::move(levels));
    return static_cast<int>(givenFolders.size() - 1);
  };
  replay.start = a.start;
  replay.start.folder = folderOf(a.start.folder);
  replay.start.custom = levelOf(a.start.custom);
  // A chosen cell travels only with the level it belongs to: a built-in one,
  // or the custom level the replay starts on.
  if (const std::optional<ChosenStart>& c = r.chosenStart;
      c && (c->customLevel == kNoCustomLevel || c->customLevel == a.start.custom)) {
    replay.chosen = *c;
    if (c->customLevel != kNoCustomLevel) replay.chosen->customLevel = replay.start.custom;
  }
  replay.frames.assign(frames_.begin() + static_cast<std::ptrdiff_t>(a.frame), frames_.end());
  for (std::size_t i = a.command; i < commands_.size(); ++i) {
    ReplayCommand c = commands_[i];
    c.frame = static_cast<std::uint32_t>(c.frame - a.frame);
    if (c.kind == MenuCommand::kLoadLevel) c.level = levelOf(c.level);
    if (c.kind == MenuCommand::kStartLevel) {
      c.source.folder = folderOf(c.source.folder);
      c.source.custom = levelOf(c.source.custom);
    }
    replay.commands.push_back(c);
  }
  replay.end = next;
  return replay;
}

std::size_t ReplayRecorder::Capacity() const {
  return frames_.capacity() * sizeof(ReplayFrame) + commands_.capacity() * sizeof(ReplayCommand) +
         attempts_.capacity() * sizeof(Attempt);
}

// Text.

namespace {

constexpr std::array<std::pair<MenuCommand::Kind, std::string_view>, 5> kCommandNames{{
    {MenuCommand::kInfiniteLives, "!lives"},
    {MenuCommand::kNewGame, "!new"},
    {MenuCommand::kRestartLevel, "!restart"},
    {MenuCommand::kLoadLevel, "!load"},
    {MenuCommand::kStartLevel, "!start"},
}};
constexpr std::string_view kKeyLetters = "LURD";  // in the order of the key bits

template <typename T>
void AppendNumber(std::string& out, T value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Each number after a space.
template <typename... T>
void AppendSpaced(std::string& out, T... values) {
  ((out += ' ', AppendNumber(out, values)), ...);
}

// A level string on one line: bytes that are not printable, the space and
// the backslash written as \xNN.
void AppendLevel(std::string& out, std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7f && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
}

// "custom LEVEL" or "folder LEVEL LEVEL ...": the source with its level
// strings; nothing for the built-in levels.
void AppendSource(std::string& out, const Replay& replay, LevelSource source) {
  if (source.folder != kNoFolder) {
    out += "folder";
    for (int level : replay.folders[static_cast<std::size_t>(source.folder)]) {
      out += ' ';
      AppendLevel(out, replay.levels[static_cast<std::size_t>(level)]);
    }
  } else if (source.custom != kNoCustomLevel) {
    out += "custom ";
    AppendLevel(out, replay.levels[static_cast<std::size_t>(source.custom)]);
  }
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
  const ReplayStart& s = replay.start;
  std::string out;
  out.reserve(64 + replay.frames.size() * 12);
  out.append(kReplayMagic).append(" ");
  AppendNumber(out, kReplayVersion);
  out += "\nlevel ";
  AppendNumber(out, s.level);
  if (s.custom != kNoCustomLevel || s.folder != kNoFolder) {
    out += '\n';
    AppendSource(out, replay, {s.custom, s.folder});
  }
  out += "\nlives ";
  AppendNumber(out, s.lives);
  out += s.infiniteLives ? "\ninfinite yes\ncamera" : "\ninfinite no\ncamera";
  for (float c : s.camera) AppendSpaced(out, c);
  out += "\nloop";
  AppendSpaced(out, s.frame, s.pauseMs, s.frameCount, s.lastSecond, s.factor, s.lastReading);
  if (const std::optional<ChosenStart>& c = replay.chosen) {
    out += "\nchosen";
    AppendSpaced(out, static_cast<int>(c->col), static_cast<int>(c->row), c->level);
    if (c->customLevel != kNoCustomLevel) out += " custom";
  }
  out += '\n';
  std::size_t next = 0;
  for (std::size_t k = 0; k < replay.frames.size(); ++k) {
    for (; next < replay.commands.size() && replay.commands[next].frame <= k; ++next) {
      const ReplayCommand& c = replay.commands[next];
      for (const auto& [kind, name] : kCommandNames)
        if (kind == c.kind) out += name;
      if (c.kind == MenuCommand::kLoadLevel) {
        out += ' ';
        AppendLevel(out, replay.levels[static_cast<std::size_t>(c.level)]);
      }
      if (c.kind == MenuCommand::kStartLevel) {
        out += ' ';
        AppendNumber(out, c.number);
        if (c.source.custom != kNoCustomLevel || c.source.folder != kNoFolder) out += ' ';
        AppendSource(out, replay, c.source);
      }
      out += '\n';
    }
    const ReplayFrame& f = replay.frames[k];
    AppendNumber(out, f.clock);
    out += ' ';
    if (f.keys == 0) out += '-';
    for (std::size_t bit = 0; bit < kKeyLetters.size(); ++bit)
      if (f.keys & (1u << bit)) out += kKeyLetters[bit];
    out += '\n';
  }
  out += "end ";
  AppendNumber(out, replay.end);
  out += '\n';
  return out;
}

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
bool ReadInteger(std::string_view text, T& value, T lowest = std::numeric_limits<T>::min()) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= lowest;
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
    const std::size_t bit = kKeyLetters.find(c);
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
  value = expect("camera");
  if (!value || !ReadReals(*value, std::span<float>(s.camera))) return missing("camera X Y TX TY");
  value = expect("loop");
  if (!value) return missing("loop FRAME PAUSE COUNT SECOND FACTOR READING");
  std::array<std::string_view, 6> words;
  std::string_view rest = *value;
  for (std::string_view& word : words) std::tie(word, rest) = Split(rest);
  if (!rest.empty() || !ReadInteger(words[0], s.frame, std::int64_t{0}) ||
      !ReadInteger(words[1], s.pauseMs, 0) || !ReadInteger(words[2], s.frameCount, 0) ||
      !ReadReal(words[3], s.lastSecond) || !ReadReal(words[4], s.factor) || !ReadReal(words[5], s.lastReading))
    return missing("loop FRAME PAUSE COUNT SECOND FACTOR READING");
  return level::Done{};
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
  for (const auto& [kind, name] : kCommandNames) {
    if (word != name) continue;
    ReplayCommand c{static_cast<std::uint32_t>(replay.frames.size()), kind, kNoCustomLevel};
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
    replay.commands.push_back(c);
    return level::Done{};
  }
  return lines.Fail("an unknown menu command");
}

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
  while (lines.Next(line)) {
    if (line.starts_with('!')) {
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
      if (!replay.commands.empty() && replay.commands.back().frame >= replay.frames.size())
        return lines.Fail("a menu command after the last frame");
      if (!ReadReal(rest, replay.end)) return lines.Fail("a damaged clock reading");
      while (lines.Next(line))
        if (!line.empty()) return lines.Fail("text after the end");
      return replay;
    }
    ReplayFrame frame;
    if (!ReadReal(word, frame.clock)) return lines.Fail("a damaged clock reading");
    if (!ReadKeys(rest, frame.keys)) return lines.Fail("damaged keys (\"-\" or letters of L, U, R, D)");
    replay.frames.push_back(frame);
  }
  return level::Fail("the replay is cut short: it has no end line");
}

// Playing.

level::Result<ReplayGame> StartReplay(const Replay& replay) {
  ReplayGame game{MakeRules(), {}};
  for (std::size_t i = 0; i < replay.levels.size(); ++i) {
    const level::Result<int> added = AddCustomLevel(game.rules, replay.levels[i]);
    if (!added.ok()) return level::Fail("the replay's level " + std::to_string(i + 1) + ": " + added.reason());
  }
  const auto levels = static_cast<int>(replay.levels.size());
  for (const std::vector<int>& folder : replay.folders) {
    if (std::any_of(folder.begin(), folder.end(), [&](int level) { return level < 0 || level >= levels; }))
      return level::Fail("the replay's folder holds a level the replay does not");
    game.rules.folders.push_back(folder);
  }
  const ReplayStart& s = replay.start;
  World& w = game.world;
  w.customLevel = s.custom;
  w.folder = s.folder;
  if (!HasSource(game.rules, w.Source()) || (s.folder != kNoFolder && !HasSource(game.rules, {s.custom, kNoFolder})) ||
      s.level < (s.folder == kNoFolder ? 0 : 1) || s.level > VictoryPassage(w, game.rules) + 1)
    return level::Fail("the replay starts on no level");
  for (const ReplayCommand& c : replay.commands) {
    if (c.kind == MenuCommand::kLoadLevel && (c.level < 0 || c.level >= levels))
      return level::Fail("the replay loads a level it does not hold");
    if (c.kind == MenuCommand::kStartLevel &&
        (!HasSource(game.rules, c.source) || c.number < FirstLevel(c.source) ||
         c.number > LastLevel(game.rules, c.source)))
      return level::Fail("the replay starts a level it does not hold");
  }
  if (const std::optional<ChosenStart>& c = replay.chosen) {
    // The level it is built on, by the number the game gives it while it plays.
    const bool custom = c->customLevel != kNoCustomLevel;
    if ((custom && c->level != 1) || (!custom && c->level >= kBuiltinLevels && c->level != kVictoryLevel))
      return level::Fail("the replay's chosen start is on no level");
    const int built = c->level == kVictoryLevel ? kVictoryPassage : c->level;
    if (level::Result<> chosen = ChooseStart(game.rules, built, c->customLevel, *c); !chosen.ok())
      return level::Fail("the replay's chosen start: " + chosen.reason());
  }
  // The victory level is reached through the passage, as the game reaches it.
  w.currentLevel = std::min(s.level, VictoryPassage(w, game.rules));
  Initialise(w, game.rules);
  w.lives = s.lives;
  w.infiniteLives = s.infiniteLives;
  w.cameraX = s.camera[0];
  w.cameraY = s.camera[1];
  w.cameraTargetX = s.camera[2];
  w.cameraTargetY = s.camera[3];
  w.loop.frame = s.frame;
  w.loop.pauseMs = s.pauseMs;
  w.loop.frameCount = s.frameCount;
  w.loop.lastSecond = s.lastSecond;
  w.loop.factor = s.factor;
  w.loop.lastReading = s.lastReading;
  return game;
}

FrameInput ReplayInput(const Replay& replay, std::size_t k, std::vector<MenuCommand>& menu) {
  menu.clear();
  const auto frame = static_cast<std::uint32_t>(k);
  const auto first = std::partition_point(replay.commands.begin(), replay.commands.end(),
                                          [&](const ReplayCommand& c) { return c.frame < frame; });
  for (auto c = first; c != replay.commands.end() && c->frame == frame; ++c) menu.push_back({c->kind, c->level, c->source, c->number});
  const ReplayFrame& f = replay.frames[k];
  return {f.clock, UnpackKeys(f.keys), menu};
}

float ReadingAfter(const Replay& replay, std::size_t k) {
  return k + 1 < replay.frames.size() ? replay.frames[k + 1].clock : replay.end;
}

}  // namespace game
