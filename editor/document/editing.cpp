/*
 * Maps view pixels to cells and applies the chosen tool to one cell.
 */
#include "editor/document/editing.h"

#include <cmath>

#include "editor/document/auto_grass.h"

namespace editor {

int CellFromPixel(double pixel, float scroll, int cellPixels) {
  // Pixel 59.6 with scroll 2 rounds to 60, 60 / 20 gives 3, plus 2 gives column 5.
  return static_cast<int>(std::nearbyint(pixel)) / cellPixels + static_cast<int>(scroll);
}

bool ApplyTool(Document& doc, const ToolState& tool, int col, int row) {
  if (!doc.HasGrid() || col < 0 || col > doc.mapMaxCol || row < 0 || row > doc.mapMaxRow) return false;
  const auto c = static_cast<std::int16_t>(col);
  const auto r = static_cast<std::int16_t>(row);
  // The tile tool stores selection itself as the tile value. A sprite selection under 16 places a
  // sprite; any higher selection kills sprites on the cell.
  if (!tool.placingSprites) {
    doc.Cell(col, row) = static_cast<std::uint8_t>(tool.selection);
    if (tool.autoGrass) GrowGrass(doc, GrassReach({col, row}));
  } else if (tool.selection < 16)
    CreateSprite(doc, tool.selection, c, r);
  else
    KillSprite(doc, c, r);
  return true;
}

}  // namespace editor
