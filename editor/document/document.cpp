/*
 * Keeps the sprite list and its record of free slots in step as sprites are placed, killed,
 * restored, or the level is replaced. Slot 0 holds the player marker. CreateSprite takes the
 * lowest free slot above it through LowestFreeSlot, and SetSprite and ResizeSprites push freed or
 * added slots onto freeSlots. A reused slot stays in the heap and is dropped lazily once it
 * reaches the top. MakeEmptyLevel and LoadMap set the grid, then reset the sprites to the marker
 * alone.
 */
#include "editor/document/document.h"

#include <algorithm>

namespace editor {

void ClearSprites(Document& doc) {
  doc.sprites.clear();
  // Resetting the heap along with the list keeps slot numbers from the old level out of the new
  // one.
  doc.freeSlots = {};
}

namespace {

void PlacePlayerMarker(Document& doc) {
  ClearSprites(doc);
  doc.sprites.push_back(EditorSprite{true, float(kMarkerX), float(kMarkerY), 0});
}

// The lowest free slot above 0, or the end of the list. Entries taken since
// they were recorded are dropped on the way, so each costs one pop in all.
std::size_t LowestFreeSlot(Document& doc) {
  while (!doc.freeSlots.empty()) {
    const std::size_t slot = doc.freeSlots.top();
    // A slot past the end after a cut, or one holding a live sprite, is stale; it is popped and
    // the next lowest is checked.
    if (slot < doc.sprites.size() && !doc.sprites[slot].alive) return slot;
    doc.freeSlots.pop();
  }
  return doc.sprites.size();
}

}  // namespace

void ResizeSprites(Document& doc, std::size_t slots) {
  // Starting at max(size, 1) keeps slot 0 out of the heap: growing an empty list to 4 pushes 1, 2,
  // 3. Shrinking pushes nothing, and the cut slots stay behind as stale entries.
  for (std::size_t added = std::max<std::size_t>(doc.sprites.size(), 1); added < slots; ++added)
    doc.freeSlots.push(added);
  doc.sprites.resize(slots);
}

void SetSprite(Document& doc, std::size_t slot, const EditorSprite& sprite) {
  if (slot < doc.sprites.size()) {
    doc.sprites[slot] = sprite;
  } else {
    // Growing to slot and then pushing puts the sprite at index slot, and the slots in between are
    // recorded as free.
    ResizeSprites(doc, slot);
    doc.sprites.push_back(sprite);
  }
  // Slot 0 is never recorded, so the marker's slot is never handed out.
  if (slot > 0 && !sprite.alive) doc.freeSlots.push(slot);
}

void CreateSprite(Document& doc, std::int16_t defID, std::int16_t x, std::int16_t y) {
  // LowestFreeSlot returns size() when nothing is free, so this placeholder keeps it from ever
  // returning 0.
  if (doc.sprites.empty()) doc.sprites.push_back(EditorSprite{});  // slot 0 stays the marker's
  SetSprite(doc, LowestFreeSlot(doc), EditorSprite{true, float(x), float(y), static_cast<std::uint8_t>(defID)});
}

int KillSprite(Document& doc, std::int16_t x, std::int16_t y) {
  int removed = 0;
  // Killed sprites stay in the list as dead entries with their position and type, and SetSprite
  // records their slots as free.
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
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
  // The cell count is computed in size_t, so width * height is not an int product.
  doc.mapCells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kEmptyCell);
  PlacePlayerMarker(doc);
}

level::Result<> LoadMap(Document& doc, std::string_view map) {
  level::Result<level::Decoded> decoded = level::Decode(map, level::Reader::Editor);
  // Returns before doc is touched, so a failed decode leaves the document as it was.
  if (!decoded.ok()) return decoded.failure();
  level::Decoded& level = decoded.value();
  doc.mapMaxCol = static_cast<std::int16_t>(level.width - 1);
  doc.mapMaxRow = static_cast<std::int16_t>(level.height - 1);
  doc.mapCells = std::move(level.cells);
  PlacePlayerMarker(doc);
  // After the marker the heap is empty, so each CreateSprite appends: record i lands in slot i + 1
  // with no reallocation.
  doc.sprites.reserve(level.records.size() + 1);
  for (const level::Record& r : level.records) CreateSprite(doc, r.def, r.x, r.y);
  return level::Done{};
}

level::Result<std::string> MakeString(const Document& doc) {
  return level::MakeString(level::DocumentView{doc.mapMaxCol, doc.mapMaxRow, doc.mapCells, doc.sprites});
}

}  // namespace editor
