/*
 * Turns the text typed into a size box into a whole number and checks a pair of entries against
 * the level string's limits. The dialog reads each box with ReadSizeEntry and passes both results
 * to CheckLevelSize.
 */
#include "editor/document/level_size.h"

#include <algorithm>
#include <cmath>

#include "level/level_string.h"

namespace editor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int ReadSizeEntry(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
  double sign = 1;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) sign = text[p++] == '-' ? -1 : 1;
  double value = 0;
  // Clamping at 1e9 keeps the later int cast in range: "99999999999" reads as 1e9, which still
  // fails the size check.
  for (; p < text.size() && IsDigit(text[p]); ++p) value = std::min(value * 10 + (text[p] - '0'), 1e9);
  if (p < text.size() && text[p] == '.') {
    double scale = 0.1;
    for (++p; p < text.size() && IsDigit(text[p]); ++p, scale /= 10) value += (text[p] - '0') * scale;
  }
  return static_cast<int>(std::nearbyint(sign * value));
}

SizeProblem CheckLevelSize(int width, int height) {
  if (width < kMinSizeEntry || height < kMinSizeEntry) return SizeProblem::kTooSmall;
  if (width > kMaxSizeEntry || height > kMaxSizeEntry) return SizeProblem::kTooWide;
  // An entry is the highest index, so the cell count is (width + 1) * (height + 1): entries 4 and
  // 4 give 25 cells.
  if ((width + 1LL) * (height + 1LL) > level::kMaxCells) return SizeProblem::kTooManyCells;
  return SizeProblem::kNone;
}

}  // namespace editor
