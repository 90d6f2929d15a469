#include "editor/document/auto_grass.h"

namespace editor {

namespace {

bool IsBody(std::uint8_t value) { return value == kGroundTile || value == kEarthTile || value == kGrassTile; }

// What the rule makes of one cell, given the cells above and below it (none
// past the level's edge).
std::uint8_t GrassRule(const Document& doc, std::uint8_t value, const std::uint8_t* above, const std::uint8_t* below) {
  const bool skyAbove = above && ShowsSky(doc, *above);
  if ((value == kGroundTile || value == kEarthTile) && skyAbove) return kGrassTile;
  if (value == kGrassTile && above && IsBody(*above)) {
    // Buried grass becomes the ground or earth it stood on.
    if (below && (*below == kGroundTile || *below == kEarthTile)) return *below;
    return kGroundTile;
  }
  return value;
}

}  // namespace

bool ShowsSky(const Document& doc, std::uint8_t value) {
  return value >= doc.tilePictures.size() || doc.tilePictures[value] == 0;
}

int GrowGrass(Document& doc, Area area) {
  const Area inside = ClipToLevel(doc, area);
  int changed = 0;
  // Bottom up, so buried grass in a stack of it takes the body beneath.
  for (int col = inside.col; col < inside.col + inside.width; ++col)
    for (int row = inside.row + inside.height - 1; row >= inside.row; --row) {
      const std::uint8_t* above = row > 0 ? &doc.Cell(col, row - 1) : nullptr;
      const std::uint8_t* below = row < doc.mapMaxRow ? &doc.Cell(col, row + 1) : nullptr;
      const std::uint8_t now = GrassRule(doc, doc.Cell(col, row), above, below);
      if (now == doc.Cell(col, row)) continue;
      doc.Cell(col, row) = now;
      ++changed;
    }
  return changed;
}

Area GrassReach(Cell painted) { return {painted.col, painted.row, 1, 2}; }

}  // namespace editor
