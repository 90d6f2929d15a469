/*
 * Makes typed piece names fit for file names and keeps the designer's order of pieces. OrderPieces
 * merges the names present with the order file's lines, and OrderText writes a list back in the
 * form OrderPieces reads.
 */
#include "editor/document/piece_library.h"

#include <algorithm>

namespace editor {

std::string PieceName(std::string_view typed) {
  std::string name;
  for (const char c : typed) {
    const bool refused = static_cast<unsigned char>(c) < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += refused ? '_' : c;
  }
  const auto first = name.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  // Leading spaces and dots are dropped before the cut, so the kept characters count from the
  // first other one; trailing spaces are trimmed after the cut, including any the cut leaves at
  // the end.
  name = name.substr(first, std::min(kPieceNameMost, name.size() - first));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::vector<std::string> OrderPieces(std::vector<std::string> present, std::string_view orderText) {
  std::sort(present.begin(), present.end());
  std::vector<std::string> ordered;
  std::size_t start = 0;
  while (start < orderText.size()) {
    const std::size_t end = std::min(orderText.find('\n', start), orderText.size());
    std::string_view line = orderText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    // Each name found is erased from present, so a line listed twice places its name once, and
    // what remains stays sorted.
    const auto found = std::find(present.begin(), present.end(), line);
    if (found == present.end()) continue;
    ordered.push_back(*found);
    present.erase(found);
  }
  ordered.insert(ordered.end(), present.begin(), present.end());
  return ordered;
}

std::string OrderText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + '\n';
  return text;
}

}  // namespace editor
