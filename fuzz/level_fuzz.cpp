// Arbitrary bytes into both readers and the game's LoadMap, as a string and
// as a level file's bytes; whatever decodes is written again and must read
// back unchanged. A file's lines joined hold no line break, and the same
// level wrapped at any width with LF or CR LF joins to the same string.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "level/level_file.h"
#include "level/level_string.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckRoundTrip(const level::Decoded& decoded) {
  std::vector<level::EditorSprite> sprites{{true, 3, 3, 0}};
  for (const level::Record& r : decoded.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::Result<std::string> written =
      level::MakeString({decoded.width - 1, decoded.height - 1, decoded.cells, sprites});
  // Too many cells, or one cell wide or high: nothing to read back.
  if (!written.ok()) return;
  for (level::Reader reader : {level::Reader::Game, level::Reader::Editor}) {
    const level::Result<level::Decoded> again = level::Decode(written.value(), reader);
    Require(again.ok());
    Require(again.value().width == decoded.width && again.value().height == decoded.height);
    Require(again.value().cells == decoded.cells);
    Require(again.value().records == decoded.records);
  }
}

// The game builds a world from what its reader decodes, or refuses it whole.
void CheckGameWorld(std::string_view map, const level::Decoded& decoded) {
  static const game::Rules rules = game::MakeRules();
  game::World g;
  const level::Result<> built = game::LoadMap(g, rules, map);
  if (!built.ok()) {
    Require(!built.reason().empty() && g.lastSprite == -1 && g.mapCells.empty());
    return;
  }
  Require(g.lastSprite >= 0 && g.mapCells == decoded.cells);
  Require(g.mapMaxCol + 1 == decoded.width && g.mapMaxRow + 1 == decoded.height);
}

// The text cut every `width` characters, each piece ended by lineEnd.
std::string Wrap(std::string_view text, std::size_t width, std::string_view lineEnd) {
  std::string wrapped;
  for (std::size_t at = 0; at < text.size(); at += width) {
    wrapped += text.substr(at, width);
    wrapped += lineEnd;
  }
  return wrapped;
}

void CheckJoinedLines(std::string_view bytes, const std::string& joined) {
  Require(joined.find_first_of("\r\n") == std::string::npos);
  Require(level::JoinLines(joined) == joined);
  const std::size_t width = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 101 + 1;
  Require(level::JoinLines(Wrap(joined, width, "\n")) == joined);
  Require(level::JoinLines(Wrap(joined, width, "\r\n")) == joined);
}

void CheckMap(std::string_view map) {
  const level::Result<level::Decoded> game = level::Decode(map, level::Reader::Game);
  const level::Result<level::Decoded> editor = level::Decode(map, level::Reader::Editor);
  Require(game.ok() == editor.ok());  // the readers differ only in the records
  if (!editor.ok()) {
    Require(!game.reason().empty() && game.reason() == editor.reason());
    return;
  }
  Require(game.value().cells == editor.value().cells);
  CheckGameWorld(map, game.value());
  CheckRoundTrip(editor.value());
  CheckRoundTrip(game.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckMap(bytes);
  const std::string joined = level::JoinLines(bytes);
  CheckJoinedLines(bytes, joined);
  if (joined != bytes) CheckMap(joined);
  return 0;
}
