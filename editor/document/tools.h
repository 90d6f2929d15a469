// The designer's tools beyond one cell at a time: a joined-up stroke, a
// rectangle, a flood fill, a change of the level's size and the pick that
// reads the tool back from a cell. Each is one user operation on the
// document.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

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

// One stroke of the tool, from press to release. Tiles join up with the last
// cell, so a fast drag leaves no gaps; sprites go where the pointer is. A
// sprite goes on each cell the stroke reaches once: moving inside a cell, or coming back to one, places no more,
// so a shaky click places one sprite; a new stroke on the cell piles another.
class ToolStroke {
 public:
  explicit ToolStroke(const ToolState& used) : tool(used) {}
  // The pointer is over the cell (the press first). Returns whether the
  // level changed.
  bool To(Document& doc, Cell cell);

 private:
  ToolState tool;
  std::optional<Cell> last;
  std::set<std::pair<int, int>> placed;  // cells that got a sprite
};

// Applies the tool to every cell of the rectangle with these two corners
// (in any order), clipped to the grid. Returns whether any cell was inside.
bool FillRectangle(Document& doc, const ToolState& tool, Cell corner1, Cell corner2);

// Gives the tile value to the cell and every cell joined to it through its
// four sides that holds the same value as it did. Linear in the level size,
// without recursion. Returns how many cells changed.
int FloodFill(Document& doc, Cell start, std::uint8_t value, std::vector<Cell>* filled = nullptr);

// The filling tile tool on a cell: a flood fill of its tile, finished by
// the grass rule on every cell filled when the tool has Auto Grass on.
// Returns how many cells the fill changed.
int FillWithTool(Document& doc, const ToolState& tool, Cell start);

// Changes the level to width x height cells, keeping every cell at its
// column and row; new cells are empty. Sprites outside the new grid are
// removed, except the player marker. Returns how many were removed.
int ResizeLevel(Document& doc, int width, int height);

// The tool that would put back what the cell shows: the type of the topmost
// sprite on it, else its tile (an empty cell gives the tile eraser). Nothing
// outside the grid.
std::optional<ToolState> PickAt(const Document& doc, Cell cell);

}  // namespace editor
