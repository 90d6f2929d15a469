#include "editor/document/document.h"

#include <algorithm>

namespace editor {

void DefineTiles(Document& doc) {
  doc.TilePictures.fill(0);
  for (std::uint8_t v = 0; v <= 5; ++v) doc.TilePictures[v] = v;
}

void ClearSprites(Document& doc) { doc.Sprites.clear(); }

namespace {

void PlacePlayerMarker(Document& doc) {
  doc.Sprites.assign(1, EditorSprite{true, float(kMarkerX), float(kMarkerY), 0});
}

}  // namespace

namespace {

// CreateSprite with the search for a free slot starting at `from`, for
// callers that know every slot below it is taken: a load then stays linear in
// the number of records.
void CreateSpriteFrom(Document& doc, std::size_t from, std::int16_t defID, std::int16_t x, std::int16_t y) {
  if (doc.Sprites.empty()) doc.Sprites.push_back(EditorSprite{});  // slot 0 stays the marker's
  auto freeSlot = std::find_if(doc.Sprites.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(from, 1)),
                               doc.Sprites.end(), [](const EditorSprite& s) { return !s.alive; });
  if (freeSlot == doc.Sprites.end()) freeSlot = doc.Sprites.insert(doc.Sprites.end(), EditorSprite{});
  *freeSlot = EditorSprite{true, float(x), float(y), static_cast<std::uint8_t>(defID)};
}

}  // namespace

void CreateSprite(Document& doc, std::int16_t defID, std::int16_t x, std::int16_t y) {
  CreateSpriteFrom(doc, 1, defID, x, y);
}

int KillSprite(Document& doc, std::int16_t x, std::int16_t y) {
  int removed = 0;
  for (std::size_t slot = 1; slot < doc.Sprites.size(); ++slot) {
    EditorSprite& s = doc.Sprites[slot];
    if (s.alive && s.x == float(x) && s.y == float(y)) {
      s.alive = false;
      ++removed;
    }
  }
  return removed;
}

void MakeEmptyLevel(Document& doc, int maxCol, int maxRow) {
  doc.mapMaxCol = static_cast<std::int16_t>(maxCol);
  doc.mapMaxRow = static_cast<std::int16_t>(maxRow);
  doc.MapCells.assign(static_cast<std::size_t>(maxCol + 1) * static_cast<std::size_t>(maxRow + 1), kEmptyCell);
  PlacePlayerMarker(doc);
}

level::Result<> LoadMap(Document& doc, std::string_view map) {
  level::Result<level::Decoded> decoded = level::Decode(map, level::Reader::Editor);
  if (!decoded.ok()) return level::Fail(decoded.reason());
  level::Decoded& level = decoded.value();
  doc.mapMaxCol = static_cast<std::int16_t>(level.width - 1);
  doc.mapMaxRow = static_cast<std::int16_t>(level.height - 1);
  doc.MapCells = std::move(level.cells);
  PlacePlayerMarker(doc);
  // Every slot filled so far is alive, so the first free one is at the end.
  for (const level::Record& r : level.records) CreateSpriteFrom(doc, doc.Sprites.size(), r.def, r.x, r.y);
  return level::Done{};
}

level::Result<std::string> MakeString(const Document& doc) {
  return level::MakeString(level::DocumentView{doc.mapMaxCol, doc.mapMaxRow, doc.MapCells, doc.Sprites});
}

}  // namespace editor
