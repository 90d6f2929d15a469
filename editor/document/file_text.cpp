/*
 * Builds and reads backup file names and picks which backups to delete. A name is "Backup ", an
 * optional level name and a space, a stamp of kStampLength characters, then ".txt". ReadBackupName
 * parses that form back, and BackupsToRemove orders files by the stamp's text. A file whose name
 * does not parse is never in the result.
 */
#include "editor/document/file_text.h"

#include <algorithm>
#include <map>

namespace editor {

std::string FileNameSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    if (c == ':') c = ';';
    else if (c == '\\' || c == '/') c = '-';
  }
  return safe;
}

std::string BackupFileName(std::string_view levelName, std::string_view date, std::string_view time) {
  std::string stamp(levelName);
  if (!stamp.empty()) stamp += ' ';
  stamp += date;
  stamp += ' ';
  stamp += time;
  return "Backup " + FileNameSafe(stamp) + ".txt";
}

namespace {

constexpr std::string_view kBackupPrefix = "Backup ";
constexpr std::string_view kBackupSuffix = ".txt";
constexpr std::size_t kStampLength = 19;  // "2026-12-13 03;37;04"

struct Parsed {
  BackupName name;
  const BackupEntry* entry;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "yyyy-MM-dd HH;mm;ss", which sorts by age.
bool IsStamp(std::string_view s) {
  // Each '0' in the shape accepts any digit, and any other character must match exactly. The
  // caller must pass at least shape.size() characters, which ReadBackupName checks first.
  constexpr std::string_view shape = "0000-00-00 00;00;00";
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == '0' ? !IsDigit(s[i]) : s[i] != shape[i]) return false;
  return true;
}

}  // namespace

std::optional<BackupName> ReadBackupName(std::string_view name) {
  if (!name.starts_with(kBackupPrefix) || !name.ends_with(kBackupSuffix)) return std::nullopt;
  // "Backup Cave <stamp>.txt" leaves "Cave <stamp>", and the last kStampLength characters are
  // taken as the stamp.
  name = name.substr(kBackupPrefix.size(), name.size() - kBackupPrefix.size() - kBackupSuffix.size());
  if (name.size() < kStampLength || !IsStamp(name.substr(name.size() - kStampLength))) return std::nullopt;
  const std::string_view stamp = name.substr(name.size() - kStampLength);
  std::string_view level = name.substr(0, name.size() - kStampLength);
  // A level name must be followed by one space before the stamp; that space is dropped. "Backup
  // <stamp>.txt" gives an empty level.
  if (!level.empty() && !level.ends_with(' ')) return std::nullopt;
  if (!level.empty()) level.remove_suffix(1);
  return BackupName{std::string(level), std::string(stamp)};
}

std::vector<std::string> BackupsToRemove(const std::vector<BackupEntry>& backups) {
  std::vector<Parsed> parsed;
  for (const BackupEntry& b : backups)
    if (std::optional<BackupName> name = ReadBackupName(b.fileName)) parsed.push_back({std::move(*name), &b});
  // Newest first; the same second of two files: by name, so the order is fixed.
  std::sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
    return a.name.stamp != b.name.stamp ? a.name.stamp > b.name.stamp : a.entry->fileName > b.entry->fileName;
  });
  std::map<std::string, std::size_t> perLevel;
  std::uint64_t kept = 0;
  bool full = false;  // from here on every older backup goes
  std::vector<std::string> removed;
  for (const Parsed& p : parsed) {
    // Every file is counted, kept or not, so a level's 21st newest backup goes even while bytes
    // remain.
    const bool tooMany = ++perLevel[p.name.level] > kBackupsPerLevel;
    // A backup is kept only while it is within both limits.
    if (!tooMany && !full && kept + p.entry->bytes <= kBackupBytes) {
      kept += p.entry->bytes;
      continue;
    }
    // full is set only when the byte limit removed this file, so a level over its own count does
    // not force out older backups of other levels.
    full = full || !tooMany;
    removed.push_back(p.entry->fileName);
  }
  // The list was built newest first; reversing it gives oldest first.
  std::reverse(removed.begin(), removed.end());
  return removed;
}

// With no line end, find_first_of returns npos and the whole text is the line.
std::string_view FirstLine(std::string_view bytes) { return bytes.substr(0, bytes.find_first_of("\r\n")); }

}  // namespace editor
