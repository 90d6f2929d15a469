#include "editor/document/document.h"

#include <algorithm>

namespace editor {

void ClearSprites(Document& doc) {
  doc.Sprites.clear();
  doc.freeSlots = {};
}

namespace {

void PlacePlayerMarker(Document& doc) {
  ClearSprites(doc);
  doc.Sprites.push_back(EditorSprite{true, float(kMarkerX), float(kMarkerY), 0});
}

// The lowest free slot above 0, or the end of the list. Entries taken since
// they were recorded are dropped on the way, so each costs one pop in all.
std::size_t LowestFreeSlot(Document& doc) {
  while (!doc.freeSlots.empty()) {
    const std::size_t slot = doc.freeSlots.top();
    if (slot < doc.Sprites.size() && !doc.Sprites[slot].alive) return slot;
    doc.freeSlots.pop();
  }
  return doc.Sprites.size();
}

}  // namespace

void ResizeSprites(Document& doc, std::size_t slots) {
  for (std::size_t added = std::max<std::size_t>(doc.Sprites.size(), 1); added < slots; ++added)
    doc.freeSlots.push(added);
  doc.Sprites.resize(slots);
}

void SetSprite(Document& doc, std::size_t slot, const EditorSprite& sprite) {
  if (slot < doc.Sprites.size()) {
    doc.Sprites[slot] = sprite;
  } else {
    ResizeSprites(doc, slot);
    doc.Sprites.push_back(sprite);
  }
  if (slot > 0 && !sprite.alive) doc.freeSlots.push(slot);
}

void CreateSprite(Document& doc, std::int16_t defID, std::int16_t x, std::int16_t y) {
  if (doc.Sprites.empty()) doc.Sprites.push_back(EditorSprite{});  // slot 0 stays the marker's
  SetSprite(doc, LowestFreeSlot(doc), EditorSprite{true, float(x), float(y), static_cast<std::uint8_t>(defID)});
}

int KillSprite(Document& doc, std::int16_t x, std::int16_t y) {
  int removed = 0;
  for (std::size_t slot = 1; slot < doc.Sprites.size(); ++slot) {
    const EditorSprite& s = doc.Sprites[slot];
    if (s.alive && s.x == float(x) && s.y == float(y)) {
      SetSprite(doc, slot, EditorSprite{false, s.x, s.y, s.def});
      ++removed;
    }
  }
  return removed;
}

void MakeEmptyLevel(Document& doc, int width, int height) {
  doc.mapMaxCol = static_cast<std::int16_t>(width - 1);
  doc.mapMaxRow = static_cast<std::int16_t>(height - 1);
  doc.MapCells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kEmptyCell);
  PlacePlayerMarker(doc);
}

level::Result<> LoadMap(Document& doc, std::string_view map) {
  level::Result<level::Decoded> decoded = level::Decode(map, level::Reader::Editor);
  if (!decoded.ok()) return decoded.failure();
  level::Decoded& level = decoded.value();
  doc.mapMaxCol = static_cast<std::int16_t>(level.width - 1);
  doc.mapMaxRow = static_cast<std::int16_t>(level.height - 1);
  doc.MapCells = std::move(level.cells);
  PlacePlayerMarker(doc);
  doc.Sprites.reserve(level.records.size() + 1);
  for (const level::Record& r : level.records) CreateSprite(doc, r.def, r.x, r.y);
  return level::Done{};
}

level::Result<std::string> MakeString(const Document& doc) {
  return level::MakeString(level::DocumentView{doc.mapMaxCol, doc.mapMaxRow, doc.MapCells, doc.Sprites});
}

}  // namespace editor
