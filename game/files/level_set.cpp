/*
 * Lists and reads the level files of one folder as a set. ListLevelFolder picks the .lxt names and
 * sorts them. ReadSetLevel then checks one name at a time: its bytes must be well-formed UTF-8,
 * its link target must stay in the folder, and its text must decode. Utf8Length is the single
 * UTF-8 rule shared by IsUtf8 and ShownName.
 */
#include "game/files/level_set.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "game/core/game.h"
#include "level/level_file.h"

namespace game {

namespace {

bool IsLevelFileName(const std::string& name) {
  constexpr std::string_view kExtension = ".lxt";
  // The name must be longer than the extension, so a file named just .lxt is not a level. Only the
  // name's bytes are lowered, so Map.LXT matches.
  if (name.size() <= kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The second byte's range narrows for four leads to keep out overlong forms (0xE0, 0xF0),
  // surrogates (0xED) and values past U+10FFFF (0xF4). Leads 0xC0, 0xC1 and 0xF5 up fall to the
  // else branch.
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as ill-formed, and no byte past the end is
  // read.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = i + 2; k < i + length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Done when path, once its links are followed, lies in folder.
level::Result<> CheckInFolder(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path home = fs::canonical(folder, error);
  if (error) return level::Fail("cannot open " + folder + ": " + error.message(), level::Problem::kCannotOpen);
  const fs::path target = fs::canonical(path, error);
  if (error) return level::Fail("cannot open " + path + ": " + error.message(), level::Problem::kCannotOpen);
  // Both paths are canonical, so a link in the folder that resolves elsewhere fails here. A path
  // that does not exist already fails in canonical with kCannotOpen.
  if (target.parent_path() != home) return level::Fail(path + " is a link that leads out of the folder");
  return level::Done{};
}

}  // namespace

level::Result<std::vector<std::string>> ListLevelFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::string> names;
  // The error_code overloads stop the loop at the first failure instead of throwing, and the
  // failure then names the folder.
  for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (IsLevelFileName(name)) names.push_back(std::move(name));
  }
  if (error) return level::Fail(folder + ": " + error.message());
  // std::string compares bytes, so Z.lxt sorts before a.lxt.
  std::sort(names.begin(), names.end());
  return names;
}

level::Result<std::string> ReadSetLevel(const std::string& folder, const std::string& name) {
  const std::string path = (std::filesystem::path(folder) / name).string();
  // The name is checked before the file system is touched. The message goes through ShownName so
  // bad bytes never appear in it raw.
  if (!IsUtf8(name)) return level::Fail(ShownName(name) + ": the file's name is not UTF-8");
  if (const level::Result<> inside = CheckInFolder(folder, path); !inside.ok()) return inside.failure();
  level::Result<std::string> text = level::ReadLevelFile(path);
  if (!text.ok()) return text;
  // Decoding into a fresh Rules only tests the text: the caller's rules gain no level, and the
  // text is what is returned.
  Rules probe = MakeRules();
  const level::Result<int> decoded = AddCustomLevel(probe, text.value());
  if (!decoded.ok()) return level::Fail(path + ": " + decoded.reason(), decoded.problem());
  return text;
}

std::string ShownName(const std::string& name) {
  std::string shown;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = Utf8Length(name, i);
    // An ill-formed byte is replaced on its own and scanning resumes at the next byte. For
    // example, a, 0xFF, b gives a, the replacement, b, since 0xFF is no lead.
    if (length == 0) {
      shown += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    shown.append(name, i, length);
    i += length;
  }
  return shown;
}

}  // namespace game
