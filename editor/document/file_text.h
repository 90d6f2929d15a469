// Text rules of the editor's files, free of any platform: backup names, the
// start-up file's first line, the backup throttle and which backups to keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The text with ":" turned into ";" and "\" and "/" into "-", so a date and a
// time can stand in a file name.
std::string FileNameSafe(std::string_view text);

// "Backup " + the safe form of the level's name (the file's name without its
// extension; none for an untitled level), the date and the time + ".txt".
std::string BackupFileName(std::string_view levelName, std::string_view date, std::string_view time);

// What a backup's file name holds: the level's name (empty for an untitled
// level) and the date and time, "2026-12-13 03;37;04", which sorts by age.
struct BackupName {
  std::string level;
  std::string stamp;
};
// Nothing when the name is not a backup's.
std::optional<BackupName> ReadBackupName(std::string_view fileName);

// Backups kept: the newest this many of each level, and at most this many
// bytes of them in all.
inline constexpr std::size_t kBackupsPerLevel = 20;
inline constexpr std::uint64_t kBackupBytes = 200'000'000;

struct BackupEntry {
  std::string fileName;
  std::uint64_t bytes = 0;
};

// The backups to remove, oldest first: all but the newest kBackupsPerLevel of
// each level, then the oldest until at most kBackupBytes are left. Their
// age is read from the date and time in their names; a file whose name is
// not a backup's is never chosen.
std::vector<std::string> BackupsToRemove(const std::vector<BackupEntry>& backups);

// The first line of a file. As in level files (level::JoinLines), a line ends
// at a carriage return or a line feed.
std::string_view FirstLine(std::string_view bytes);

// Backups are written at most once in this many seconds.
inline constexpr double kBackupInterval = 300;

// The clock time before which no backup is written. The clock is monotonic
// seconds since the editor started, so the throttle never stalls.
struct BackupThrottle {
  double nextBackup = 0;

  bool Due(float clock) const { return !(double(clock) < nextBackup); }
  void Written(float clock) { nextBackup = double(clock) + kBackupInterval; }
};

}  // namespace editor
