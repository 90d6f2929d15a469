// The numbers typed into the level size dialog and the sizes it accepts.
#pragma once

#include <string_view>


namespace editor {

// The number at the start of a size box: leading blanks and one sign allowed,
// a decimal fraction rounded to the nearest whole number (halves to even).
// Text that does not start with a number gives 0. Huge values are clamped to
// a range that still fails the size check.
int ReadSizeEntry(std::string_view text);

// The largest entry: it becomes the highest index, so 998 gives 999 columns.
inline constexpr int kMaxSizeEntry = 998;

// The smallest entry.
inline constexpr int kMinSizeEntry = 4;

// Why a level of these entries cannot be made: below kMinSizeEntry, or too
// big for a level string (the writer's field width, then its cell count).
enum class SizeProblem { kNone, kTooSmall, kTooWide, kTooManyCells };
SizeProblem CheckLevelSize(int width, int height);

}  // namespace editor
