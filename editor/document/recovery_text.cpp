/*
 * Writes and reads the three-line recovery text: a fixed first line, the line "file " with the
 * escaped file name, then the level string, each ended by a line feed. ReadRecoveryText checks
 * these lines in that order and refuses anything after the third line feed. It then undoes the
 * escapes and decodes the level only to check it, returning the level string as it was stored.
 */
#include "editor/document/recovery_text.h"

#include "level/level_string.h"

namespace editor {

namespace {

constexpr std::string_view kFirstLine = "Gridwright recovery 1\n";
constexpr std::string_view kNamePrefix = "file ";

std::string Escaped(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // Escaping '%' itself lets Unescaped read every '%' as the start of a code: a name holding
    // "%0A" is written as "%250A" and read back unchanged.
    if (c == '%') out += "%25";
    else if (c == '\n') out += "%0A";
    else if (c == '\r') out += "%0D";
    else out += c;
  }
  return out;
}

level::Result<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // substr stops at the end of the text, so a '%' among the last two bytes gives a short code
    // that matches none and fails.
    const std::string_view code = text.substr(i + 1, 2);
    if (code == "25") out += '%';
    else if (code == "0A") out += '\n';
    else if (code == "0D") out += '\r';
    else return level::Fail("the file name holds an unknown escape");
    i += 2;
  }
  return out;
}

// The line that starts at `at`, without its line feed; none when no line
// feed ends it.
level::Result<std::string_view> LineAt(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) return level::Fail("it ends in the middle of a line");
  return text.substr(at, end - at);
}

}  // namespace

std::string MakeRecoveryText(std::string_view fileName, std::string_view levelString) {
  std::string text(kFirstLine);
  text += kNamePrefix;
  text += Escaped(fileName);
  text += '\n';
  text += levelString;
  text += '\n';
  return text;
}

level::Result<RecoveredLevel> ReadRecoveryText(std::string_view text) {
  if (text.empty()) return level::Fail("it is empty");
  if (!text.starts_with(kFirstLine)) return level::Fail("it does not start as a recovery file does");
  const level::Result<std::string_view> nameLine = LineAt(text, kFirstLine.size());
  if (!nameLine.ok()) return level::Fail(nameLine.reason());
  if (!nameLine.value().starts_with(kNamePrefix)) return level::Fail("its second line names no file");
  const std::size_t levelAt = kFirstLine.size() + nameLine.value().size() + 1;
  const level::Result<std::string_view> levelLine = LineAt(text, levelAt);
  if (!levelLine.ok()) return level::Fail(levelLine.reason());
  // Exactly one line feed must end the text: with the level "X" the text must end right after
  // "X\n", and any further byte fails.
  if (levelAt + levelLine.value().size() + 1 != text.size()) return level::Fail("it goes on after the level");
  level::Result<std::string> name = Unescaped(nameLine.value().substr(kNamePrefix.size()));
  if (!name.ok()) return level::Fail(name.reason());
  if (const auto decoded = level::Decode(levelLine.value(), level::Reader::Editor); !decoded.ok())
    return level::Fail("its level does not decode: " + decoded.reason());
  return RecoveredLevel{std::move(name.value()), std::string(levelLine.value())};
}

}  // namespace editor
