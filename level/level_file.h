// Reading level files, key scripts and standard input as the programs do:
// bytes, never through a shell, and never more than a level can need.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/result.h"

namespace level {

// A level string is at most about 2 MB; anything far larger is not a level.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// Refuses `bytes` past kMaxFileBytes; name says what holds them in the reason.
Result<> CheckFileSize(std::size_t bytes, const std::string& name);

// Joins the lines of a file's bytes. A line ends at CR LF, a lone CR or a lone
// LF, all dropped: a level string never holds a line break, so a file wrapped
// by a text editor or `fold` reads as the level it was before.
std::string JoinLines(std::string_view bytes);

// The bytes of the file at path. Only a regular file is opened: a pipe, a
// device or a folder could block for ever or never end. Files over
// kMaxFileBytes are refused.
Result<std::string> ReadFileBytes(const std::string& path);

// The bytes of an open stream such as standard input, up to its end; refused
// once it passes kMaxFileBytes. name says what the stream is in a reason.
Result<std::string> ReadStreamBytes(std::FILE* stream, const std::string& name);

// ReadFileBytes with the lines joined.
Result<std::string> ReadLevelFile(const std::string& path);

}  // namespace level
