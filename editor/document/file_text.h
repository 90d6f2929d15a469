// Text rules of the editor's files, free of any platform: backup names, the
// start-up file's first line and the backup throttle.
#pragma once

#include <string>
#include <string_view>

namespace editor {

// The text with ":" turned into ";" and "\" and "/" into "-", so a date and a
// time can stand in a file name.
std::string SafeFNameString(std::string_view text);

// "Backup " + the safe form of the date and time text + ".txt".
std::string BackupFileName(std::string_view date, std::string_view time);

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
