/*
 * Carries out the editor's operations that touch many cells at once: line painting, strokes,
 * rectangles, flood fills, resizing and picking. PaintLine, ToolStroke and FillRectangle send each
 * cell through ApplyTool, which decides what the cell becomes. FloodFill writes tile values
 * straight into the grid, and FillWithTool runs the grass rule over the cells it reports. Inside
 * guards each direct grid access made here.
 */
#include "editor/document/tools.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editor/document/auto_grass.h"

namespace editor {

namespace {

bool Inside(const Document& doc, Cell c) {
  return doc.HasGrid() && c.col >= 0 && c.col <= doc.mapMaxCol && c.row >= 0 && c.row <= doc.mapMaxRow;
}

}  // namespace

bool PaintLine(Document& doc, const ToolState& tool, Cell from, Cell to) {
  // Bresenham's walk: each step moves one cell along the longer axis.
  const int dx = std::abs(to.col - from.col);
  // dy is kept negative so a single error term serves both axes: it starts at dx + dy, a column
  // step adds dy and a row step adds dx.
  const int dy = -std::abs(to.row - from.row);
  const int stepX = from.col < to.col ? 1 : -1;
  const int stepY = from.row < to.row ? 1 : -1;
  int error = dx + dy;
  bool painted = false;
  for (Cell c = from;;) {
    painted |= ApplyTool(doc, tool, c.col, c.row);
    if (c == to) break;
    const int twice = 2 * error;
    // Both tests can pass on one pass, giving a diagonal step. From (0,0) to (2,1): dx 2, dy -1,
    // error 1; twice 2 moves to column 1 and row 1 (error 2); then twice 4 moves only to column 2,
    // reaching (2,1).
    if (twice >= dy) {
      error += dy;
      c.col += stepX;
    }
    if (twice <= dx) {
      error += dx;
      c.row += stepY;
    }
  }
  return painted;
}

bool ToolStroke::To(Document& doc, Cell cell) {
  // On the first call there is no last cell, so the line runs from the cell to itself and paints
  // just that cell.
  const Cell from = last.value_or(cell);
  last = cell;
  if (!tool.placingSprites) return PaintLine(doc, tool, from, cell);
  const bool placing = tool.selection != kEraser;
  // Only placing is limited to once per cell; the eraser runs on every call. placed records each
  // cell that got a sprite in this stroke.
  if (placing && !placed.insert({cell.col, cell.row}).second) return false;
  return ApplyTool(doc, tool, cell.col, cell.row);
}

bool FillRectangle(Document& doc, const ToolState& tool, Cell corner1, Cell corner2) {
  if (!doc.HasGrid()) return false;
  // Clamping each edge to the grid clips the rectangle; one wholly outside leaves left above right
  // or top below bottom, so the loops run zero times and false is returned.
  const int left = std::max(std::min(corner1.col, corner2.col), 0);
  const int right = std::min(std::max(corner1.col, corner2.col), int(doc.mapMaxCol));
  const int top = std::max(std::min(corner1.row, corner2.row), 0);
  const int bottom = std::min(std::max(corner1.row, corner2.row), int(doc.mapMaxRow));
  bool any = false;
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) any |= ApplyTool(doc, tool, col, row);
  return any;
}

int FloodFill(Document& doc, Cell start, std::uint8_t value, std::vector<Cell>* filled) {
  if (!Inside(doc, start)) return 0;
  const std::uint8_t old = doc.Cell(start.col, start.row);
  // Needed for termination: if the new value equalled the old one, painted cells would still match
  // old and be pushed again without end.
  if (old == value) return 0;
  // Cells are painted when pushed, so none is pushed twice and the stack
  // never holds more than the level's cells.
  std::vector<Cell> pending{start};
  doc.Cell(start.col, start.row) = value;
  if (filled) filled->push_back(start);
  int changed = 1;
  while (!pending.empty()) {
    const Cell c = pending.back();
    pending.pop_back();
    for (Cell n : {Cell{c.col - 1, c.row}, Cell{c.col + 1, c.row}, Cell{c.col, c.row - 1}, Cell{c.col, c.row + 1}}) {
      if (!Inside(doc, n) || doc.Cell(n.col, n.row) != old) continue;
      doc.Cell(n.col, n.row) = value;
      ++changed;
      pending.push_back(n);
      if (filled) filled->push_back(n);
    }
  }
  return changed;
}

int FillWithTool(Document& doc, const ToolState& tool, Cell start) {
  std::vector<Cell> filled;
  // The cell list is gathered only with Auto Grass on; otherwise filled stays empty and no grass
  // is grown.
  const int changed = FloodFill(doc, start, static_cast<std::uint8_t>(tool.selection), tool.autoGrass ? &filled : nullptr);
  for (Cell c : filled) GrowGrass(doc, GrassReach(c));
  return changed;
}

int ResizeLevel(Document& doc, int width, int height) {
  const int maxCol = width - 1;
  const int maxRow = height - 1;
  // The new grid starts all empty, and only the overlap of the old and new sizes is copied,
  // indexed by the new width, so shrinking crops the right and bottom and growing adds empty cells
  // there.
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kEmptyCell);
  const int keptCols = doc.HasGrid() ? std::min(maxCol, int(doc.mapMaxCol)) + 1 : 0;
  const int keptRows = doc.HasGrid() ? std::min(maxRow, int(doc.mapMaxRow)) + 1 : 0;
  for (int row = 0; row < keptRows; ++row)
    for (int col = 0; col < keptCols; ++col)
      cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] =
          doc.Cell(col, row);
  doc.mapCells = std::move(cells);
  doc.mapMaxCol = static_cast<std::int16_t>(maxCol);
  doc.mapMaxRow = static_cast<std::int16_t>(maxRow);

  int removed = 0;
  // Slot 0 is skipped, so the sprite in the first slot stays even when it falls outside the new
  // grid.
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
    // Only the far edges are tested, since resizing moves just the last column and row.
    if (s.alive && (s.x > float(maxCol) || s.y > float(maxRow))) {
      SetSprite(doc, slot, EditorSprite{false, s.x, s.y, s.def});  // the slot is free for the next sprite
      ++removed;
    }
  }
  return removed;
}

std::optional<ToolState> PickAt(const Document& doc, Cell cell) {
  if (!Inside(doc, cell)) return std::nullopt;
  // Walks the list from its end, so of several live sprites on the cell, the one listed last is
  // picked.
  for (auto s = doc.sprites.rbegin(); s != doc.sprites.rend(); ++s)
    if (s->alive && s->x == float(cell.col) && s->y == float(cell.row)) return ToolState{true, s->def};
  return ToolState{false, std::int16_t{doc.Cell(cell.col, cell.row)}};  // an empty cell gives the eraser
}

}  // namespace editor
