// A small level drawn as rows of characters, for tests of the tools: '.' an
// empty cell, digits the tile values, each row ended by '/'.
#pragma once

#include <string>

#include "editor/document/document.h"

namespace editor {

// The grid as rows of characters: '.' empty, digits the tile values.
inline std::string Picture(const Document& doc) {
  std::string rows;
  for (int r = 0; r <= doc.mapMaxRow; ++r) {
    for (int c = 0; c <= doc.mapMaxCol; ++c) {
      const std::uint8_t v = doc.Cell(c, r);
      rows += v == kEmptyCell ? '.' : char('0' + v);
    }
    rows += '/';
  }
  return rows;
}

inline Document FromPicture(const std::string& rows) {
  Document doc;
  const int width = int(rows.find('/'));
  const int height = int(rows.size()) / (width + 1);
  MakeEmptyLevel(doc, width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const char ch = rows[std::size_t(r * (width + 1) + c)];
      if (ch != '.') doc.Cell(c, r) = std::uint8_t(ch - '0');
    }
  return doc;
}

}  // namespace editor
