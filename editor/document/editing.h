// The mouse tools: which cell a pointer position addresses and what the
// chosen tool does to it.
#pragma once

#include <cstdint>

#include "editor/document/document.h"

namespace editor {

inline constexpr int kCellPixels = 20;
inline constexpr std::int16_t kEraser = 255;

// The tool chosen from the palettes: the tile tool paints a tile value (255
// erases tiles); the sprite tool places a sprite type (255 erases sprites).
// A filling tile tool floods the joined cells of one tile instead of painting.
struct ToolState {
  bool placingSprites = false;
  std::int16_t selection = 0;
  bool filling = false;
  // The select tool: a drag selects a rectangle or moves the selection; the
  // palettes' choice waits until a palette is used again.
  bool selecting = false;
  // Tiles > Auto Grass: each painted tile applies the grass rule to its
  // column (auto_grass.h), inside the same step.
  bool autoGrass = false;
  bool operator==(const ToolState&) const = default;
};

// The column (or row) under a pixel of the view: the pixel rounded, divided by
// the cell size with the remainder dropped towards zero, plus the scroll
// position. So up to one cell less a pixel before the view's edge still
// addresses the first shown cell.
int CellFromPixel(double pixel, float scroll, int cellPixels = kCellPixels);

// Applies the tool to one cell, with the grass rule when the tile tool has
// Auto Grass on. Returns false, changing nothing, when there is
// no grid or the cell is outside it.
bool ApplyTool(Document& doc, const ToolState& tool, int col, int row);

}  // namespace editor
