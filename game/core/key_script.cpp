/*
 * Parses key-script text into runs of held keys and menu entries, each entry stamped with the
 * frame it falls in. Which characters separate entries depends on the source. A refused entry is
 * shown quoted in the reason.
 */
#include "game/core/key_script.h"

#include <charconv>
#include <cstdio>

namespace game {

namespace {

constexpr std::int64_t kMaxCount = 1'000'000'000;

bool IsSeparator(char c, ScriptSource source) {
  if (c == ',') return true;
  // Whitespace separates entries only in a file, so on a command line a space stays inside its
  // entry and makes it malformed.
  return source == ScriptSource::File && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
}

bool ParseKeys(std::string_view text, Keys& keys) {
  // "-" is a frame with no keys held, while an empty KEYS part, as in "*5", is refused. Letters
  // combine, so "RU" holds both keys.
  if (text == "-") return true;
  if (text.empty()) return false;
  for (char c : text) {
    switch (c) {
      case 'L': keys.left = true; break;
      case 'U': keys.up = true; break;
      case 'R': keys.right = true; break;
      case 'D': keys.down = true; break;
      default: return false;
    }
  }
  return true;
}

bool ParseCount(std::string_view text, std::int64_t& count) {
  // A leading digit is required so that from_chars cannot take a minus sign. An out-of-range
  // value, trailing text, or a count outside 1 to kMaxCount fails.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  return ec == std::errc() && end == text.data() + text.size() && count >= 1 && count <= kMaxCount;
}

bool ParseEntry(std::string_view entry, std::int64_t frame, KeyScript& script) {
  constexpr std::string_view kLoad = "!load=";
  if (entry == "!lives") {
    script.menu.push_back({frame, ScriptCommand::kInfiniteLives, {}});
    return true;
  }
  if (entry.starts_with(kLoad)) {
    script.menu.push_back({frame, ScriptCommand::kLoadLevel, std::string(entry.substr(kLoad.size()))});
    return true;
  }
  KeyRun run;
  run.frames = 1;
  const std::size_t star = entry.find('*');
  // Without '*' the entry plays one frame and all of it is keys, and "R*" fails on its empty
  // count.
  if (star != std::string_view::npos && !ParseCount(entry.substr(star + 1), run.frames)) return false;
  if (!ParseKeys(entry.substr(0, star), run.keys)) return false;
  script.runs.push_back(run);
  return true;
}

// The entry as a reason shows it: quoted, bytes that are not printable as \xNN
// (a NUL would cut the line short), and a long entry cut after 40 bytes.
std::string Quote(std::string_view entry) {
  constexpr std::size_t kShown = 40;
  std::string text = "\"";
  for (std::size_t i = 0; i < entry.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(entry[i]);
    if (c >= 0x20 && c < 0x7f) {
      text += static_cast<char>(c);
    } else {
      // Five bytes hold "\xNN" and the NUL that snprintf writes.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    }
  }
  text += entry.size() > kShown ? "\"..." : "\"";
  return text;
}

}  // namespace

std::int64_t ScriptFrames(const KeyScript& script) {
  std::int64_t frames = 0;
  for (const KeyRun& run : script.runs) frames += run.frames;
  return frames;
}

level::Result<KeyScript> ParseKeyScript(std::string_view text, ScriptSource source) {
  KeyScript script;
  std::int64_t frame = 0;
  std::size_t start = 0;
  // The `<=` makes the text after the last separator an entry, and an empty text one empty entry.
  // On a command line an empty entry, as a trailing comma leaves, is refused, while a file passes
  // it over.
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end], source)) ++end;
    const std::string_view entry = text.substr(start, end - start);
    start = end + 1;
    if (entry.empty() && source == ScriptSource::File) continue;
    const std::size_t runsBefore = script.runs.size();
    if (!ParseEntry(entry, frame, script))
      return level::Fail(entry.empty() ? "empty key script entry" : "malformed key script entry " + Quote(entry));
    // Only key runs advance the frame, so "R*3,!lives,U" stamps !lives at frame 3 and U plays
    // frame 3.
    if (script.runs.size() > runsBefore) frame += script.runs.back().frames;
  }
  return script;
}

}  // namespace game
