// The numbers typed into the level size dialog and the sizes it accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The number at the start of a size box: leading blanks and one sign allowed,
// a decimal fraction rounded to the nearest whole number (halves to even).
// Text that does not start with a number gives 0. Huge values are clamped to
// a range that still fails the size check.
int ReadSizeEntry(std::string_view text);

// The largest entry: it becomes the highest index, so 998 gives 999 columns.
inline constexpr int kMaxSizeEntry = 998;

struct SizeRefusal {
  std::string title;
  std::string text;
};

// Why a level of these entries cannot be made, or nothing when it can: below 4,
// or too big for a level string (the writer's field width and cell count).
std::optional<SizeRefusal> CheckLevelSize(int width, int height);

}  // namespace editor
