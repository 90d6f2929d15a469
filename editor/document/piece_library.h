// The piece library's rules, apart from its files: which file name a piece's
// name gets, and the order the designer chose, kept as a list of names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The library's file of the designer's order, one piece name a line.
inline constexpr const char* kPieceOrderFile = "order.txt";
inline constexpr const char* kPieceSuffix = ".lxt";
// A name longer than this is cut: a file name has room for it.
inline constexpr std::size_t kPieceNameMost = 60;

// A piece's name as the designer typed it, made fit for a file name: the
// characters a file system refuses become '_', spaces at the ends and dots
// at the start go; empty when nothing is left.
std::string PieceName(std::string_view typed);

// The names in the order kept: those listed first, in their order, then the
// others in name order. Names listed but not present are dropped.
std::vector<std::string> OrderPieces(std::vector<std::string> present, std::string_view orderText);

// The order file's text for these names.
std::string OrderText(const std::vector<std::string>& names);

}  // namespace editor
