#include "level/level_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace level {

std::string JoinLines(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      text += bytes[i];
    } else if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
    }
  }
  return text;
}

FileText ReadLevelFile(const std::string& path) {
  FileText result;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    result.error = "cannot open " + path + ": " + std::strerror(errno);
    return result;
  }
  std::string bytes;
  char buf[65536];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, file.get())) > 0) {
    if (bytes.size() + got > kMaxFileBytes) {
      result.error = path + " is larger than 16 MiB and cannot be a level file";
      return result;
    }
    bytes.append(buf, got);
  }
  if (std::ferror(file.get())) {
    result.error = "cannot read " + path;
    return result;
  }
  result.text = JoinLines(bytes);
  result.ok = true;
  return result;
}

}  // namespace level
