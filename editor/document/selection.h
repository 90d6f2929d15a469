// A rectangle of the level and the piece it holds: tiles and every sprite
// standing in it, relative to its top-left corner. Copy, cut, delete, paste,
// move, flip and replace work on the document directly; the window makes
// each one undo step by wrapping it in BeginStep and EndStep. The player
// marker in slot 0 never moves and is never copied or deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/document/tools.h"

namespace editor {

// Cells col to col + width - 1 and row to row + height - 1. Empty when a side
// is 0 or less.
struct Area {
  int col = 0;
  int row = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Holds(int c, int r) const { return c >= col && c < col + width && r >= row && r < row + height; }
  bool operator==(const Area&) const = default;
};

// The rectangle with these two corners, in any order.
Area AreaBetween(Cell corner1, Cell corner2);
// Every cell of the level (empty without a grid).
Area WholeLevel(const Document& doc);
// The part of the area inside the grid.
Area ClipToLevel(const Document& doc, Area area);
// The smallest area holding both; an empty one adds nothing.
Area Cover(Area a, Area b);

struct PieceSprite {
  std::uint8_t def = 0;
  int col = 0;  // from the piece's left-hand column
  int row = 0;  // from the piece's top row
  bool operator==(const PieceSprite&) const = default;
};

struct Piece {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;  // row-major, width * height
  std::vector<PieceSprite> sprites;  // in slot order

  std::uint8_t Cell(int col, int row) const { return cells[static_cast<std::size_t>(row) * width + col]; }
  bool operator==(const Piece&) const = default;
};

// The piece in the area clipped to the grid: its tiles and the sprites whose
// cell lies in it.
Piece CopyArea(const Document& doc, Area area);

// The area's cells become empty (sky) and its sprites are removed. Returns
// how many sprites were removed.
int DeleteArea(Document& doc, Area area);

// What a paste or a move did.
struct Placed {
  Area area;                // the cells written, clipped to the grid
  int spritesDropped = 0;   // sprites that would have landed outside the grid
  int spritesReplaced = 0;  // sprites that stood in the cells written and are gone
  bool markerKept = false;  // the player marker stands in the cells written and stays
};

// Writes the piece with its top-left corner on the cell, cut at the level's
// edges: it replaces everything in the cells it covers, tiles and sprites,
// except the player marker. Its sprites landing outside are dropped.
Placed PastePiece(Document& doc, const Piece& piece, Cell at);

// Moves the area's tiles and sprites so that its top-left corner lands on
// the cell, replacing what stood there as a paste does. The old and new
// areas may overlap; cells left behind become sky. The moved sprites keep
// their slots; those landing outside are removed.
Placed MoveArea(Document& doc, Area area, Cell to);

// Mirrors the piece left to right.
void FlipPiece(Piece& piece);
// Mirrors the area in place, tiles and sprites.
void FlipArea(Document& doc, Area area);

// Every cell of the area holding `from` gets `to`. Returns how many changed.
int ReplaceTile(Document& doc, Area area, std::uint8_t from, std::uint8_t to);

}  // namespace editor
