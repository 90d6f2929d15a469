// Level files: the start-up file, Save with its timed backups, and Open.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "appkit/whole_file.h"
#include "base/result.h"
#include "editor/document/file_text.h"

namespace editor {

struct Document;

// What the editor takes from its surroundings; tests give their own.
struct EditorEnvironment {
  QString dataFolder;             // "Save.txt" is read and backups are written here
  QString programFolder;          // the editor's own folder: the game is looked for beside it
  std::function<float()> clock;   // monotonic seconds since the editor started
  QByteArray openAtStart;         // a level file to open in place of Save.txt, as the bytes given
  QString settingsFile;           // recent files are kept here; empty: the user's settings
  QString piecesFolder;           // the piece library; empty: "Pieces" in the data folder
  // Starts a program without waiting for it; empty: a detached process.
  std::function<bool(const QString& program, const QStringList& arguments)> launch;
  // Calls tick every recovery interval from now on; empty: a timer of the
  // window's own.
  std::function<void(std::function<void()> tick)> everyRecoveryInterval;
  // Calls fire once the level has been left alone for the check's quiet
  // period, a new call replacing the one waiting; empty: a timer of the check's own.
  std::function<void(std::function<void()> fire)> afterQuiet;
  // Told when the selection's outline starts (true) or stops (false)
  // marching, with the step that moves its dashes on; empty: a timer of the
  // window's own steps it.
  std::function<void(bool on, std::function<void()> step)> marching;
};

struct FileState {
  BackupThrottle throttle;
  // A digest of the bytes the editor last read from or wrote to each file,
  // so that a file another program changed is never replaced unasked.
  std::map<QString, QByteArray> seen;
  // Where the choosers start: the folder of the file last opened or saved.
  QString folder;
};

// Where Save.txt and the backups live: beside the program when that folder is
// writable, else the per-user data folder (made when missing).
QString DataFolder(const QString& programFolder);
// The piece library's folder in the per-user data folder, where it is kept
// whichever folder the program is in.
QString PiecesFolder();

inline constexpr const char* kStartupFileName = "Save.txt";
inline constexpr const char* kLineEnd = "\r\n";

using appkit::WriteWholeFile;

// The first line of "Save.txt" in the data folder, when there is one that
// decodes. One that is there but cannot be read (not a regular file, too
// large) is told on standard error; the editor then starts empty.
void LoadStartupFile(Document& doc, const QString& dataFolder);

// The bytes of the level file: the level string and a line end, or why the
// level cannot be written.
level::Result<QByteArray> LevelFileText(const Document& doc);

// Writes a backup of text, named after the level file at levelPath, when one
// is due, and prunes the old ones; or says why it could not.
level::Result<> KeepBackup(const QByteArray& text, const QString& levelPath, FileState& files,
                           const EditorEnvironment& env);

struct BackupFile {
  QString path;
  QDateTime written;  // as its name says
  qint64 bytes = 0;
};

// The backups of the level saved at levelPath, newest first; none for a
// level without a file.
std::vector<BackupFile> LevelBackups(const QString& dataFolder, const QString& levelPath);

// Before a level file is replaced: keeps what it holds as a backup of that
// level, whatever the throttle says, unless it is missing or empty, already
// holds text, or the newest backup of the level holds the same; or says why
// it could not.
level::Result<> KeepPreviousContent(const QString& levelPath, const QByteArray& text, const QString& dataFolder);

// Whether the file at path is no longer what the editor last read or wrote
// there. A file gone since is not: writing it loses nothing.
bool ChangedOnDisk(const FileState& files, const QString& path);

// Writes the level file whole and remembers its digest and folder, or says
// why not; the file stays as it was then.
level::Result<> WriteLevelFile(const QString& path, const QByteArray& text, FileState& files);

// Fails, saying why, when a level just opened or imported cannot be saved as
// it is.
level::Result<> CheckSaveable(const Document& doc);

// Loads a level file (all lines joined) and gives the digest of its bytes
// for FileState::seen, or says why not; a file that cannot be read or
// decoded changes nothing. The path is bytes, as the system names files.
level::Result<QByteArray> LoadLevelFile(Document& doc, const QByteArray& path);

// The digest FileState::seen keeps of a file's bytes.
QByteArray Digest(const QByteArray& bytes);

}  // namespace editor
