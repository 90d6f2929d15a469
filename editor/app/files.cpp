/*
 * Reads and writes level files and keeps timestamped backup copies of them in the data folder.
 * WriteLevelFile and LoadLevelFile both give a SHA-256 digest of the file's bytes, kept in
 * FileState::seen, and ChangedOnDisk compares a file's current bytes against it. Backups come from
 * two paths: KeepBackup writes one only when the throttle in FileState says one is due, and
 * KeepPreviousContent copies a level file's old bytes whatever the throttle says. Both go through
 * WriteBackup, which picks an unused name and then prunes the folder. LevelBackups lists one
 * level's backups by parsing their names.
 */
#include "editor/app/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

#include "editor/document/document.h"
#include "editor/document/file_text.h"
#include "level/level_file.h"

namespace editor {

namespace {

// Exists only to give tr() the "LevelFiles" translation context for this file's messages.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(LevelFiles)
};

// A failure in the chosen language; the reasons it quotes come as they are.
level::Failure Refused(const QString& text) { return level::Fail(text.toStdString()); }

QString Reason(const std::string& reason) { return QString::fromStdString(reason); }

// Keeps the backups in the data folder within their bounds.
void PruneBackups(const QString& dataFolder) {
  const QDir folder(dataFolder);
  std::vector<BackupEntry> backups;
  // Lists only regular files matching "Backup *.txt"; BackupsToRemove chooses, from names and
  // sizes alone, which of them to delete.
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("Backup *.txt")}, QDir::Files))
    backups.push_back({file.fileName().toStdString(), std::uint64_t(file.size())});
  for (const std::string& name : BackupsToRemove(backups)) QFile::remove(folder.filePath(QString::fromStdString(name)));
}

// A backup never replaces another: a second one within the same second is
// named after the next free second, so the names still sort by age.
QString BackupPath(const QString& dataFolder, const QString& levelPath) {
  // An empty levelPath, a level never saved, gives an empty level name in the backup's name.
  const QString level = levelPath.isEmpty() ? QString() : QFileInfo(levelPath).completeBaseName();
  // The loop ends only by returning: if the name for 12:00:05 exists it tries 12:00:06, then
  // 12:00:07, until a name is free.
  for (QDateTime at = QDateTime::currentDateTime();; at = at.addSecs(1)) {
    // Date and time are formatted separately; the name must keep them readable by the "yyyy-MM-dd
    // HH;mm;ss" format that LevelBackups parses.
    const std::string name = BackupFileName(level.toStdString(), at.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                                            at.toString(QStringLiteral("HH:mm:ss")).toStdString());
    const QString path = QDir(dataFolder).filePath(QString::fromStdString(name));
    if (!QFileInfo::exists(path)) return path;
  }
}

// Writes text as a new backup of the level at levelPath and prunes the old ones.
level::Result<> WriteBackup(const QByteArray& text, const QString& levelPath, const QString& dataFolder) {
  const QString backup = BackupPath(dataFolder, levelPath);
  const level::Result<> copied = WriteWholeFile(backup, text);
  // Pruning runs even when the write failed, so the folder stays within its bounds either way; the
  // failure is reported afterwards.
  PruneBackups(dataFolder);
  if (!copied.ok())
    return Refused(Words::tr("The backup copy %1 could not be written: %2").arg(backup, Reason(copied.reason())));
  return level::Done{};
}



}  // namespace

// The 32-byte SHA-256 hash; the code only compares digests for equality.
QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QString PiecesFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Pieces"));
}

QString DataFolder(const QString& programFolder) {
  // The program's own folder is used only when it is an existing, writable directory.
  if (QFileInfo(programFolder).isDir() && QFileInfo(programFolder).isWritable()) return programFolder;
  const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The result of mkpath is not checked; the per-user path is returned either way.
  QDir().mkpath(perUser);
  return perUser;
}

void LoadStartupFile(Document& doc, const QString& dataFolder) {
  const QString path = QDir(dataFolder).filePath(QString::fromLatin1(kStartupFileName));
  if (!QFileInfo::exists(path)) return;
  // encodeName turns the path into the system's 8-bit file-name form that ReadFileBytes takes.
  const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes.ok()) {
    std::fprintf(stderr, "gridwright: %s\n", bytes.reason().c_str());
    return;
  }
  // Only the first line of Save.txt is decoded, whereas LoadLevelFile joins all lines.
  static_cast<void>(LoadMap(doc, FirstLine(bytes.value())));  // a level that does not decode: start empty
}

level::Result<QByteArray> LevelFileText(const Document& doc) {
  // With no grid, the refusal passes through the same wrapper as a writer failure, so it reads
  // "This level cannot be written as a level string: there is no level yet…".
  const level::Result<std::string> written =
      doc.HasGrid() ? MakeString(doc)
                    : Refused(Words::tr("there is no level yet: make one with New or open one"));
  if (!written.ok())
    return Refused(Words::tr("This level cannot be written as a level string: %1").arg(Reason(written.reason())));
  // The file always ends with the CRLF line end.
  return QByteArray::fromStdString(written.value()) + kLineEnd;
}

level::Result<> KeepBackup(const QByteArray& text, const QString& levelPath, FileState& files,
                           const EditorEnvironment& env) {
  const float clock = env.clock();
  if (!files.throttle.Due(clock)) return level::Done{};
  // The time is recorded before the write, so a failed write still waits out the throttle before
  // the next attempt.
  files.throttle.Written(clock);
  return WriteBackup(text, levelPath, env.dataFolder);
}

std::vector<BackupFile> LevelBackups(const QString& dataFolder, const QString& levelPath) {
  std::vector<BackupFile> backups;
  // A level without a file has no name to match, so it has no backups.
  if (levelPath.isEmpty()) return backups;
  const std::string level = QFileInfo(levelPath).completeBaseName().toStdString();
  for (const QFileInfo& file : QDir(dataFolder).entryInfoList({QStringLiteral("Backup *.txt")}, QDir::Files)) {
    const std::optional<BackupName> name = ReadBackupName(file.fileName().toStdString());
    // Names that do not parse are skipped, and the level name is compared in its FileNameSafe
    // form.
    if (!name || name->level != FileNameSafe(level)) continue;
    const QDateTime written =
        QDateTime::fromString(QString::fromStdString(name->stamp), QStringLiteral("yyyy-MM-dd HH;mm;ss"));
    backups.push_back({file.filePath(), written, file.size()});
  }
  // Newest first. Equal times fall back to descending path, so the order is the same on every
  // call.
  std::sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
    return a.written != b.written ? a.written > b.written : a.path > b.path;
  });
  return backups;
}

level::Result<> KeepPreviousContent(const QString& levelPath, const QByteArray& text, const QString& dataFolder) {
  if (!QFileInfo::exists(levelPath)) return level::Done{};
  const level::Result<std::string> previous = level::ReadFileBytes(QFile::encodeName(levelPath).toStdString());
  if (!previous.ok())
    return Refused(Words::tr("What %1 held could not be kept: %2").arg(levelPath, Reason(previous.reason())));
  // An unreadable file fails here, so the caller can stop before replacing what it could not keep.
  if (previous.value().empty() || previous.value() == text.toStdString()) return level::Done{};  // nothing to lose
  const std::vector<BackupFile> kept = LevelBackups(dataFolder, levelPath);
  // Only the newest backup is compared; an identical older one does not stop a new copy.
  if (!kept.empty()) {
    const level::Result<std::string> newest = level::ReadFileBytes(QFile::encodeName(kept.front().path).toStdString());
    if (newest.ok() && newest.value() == previous.value()) return level::Done{};  // kept already
  }
  // Goes straight to WriteBackup, bypassing the throttle that KeepBackup checks.
  return WriteBackup(QByteArray::fromStdString(previous.value()), levelPath, dataFolder);
}

bool ChangedOnDisk(const FileState& files, const QString& path) {
  const auto seen = files.seen.find(path);
  // A file the editor never read or wrote counts as unchanged.
  if (seen == files.seen.end()) return false;
  if (!QFileInfo::exists(path)) return false;
  const level::Result<std::string> now = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  // A file that exists but cannot be read counts as changed, so it is not replaced unasked.
  return !now.ok() || Digest(QByteArray::fromStdString(now.value())) != seen->second;
}

level::Result<> WriteLevelFile(const QString& path, const QByteArray& text, FileState& files) {
  if (const level::Result<> wrote = WriteWholeFile(path, text); !wrote.ok())
    return Refused(Words::tr("%1 could not be written: %2").arg(path, Reason(wrote.reason())));
  // The digest is recorded only after a successful write, so a later ChangedOnDisk treats these
  // bytes as the editor's own.
  files.seen[path] = Digest(text);
  files.folder = QFileInfo(path).absolutePath();
  return level::Done{};
}

level::Result<> CheckSaveable(const Document& doc) {
  // The level string is built only to see whether it can be; the text itself is discarded.
  if (const level::Result<std::string> check = MakeString(doc); !check.ok())
    return Refused(Words::tr("This level can be edited but not saved as it is: %1").arg(Reason(check.reason())));
  return level::Done{};
}

level::Result<QByteArray> LoadLevelFile(Document& doc, const QByteArray& path) {
  const level::Result<std::string> file = level::ReadFileBytes(path.toStdString());
  if (!file.ok()) return file.failure();
  const level::Result<> loaded = LoadMap(doc, level::JoinLines(file.value()));
  if (!loaded.ok()) return loaded.failure();
  // The digest is of the raw file bytes, not the joined lines, so it matches what ChangedOnDisk
  // reads back later.
  return Digest(QByteArray::fromStdString(file.value()));
}


}  // namespace editor
