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
  for (; p < text.size() && IsDigit(text[p]); ++p) value = std::min(value * 10 + (text[p] - '0'), 1e9);
  if (p < text.size() && text[p] == '.') {
    double scale = 0.1;
    for (++p; p < text.size() && IsDigit(text[p]); ++p, scale /= 10) value += (text[p] - '0') * scale;
  }
  return static_cast<int>(std::nearbyint(sign * value));
}

level::Result<> CheckLevelSize(int width, int height) {
  if (width < kMinSizeEntry || height < kMinSizeEntry)
    return level::Fail("The width and height of the level must both be at least " + std::to_string(kMinSizeEntry));
  if (width > kMaxSizeEntry || height > kMaxSizeEntry)
    return level::Fail("The width and height of the level can be at most " + std::to_string(kMaxSizeEntry) +
                       ", or the level cannot be saved");
  const long long cells = (width + 1LL) * (height + 1LL);
  if (cells > level::kMaxCells)
    return level::Fail("A level of " + std::to_string(width + 1) + " x " + std::to_string(height + 1) + " = " +
                       std::to_string(cells) + " tiles cannot be saved; a level holds at most " +
                       std::to_string(level::kMaxCells) + " tiles");
  return level::Done{};
}

const char* SizeRefusalTitle(int width, int height) {
  return width < kMinSizeEntry || height < kMinSizeEntry ? "Level is too small." : "Level is too big.";
}

}  // namespace editor
