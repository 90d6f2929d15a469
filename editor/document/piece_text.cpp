/*
 * Converts between a Piece and its level string. PieceText builds a level the piece's size, with
 * the piece's sprites after an unused marker slot, and hands it to the level writer. ReadPiece
 * checks for the leading size digits, decodes with the editor's reader and keeps the grid and
 * sprite records as a piece.
 */
#include "editor/document/piece_text.h"

#include <algorithm>
#include <vector>

#include "level/level_file.h"
#include "level/level_string.h"

namespace editor {

level::Result<std::string> PieceText(const Piece& piece) {
  if (piece.width < 1 || piece.height < 1) return level::Fail("the piece holds no cell");
  std::vector<EditorSprite> sprites(1);  // slot 0, the marker's, is never written
  sprites.reserve(piece.sprites.size() + 1);
  for (const PieceSprite& s : piece.sprites) sprites.push_back({true, float(s.col), float(s.row), s.def});
  // The writer takes highest indexes, so a 3 by 2 piece is passed as 2 and 1.
  return level::WriteString({piece.width - 1, piece.height - 1, piece.cells, sprites});
}

level::Result<Piece> ReadPiece(std::string_view text) {
  const std::string line = level::JoinLines(text);
  // The width and height come first, as three digits each.
  if (line.size() < 6 || !std::all_of(line.begin(), line.begin() + 6, [](char c) { return c >= '0' && c <= '9'; }))
    return level::Fail("the text is not a level string: it does not start with a width and a height",
                       level::Problem::kNoSize);
  level::Result<level::Decoded> decoded = level::Decode(line, level::Reader::Editor);
  if (!decoded.ok()) return level::Fail("the text is not a level string: " + decoded.reason(), decoded.problem());
  level::Decoded& level = decoded.value();
  Piece piece{level.width, level.height, std::move(level.cells), {}};
  piece.sprites.reserve(level.records.size());
  // Each decoded record becomes one piece sprite, in the records' order.
  for (const level::Record& r : level.records) piece.sprites.push_back({r.def, r.x, r.y});
  return piece;
}

}  // namespace editor
