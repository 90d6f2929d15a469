// The text of a recovery file: what the editor keeps of a level that differs
// from its file, so that a crash or a kill loses little. Free of any platform.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace editor {

// Seconds between two recovery writes while the level differs from its file.
inline constexpr int kRecoveryInterval = 30;

struct RecoveredLevel {
  std::string fileName;  // the level's file, as bytes; empty when it had none
  std::string levelString;
};

// A first line that says what the file is, the file name (with "%", CR and
// LF escaped, so any name fits on one line), then the level string.
std::string MakeRecoveryText(std::string_view fileName, std::string_view levelString);

// The level a recovery text holds, or why it is not one: a missing or wrong
// first line, a missing line end, or a level string that does not decode.
level::Result<RecoveredLevel> ReadRecoveryText(std::string_view text);

}  // namespace editor
