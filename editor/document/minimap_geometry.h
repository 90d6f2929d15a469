// Where the whole level sits in the minimap strip above the view: at least
// one pixel per cell, larger when the strip has room. A level wider (or
// taller) than the strip at one pixel per cell slides under it so that the
// part in view stays in the middle.
#pragma once

#include "editor/document/selection.h"

namespace editor {

// The strip is never taller than this, so the view keeps its room.
inline constexpr int kMinimapMostPixels = 96;

struct MinimapLayout {
  int cellPixels = 1;
  int originX = 0;  // the strip's top left corner in the whole level's picture
  int originY = 0;
  int width = 0;    // the strip's own size in pixels
  int height = 0;
  bool operator==(const MinimapLayout&) const = default;
};

// The layout for a level of cols x rows cells in a strip this wide, with the
// cells in view centred where the level is larger than the strip.
MinimapLayout LayOutMinimap(int cols, int rows, int stripWidth, Area shown);

// The level's cell under a pixel of the strip, kept inside the level.
Cell MinimapCell(const MinimapLayout& layout, int cols, int rows, int x, int y);

// The scroll position that puts the cell in the middle of a view of this
// many cells (the scroll bars keep it inside the level).
Cell CentredScroll(Cell cell, int viewCols, int viewRows);

}  // namespace editor
