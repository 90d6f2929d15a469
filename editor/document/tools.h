// The designer's tools beyond one cell at a time: a joined-up stroke, a
// rectangle, a flood fill, a change of the level's size and the pick that
// reads the tool back from a cell. Each is one user operation on the
// document.
#pragma once

#include <optional>

#include "editor/document/editing.h"

namespace editor {

struct Cell {
  int col = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// Paints every cell on the straight line from one cell to the next, both
// ends included, so a fast drag leaves no gaps. Cells outside the grid are
// skipped. Returns whether any cell was painted.
bool PaintLine(Document& doc, const ToolState& tool, Cell from, Cell to);

// Applies the tool to every cell of the rectangle with these two corners
// (in any order), clipped to the grid. Returns whether any cell was inside.
bool FillRectangle(Document& doc, const ToolState& tool, Cell corner1, Cell corner2);

// Gives the tile value to the cell and every cell joined to it through its
// four sides that holds the same value as it did. Linear in the level size,
// without recursion. Returns how many cells changed.
int FloodFill(Document& doc, Cell start, std::uint8_t value);

// Changes the level to width x height cells, keeping every cell at its
// column and row; new cells are empty. Sprites outside the new grid are
// removed, except the player marker. Returns how many were removed.
int ResizeLevel(Document& doc, int width, int height);

// The tool that would put back what the cell shows: the type of the topmost
// sprite on it, else its tile (an empty cell gives the tile eraser). Nothing
// outside the grid.
std::optional<ToolState> PickAt(const Document& doc, Cell cell);

}  // namespace editor
