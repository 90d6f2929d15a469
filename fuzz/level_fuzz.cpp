// Arbitrary bytes into both readers; whatever decodes is written again and
// must read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "level/level_string.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckRoundTrip(const level::Decoded& decoded) {
  std::vector<level::EditorSprite> sprites{{true, 3, 3, 0}};
  for (const level::Record& r : decoded.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::WriteResult written =
      level::MakeString({decoded.width - 1, decoded.height - 1, decoded.cells, sprites});
  // Too many cells, or one cell wide or high: nothing to read back.
  if (!written.ok || written.text.empty()) return;
  for (level::Reader reader : {level::Reader::Game, level::Reader::Editor}) {
    const level::DecodeResult again = level::Decode(written.text, reader);
    Require(again.ok);
    Require(again.level.width == decoded.width && again.level.height == decoded.height);
    Require(again.level.cells == decoded.cells);
    Require(again.level.records == decoded.records);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view map(reinterpret_cast<const char*>(data), size);
  const level::DecodeResult game = level::Decode(map, level::Reader::Game);
  const level::DecodeResult editor = level::Decode(map, level::Reader::Editor);
  Require(game.ok == editor.ok);  // the readers differ only in the records
  if (!editor.ok) return 0;
  Require(game.level.cells == editor.level.cells);
  CheckRoundTrip(editor.level);
  CheckRoundTrip(game.level);
  return 0;
}
