/*
 * Reads a file or a stream into memory, stopping before kMaxFileBytes, and turns each failure into
 * a Result with a Problem code. ReadLevelFile chains the regular-file check, the bounded read and
 * JoinLines, passing any failure on unchanged.
 */
#include "level/level_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace level {

namespace {

// Done when the path names a regular file.
Result<> CheckRegularFile(const std::string& path) {
  // status follows symbolic links and reports failure through `error` instead of throwing, so a
  // missing path becomes kCannotOpen.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return Fail("cannot open " + path + ": " + error.message(), Problem::kCannotOpen);
  if (std::filesystem::is_directory(status)) return Fail(path + " is a folder, not a file", Problem::kFolder);
  if (!std::filesystem::is_regular_file(status))
    return Fail(path + " is not a regular file (a pipe, a device or a socket) and is not read",
                Problem::kNotRegularFile);
  return Done{};
}

}  // namespace

Result<> CheckFileSize(std::size_t bytes, const std::string& name) {
  if (bytes > kMaxFileBytes) return Fail(name + " is larger than 16 MiB and is not read", Problem::kFileTooLarge);
  return Done{};
}

std::string JoinLines(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  // Each CR and LF is dropped wherever it stands, so "12\r\n34" gives "1234".
  for (const char c : bytes)
    if (c != '\r' && c != '\n') text += c;
  return text;
}

Result<std::string> ReadStreamBytes(std::FILE* stream, const std::string& name) {
  if (stream == nullptr) return Fail("cannot read " + name + ": it is not open", Problem::kCannotRead);
  std::string bytes;
  char buf[65536];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, stream)) > 0) {
    // The size is checked before appending, so the string never grows past kMaxFileBytes however
    // long the stream goes on; a read past the limit fails with kFileTooLarge.
    if (Result<> size = CheckFileSize(bytes.size() + got, name); !size.ok()) return size.failure();
    bytes.append(buf, got);
  }
  // fread returns 0 both at the end of the stream and on an error; ferror tells the two apart.
  if (std::ferror(stream)) return Fail("cannot read " + name + ": " + std::strerror(errno), Problem::kCannotRead);
  return bytes;
}

Result<std::string> ReadFileBytes(const std::string& path) {
  if (const Result<> regular = CheckRegularFile(path); !regular.ok()) return regular.failure();
  // The unique_ptr closes the file with fclose on every return below.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return Fail("cannot open " + path + ": " + std::strerror(errno), Problem::kCannotOpen);
  return ReadStreamBytes(file.get(), path);
}

Result<std::string> ReadLevelFile(const std::string& path) {
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes.ok()) return bytes;
  return JoinLines(bytes.value());
}

}  // namespace level
