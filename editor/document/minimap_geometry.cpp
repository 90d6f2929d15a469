/*
 * Places the whole level's picture under the minimap strip. LayOutMinimap picks one cell size and
 * an origin for each axis. MinimapCell maps a strip pixel back to a level cell through that
 * layout, and CentredScroll turns that cell into a scroll position.
 */
#include "editor/document/minimap_geometry.h"

#include <algorithm>

namespace editor {

namespace {

// The strip's start along one axis: 0 when the level fits, else the shown
// cells' middle in the middle, kept within the level.
int Origin(int levelPixels, int stripPixels, int shownStart, int shownCells, int cellPixels) {
  if (levelPixels <= stripPixels) return 0;
  // The start is doubled so that an odd count keeps its half: start 10, 5 cells at 2 pixels a cell
  // gives (20 + 5) * 2 / 2 = 25, the middle of pixels 20 to 29.
  const int middle = (2 * shownStart + shownCells) * cellPixels / 2;
  return std::clamp(middle - stripPixels / 2, 0, levelPixels - stripPixels);
}

}  // namespace

MinimapLayout LayOutMinimap(int cols, int rows, int stripWidth, Area shown) {
  MinimapLayout layout;
  if (cols <= 0 || rows <= 0 || stripWidth <= 0) return layout;
  // The largest whole size that fits both the strip's width and the height cap, never below 1: 300
  // columns and 50 rows in a 600-pixel strip give min(2, 96 / 50) = 1.
  layout.cellPixels = std::max(1, std::min(stripWidth / cols, kMinimapMostPixels / rows));
  layout.width = stripWidth;
  layout.height = std::min(rows * layout.cellPixels, kMinimapMostPixels);
  layout.originX = Origin(cols * layout.cellPixels, layout.width, shown.col, shown.width, layout.cellPixels);
  layout.originY = Origin(rows * layout.cellPixels, layout.height, shown.row, shown.height, layout.cellPixels);
  return layout;
}

Cell MinimapCell(const MinimapLayout& layout, int cols, int rows, int x, int y) {
  return {std::clamp((layout.originX + x) / layout.cellPixels, 0, std::max(cols - 1, 0)),
          std::clamp((layout.originY + y) / layout.cellPixels, 0, std::max(rows - 1, 0))};
}

Cell CentredScroll(Cell cell, int viewCols, int viewRows) {
  return {std::max(0, cell.col - viewCols / 2), std::max(0, cell.row - viewRows / 2)};
}

}  // namespace editor
