// The level being edited: the grid of tile values, the placed sprites and the
// player marker in slot 0. Plain data; the window owns one and redraws after
// every change.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_string.h"
#include "level/tile_pictures.h"

namespace editor {

using level::EditorSprite;

inline constexpr std::uint8_t kEmptyCell = level::kEmptyCell;
inline constexpr int kMarkerX = 3;
inline constexpr int kMarkerY = 3;

struct Document {
  std::vector<std::uint8_t> mapCells;  // row-major; empty while there is no grid
  std::int16_t mapMaxCol = 0;
  std::int16_t mapMaxRow = 0;
  std::vector<EditorSprite> sprites;  // slots 0 to lastSprite(); slot 0 is the player marker
  std::array<std::uint8_t, 8> tilePictures = level::kTilePictures;  // tile value -> tile picture
  // Slots that were free when put here, lowest on top. An entry may have been
  // taken again since (or cut off the end); CreateSprite skips those.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> freeSlots;

  bool HasGrid() const { return !mapCells.empty(); }
  int lastSprite() const { return static_cast<int>(sprites.size()) - 1; }
  std::uint8_t& Cell(int col, int row) { return mapCells[Index(col, row)]; }
  std::uint8_t Cell(int col, int row) const { return mapCells[Index(col, row)]; }

 private:
  std::size_t Index(int col, int row) const {
    return static_cast<std::size_t>(row) * (mapMaxCol + 1) + static_cast<std::size_t>(col);
  }
};

// Empties the sprite list (lastSprite -1), the marker included.
void ClearSprites(Document& doc);

// Places a sprite on a cell: reuses the lowest free slot above 0, else grows
// the list. Slot 0 belongs to the player marker and is never taken, so every
// placed sprite is written; on an empty list slot 0 is left free for it.
void CreateSprite(Document& doc, std::int16_t defID, std::int16_t x, std::int16_t y);

// Puts a sprite into a slot (the list grows when needed), keeping the record
// of free slots; what the history uses to restore a slot.
void SetSprite(Document& doc, std::size_t slot, const EditorSprite& sprite);

// Cuts or grows the list to this many slots; new slots are free.
void ResizeSprites(Document& doc, std::size_t slots);

// Removes every sprite on the cell except the player marker. Returns how many.
int KillSprite(Document& doc, std::int16_t x, std::int16_t y);

// Replaces the document with an empty level of width x height cells, with
// the marker in slot 0.
void MakeEmptyLevel(Document& doc, int width, int height);

// Replaces the document with a decoded level string. A string that cannot be
// decoded changes nothing and says why.
level::Result<> LoadMap(Document& doc, std::string_view map);

// The level string of the document, or why it cannot be written.
level::Result<std::string> MakeString(const Document& doc);

}  // namespace editor
