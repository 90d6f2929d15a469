/*
 * Carries out the selection commands on the document's grid and sprite list. Each public function
 * clips its area to the grid first, so callers may pass areas reaching past the edges. Sprites are
 * matched by the cell under their position through ForSpritesIn, which starts at slot 1, so the
 * marker is never copied, removed or moved here. Removal clears alive through SetSprite and leaves
 * the slot in the list, while a paste adds new sprites with CreateSprite.
 */
#include "editor/document/selection.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// The cell a sprite stands on.
Cell SpriteCell(const EditorSprite& s) {
  // floor, not truncation: a sprite at x = -0.5 stands on column -1, outside the level, rather
  // than on column 0.
  return {static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y))};
}

bool InLevel(const Document& doc, int col, int row) {
  return doc.HasGrid() && col >= 0 && col <= doc.mapMaxCol && row >= 0 && row <= doc.mapMaxRow;
}

// The placed sprites (never the marker) standing in the area, by slot.
template <typename Visit>
void ForSpritesIn(const Document& doc, Area area, Visit visit) {
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
    const Cell cell = SpriteCell(s);
    if (s.alive && area.Holds(cell.col, cell.row)) visit(slot, s, cell);
  }
}

void RemoveSprite(Document& doc, std::size_t slot) {
  EditorSprite gone = doc.sprites[slot];
  gone.alive = false;
  SetSprite(doc, slot, gone);
}

// Writes the piece's tiles at the cell, cut at the edges; returns the area written.
Area PasteTiles(Document& doc, const Piece& piece, Cell at) {
  // Cells of the piece outside the level are skipped: a 5-wide piece at column -2 writes its
  // columns 2 to 4 into level columns 0 to 2.
  const Area written = ClipToLevel(doc, {at.col, at.row, piece.width, piece.height});
  for (int row = written.row; row < written.row + written.height; ++row)
    for (int col = written.col; col < written.col + written.width; ++col)
      doc.Cell(col, row) = piece.Cell(col - at.col, row - at.row);
  return written;
}

bool MarkerIn(const Document& doc, Area area) {
  if (doc.sprites.empty() || !doc.sprites[0].alive) return false;
  const Cell marker = SpriteCell(doc.sprites[0]);
  return area.Holds(marker.col, marker.row);
}

// Removes the placed sprites standing in the area, except those in the
// slots kept (sorted); returns how many went.
int RemoveSpritesIn(Document& doc, Area area, const std::vector<std::size_t>& kept = {}) {
  int removed = 0;
  ForSpritesIn(doc, area, [&](std::size_t slot, const EditorSprite&, Cell) {
    // kept must be sorted for binary_search; MoveArea builds it in rising slot order.
    if (std::binary_search(kept.begin(), kept.end(), slot)) return;
    RemoveSprite(doc, slot);
    ++removed;
  });
  return removed;
}

void ClearTiles(Document& doc, Area area) {
  for (int row = area.row; row < area.row + area.height; ++row)
    std::fill_n(&doc.Cell(area.col, row), area.width, kEmptyCell);
}

}  // namespace

Area AreaBetween(Cell corner1, Cell corner2) {
  const int col = std::min(corner1.col, corner2.col);
  const int row = std::min(corner1.row, corner2.row);
  // The result covers both corners: (5, 2) and (3, 4) give column 3, row 2, width 3, height 3.
  return {col, row, std::max(corner1.col, corner2.col) - col + 1, std::max(corner1.row, corner2.row) - row + 1};
}

Area WholeLevel(const Document& doc) {
  if (!doc.HasGrid()) return {};
  return {0, 0, doc.mapMaxCol + 1, doc.mapMaxRow + 1};
}

Area ClipToLevel(const Document& doc, Area area) {
  const Area level = WholeLevel(doc);
  const int col = std::max(area.col, level.col);
  const int row = std::max(area.row, level.row);
  const int right = std::min(area.col + area.width, level.col + level.width);
  const int bottom = std::min(area.row + area.height, level.row + level.height);
  // An area wholly outside, or one with no size, gives the default empty area at 0, 0.
  if (right <= col || bottom <= row) return {};
  return {col, row, right - col, bottom - row};
}

Area Cover(Area a, Area b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int col = std::min(a.col, b.col);
  const int row = std::min(a.row, b.row);
  return {col, row, std::max(a.col + a.width, b.col + b.width) - col, std::max(a.row + a.height, b.row + b.height) - row};
}

Piece CopyArea(const Document& doc, Area area) {
  const Area inside = ClipToLevel(doc, area);
  Piece piece{inside.width, inside.height, {}, {}};
  piece.cells.reserve(static_cast<std::size_t>(inside.width) * std::max(inside.height, 0));
  for (int row = inside.row; row < inside.row + inside.height; ++row)
    for (int col = inside.col; col < inside.col + inside.width; ++col) piece.cells.push_back(doc.Cell(col, row));
  ForSpritesIn(doc, inside, [&](std::size_t, const EditorSprite& s, Cell cell) {
    // Offsets come from the sprite's whole cell, so its position within the cell is not kept in
    // the piece.
    piece.sprites.push_back({s.def, cell.col - inside.col, cell.row - inside.row});
  });
  return piece;
}

int DeleteArea(Document& doc, Area area) {
  const Area inside = ClipToLevel(doc, area);
  ClearTiles(doc, inside);
  return RemoveSpritesIn(doc, inside);
}

Placed PastePiece(Document& doc, const Piece& piece, Cell at) {
  Placed placed{PasteTiles(doc, piece, at)};
  // Sprites standing in the written cells are removed before the piece's sprites are created, so
  // the new ones are never counted as replaced.
  placed.spritesReplaced = RemoveSpritesIn(doc, placed.area);
  placed.markerKept = MarkerIn(doc, placed.area);
  for (const PieceSprite& s : piece.sprites) {
    const int col = at.col + s.col;
    const int row = at.row + s.row;
    if (InLevel(doc, col, row))
      CreateSprite(doc, s.def, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
    else
      ++placed.spritesDropped;
  }
  return placed;
}

Placed MoveArea(Document& doc, Area area, Cell to) {
  const Area from = ClipToLevel(doc, area);
  Piece tiles = CopyArea(doc, from);
  tiles.sprites.clear();  // the sprites move in their own slots below
  // Tiles are copied before the source is cleared, so overlapping source and target areas still
  // read the old cells.
  ClearTiles(doc, from);
  Placed placed{PasteTiles(doc, tiles, to)};
  std::vector<std::size_t> moving;  // in rising order
  // The moving slots are gathered before any removal, so sprites of the source that stand where
  // the area lands are kept, not replaced.
  ForSpritesIn(doc, from, [&](std::size_t slot, const EditorSprite&, Cell) { moving.push_back(slot); });
  placed.spritesReplaced = RemoveSpritesIn(doc, placed.area, moving);
  placed.markerKept = MarkerIn(doc, placed.area);
  const int dx = to.col - from.col;
  const int dy = to.row - from.row;
  // The source is searched again by the sprites' old positions; nothing in it was removed above,
  // since every sprite there is in moving.
  ForSpritesIn(doc, from, [&](std::size_t slot, const EditorSprite& s, Cell cell) {
    if (!InLevel(doc, cell.col + dx, cell.row + dy)) {
      RemoveSprite(doc, slot);
      ++placed.spritesDropped;
      return;
    }
    doc.sprites[slot].x = static_cast<float>(double(s.x) + dx);
    doc.sprites[slot].y = static_cast<float>(double(s.y) + dy);
  });
  return placed;
}

void FlipPiece(Piece& piece) {
  for (int row = 0; row < piece.height; ++row) {
    const auto begin = piece.cells.begin() + static_cast<std::ptrdiff_t>(row) * piece.width;
    std::reverse(begin, begin + piece.width);
  }
  // A sprite at column c of a w-wide piece goes to w - 1 - c: in a 5-wide piece, column 1 becomes
  // column 3.
  for (PieceSprite& s : piece.sprites) s.col = piece.width - 1 - s.col;
}

void FlipArea(Document& doc, Area area) {
  const Area inside = ClipToLevel(doc, area);
  for (int row = inside.row; row < inside.row + inside.height; ++row)
    std::reverse(&doc.Cell(inside.col, row), &doc.Cell(inside.col, row) + inside.width);
  const int mirror = 2 * inside.col + inside.width - 1;  // a column and its image add up to this
  ForSpritesIn(doc, inside, [&](std::size_t slot, const EditorSprite& s, Cell cell) {
    // Only the whole cell is mirrored, so the offset within the cell is kept: x = 3.25 in columns
    // 2 to 6 (mirror 8) becomes 3.25 + 8 - 6 = 5.25.
    doc.sprites[slot].x = static_cast<float>(double(s.x) + (mirror - 2 * cell.col));
  });
}

int ReplaceTile(Document& doc, Area area, std::uint8_t from, std::uint8_t to) {
  const Area inside = ClipToLevel(doc, area);
  if (from == to) return 0;
  int changed = 0;
  for (int row = inside.row; row < inside.row + inside.height; ++row)
    for (int col = inside.col; col < inside.col + inside.width; ++col)
      if (doc.Cell(col, row) == from) {
        doc.Cell(col, row) = to;
        ++changed;
      }
  return changed;
}

}  // namespace editor
