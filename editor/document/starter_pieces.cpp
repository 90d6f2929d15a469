/*
 * Builds the editor's built-in pieces from drawn rows of characters: Drawn turns each row into
 * tiles and sprites, and StarterPieces gives each piece its name.
 */
#include "editor/document/starter_pieces.h"

#include <initializer_list>
#include <string_view>

namespace editor {

namespace {

// A piece from rows of characters: digits are tiles, and a letter is a
// sprite standing on sky: H hydrant, G smart gremlin, D dumb gremlin, L an
// extra life.
Piece Drawn(std::initializer_list<std::string_view> rows) {
  // The width is the first row's length; each piece below draws all its rows that long, so cells
  // ends up with width * height entries.
  Piece piece{int(rows.begin()->size()), int(rows.size()), {}, {}};
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < int(line.size()); ++col) {
      const char c = line[std::size_t(col)];
      // A letter gives a sprite def and leaves tile 0 under it; any other character is read as a
      // digit through c - '0'. In "Gremlin pit" the D at column 3 of row 1 becomes sprite def 4 at
      // (3, 1) over tile 0.
      const std::uint8_t sprite = c == 'H' ? 1 : c == 'G' ? 3 : c == 'D' ? 4 : c == 'L' ? 5 : 0;
      // Sprites are listed in reading order, row by row and left to right within a row.
      if (sprite != 0) piece.sprites.push_back({sprite, col, row});
      piece.cells.push_back(sprite != 0 ? 0 : std::uint8_t(c - '0'));
    }
    ++row;
  }
  return piece;
}

}  // namespace

std::vector<NamedPiece> StarterPieces() {
  return {
      {"Ledge", Drawn({"0000000",
                       "0033330",
                       "0000000",
                       "0000000",
                       "3333333",
                       "4444444",
                       "4444444"})},
      {"Spring launch", Drawn({"00000000",
                               "00001111",
                               "00000000",
                               "00000000",
                               "00000000",
                               "00000000",
                               "32333333",
                               "44444444",
                               "44444444"})},
      {"Gremlin pit", Drawn({"3300033",
                             "440D044",
                             "4444444"})},
      {"Extra life on a shelf", Drawn({"0L000",
                                       "01110",
                                       "00000",
                                       "00000",
                                       "33333",
                                       "44444",
                                       "44444"})},
  };
}

}  // namespace editor
