// The numbers typed into the level size dialog and the sizes it accepts.
#pragma once

#include <string>
#include <string_view>

#include "level/result.h"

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

// Fails, saying why, when a level of these entries cannot be made: below
// kMinSizeEntry, or too big for a level string (the writer's field width and
// cell count).
level::Result<> CheckLevelSize(int width, int height);

// The title of the message that refuses these entries.
const char* SizeRefusalTitle(int width, int height);

}  // namespace editor
