// Level files: read as bytes, lines joined, and made the custom level.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "game/core/game.h"

namespace game {
namespace {

// The whole file, or the reason it cannot be had.
bool ReadBytes(const std::filesystem::path& path, std::string& bytes, std::string& reason) {
  std::error_code ec;
  // The size is taken first, so an oversized file is refused before anything is read.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    reason = "cannot read " + path.string() + ": " + ec.message();
    return false;
  }
  if (size > kMaxLevelFileBytes) {
    reason = path.string() + " is larger than 16 MiB, too large for a level";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  // The buffer is sized to the reported size and filled by one exact read, and a short read fails.
  bytes.resize(static_cast<std::size_t>(size));
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    reason = "cannot read " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string JoinLines(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  // Every '\r' is dropped, together with a '\n' right after it, so "ab\r\ncd" becomes "abcd". A
  // '\n' with no '\r' before it is kept.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      text += bytes[i];
    } else if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
    }
  }
  return text;
}

std::string LoadLevelFile(State& g, const std::filesystem::path& path) {
  std::string bytes;
  std::string reason;
  if (!ReadBytes(path, bytes, reason)) return reason;
  std::string text = JoinLines(bytes);
  // currentLevel and customLevel are set only after LoadMap succeeds, and an empty return means
  // success.
  if (!LoadMap(g, text, &reason)) return path.string() + ": " + reason;
  g.currentLevel = 1;
  g.customLevel = std::move(text);
  return {};
}

}  // namespace game
