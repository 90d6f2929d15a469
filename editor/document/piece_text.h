// A piece as text, so it travels through the clipboard between editors, into
// a text file and back: the level string of a level the piece's size holding
// its sprites. Any level string read back is a piece of that level's size.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "editor/document/selection.h"

namespace editor {

// The piece's level string, or why the format cannot hold it (an empty piece).
level::Result<std::string> PieceText(const Piece& piece);

// The piece a text holds: a level string (its line breaks dropped, as when a
// level file is read), else why it is not one.
level::Result<Piece> ReadPiece(std::string_view text);

}  // namespace editor
