/*
 * Writes a Replay as line-based text: the magic and version, the start fields, an optional chosen
 * line, then for each frame the commands due by it followed by its "CLOCK KEYS" line, and finally
 * "end CLOCK". Levels are found through the indices in replay.levels and folders. Each level
 * string is written in full, escaped onto one line, wherever it is used.
 */
#include "game/core/replay_text.h"

#include <charconv>
#include <optional>

namespace game {

namespace {

template <typename T>
void AppendNumber(std::string& out, T value) {
  char buffer[64];
  // Integers and floats are written in their shortest form, which the 64-byte buffer holds.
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
    // Escaping the space and the backslash keeps a level a single space-free word and keeps each
    // \x escape unambiguous. A space becomes \x20 and a backslash becomes \x5C.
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
  // A folder takes precedence over a custom level when both are set.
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
  // Reserves an estimate of about 12 bytes per frame line.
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
  out += s.infiniteLives ? "\ninfinite yes" : "\ninfinite no";
  if (s.assists.Any()) out += "\nassists " + AssistsText(s.assists);  // none: the line of older files
  out += "\ncamera";
  for (float c : s.camera) AppendSpaced(out, c);
  out += "\nloop";
  const FrameLoop& loop = s.loop;
  // The reader must take these fields in this same order.
  AppendSpaced(out, loop.frame, loop.pauseMs, loop.frameCount, loop.lastSecond, loop.factor, loop.lastReading);
  if (const std::optional<ChosenStart>& c = replay.chosen) {
    out += "\nchosen";
    AppendSpaced(out, static_cast<int>(c->col), static_cast<int>(c->row), c->level);
    if (c->customLevel != kNoCustomLevel) out += " custom";
  }
  out += '\n';
  std::size_t next = 0;
  for (std::size_t k = 0; k < replay.frames.size(); ++k) {
    // Commands are taken in list order, each written before the first frame whose index is at
    // least its own. With commands at frames 0, 0 and 3, two lines precede frame 0 and one
    // precedes frame 3.
    for (; next < replay.commands.size() && replay.commands[next].frame <= k; ++next) {
      const MenuCommand& c = replay.commands[next].command;
      for (const auto& [kind, name] : kReplayCommandNames)
        if (kind == c.kind) out += name;
      if (c.kind == MenuCommand::kLoadLevel) {
        out += ' ';
        AppendLevel(out, replay.levels[static_cast<std::size_t>(c.level)]);
      }
      if (c.kind == MenuCommand::kStartLevel) {
        out += ' ';
        AppendNumber(out, c.number);
        // The space is added only when a source follows, so "!start 3" has no trailing space.
        if (c.source.custom != kNoCustomLevel || c.source.folder != kNoFolder) out += ' ';
        AppendSource(out, replay, c.source);
      }
      out += '\n';
    }
    const ReplayFrame& f = replay.frames[k];
    AppendNumber(out, f.clock);
    out += ' ';
    // The dash keeps a second word on the line when no key is held. Keys 0b0101 set bits 0 and 2
    // and are written "LR".
    if (f.keys == 0) out += '-';
    for (std::size_t bit = 0; bit < kReplayKeyLetters.size(); ++bit)
      if (f.keys & (1u << bit)) out += kReplayKeyLetters[bit];
    out += '\n';
  }
  out += "end ";
  AppendNumber(out, replay.end);
  out += '\n';
  return out;
}

}  // namespace game
