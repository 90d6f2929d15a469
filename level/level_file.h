// Reading a level file as both programs do: bytes, never through a shell.
#pragma once

#include <string>
#include <string_view>

namespace level {

// A level string is at most about 2 MB; anything far larger is not a level.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

struct FileText {
  bool ok = false;
  std::string text;   // all lines joined with nothing between them
  std::string error;  // why the file could not be read
};

// Joins the lines of a file's bytes. A line ends at a carriage return, which
// is dropped together with a line feed right after it; a lone line feed stays.
std::string JoinLines(std::string_view bytes);

// Reads the file at path and joins its lines; refuses files over kMaxFileBytes.
FileText ReadLevelFile(const std::string& path);

}  // namespace level
