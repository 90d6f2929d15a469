// A 120 x 30 level for the set's measurements: a floor, and tiles
// scattered above it, the same for the same seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "editor/document/document.h"

inline std::string BusyLevel(unsigned seed) {
  std::mt19937 random(seed);
  editor::Document doc;
  editor::MakeEmptyLevel(doc, 120, 30);
  for (int col = 0; col < 120; ++col) doc.Cell(col, 28) = 3;
  for (int i = 0; i < 600; ++i)
    doc.Cell(int(random() % 120), int(random() % 28)) = static_cast<std::uint8_t>(random() % 6);
  return editor::MakeString(doc).value();
}
