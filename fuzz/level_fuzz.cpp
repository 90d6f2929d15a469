// Arbitrary bytes into both readers and the game's LoadMap; whatever decodes
// is written again and must read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/core/game.h"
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
  game::State g;
  const level::Result<> built = game::BuildWorld(g, map);
  if (!built.ok()) {
    Require(!built.reason().empty() && g.lastSprite == -1 && g.MapCells.empty());
    return;
  }
  Require(g.lastSprite >= 0 && g.MapCells == decoded.cells);
  Require(g.mapMaxCol + 1 == decoded.width && g.mapMaxRow + 1 == decoded.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view map(reinterpret_cast<const char*>(data), size);
  const level::Result<level::Decoded> game = level::Decode(map, level::Reader::Game);
  const level::Result<level::Decoded> editor = level::Decode(map, level::Reader::Editor);
  Require(game.ok() == editor.ok());  // the readers differ only in the records
  if (!editor.ok()) {
    Require(!game.reason().empty() && game.reason() == editor.reason());
    return 0;
  }
  Require(game.value().cells == editor.value().cells);
  CheckGameWorld(map, game.value());
  CheckRoundTrip(editor.value());
  CheckRoundTrip(game.value());
  return 0;
}
