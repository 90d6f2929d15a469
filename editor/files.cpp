/*
 * Reads and writes level files for the editor. Save turns the document into its level string and
 * asks for a name when none is given. When the throttle in FileState says a backup is due, it
 * writes a dated backup and prunes old ones, then writes the level through WriteWholeFile.
 * FileState.seen maps each path to the SHA-256 digest of the bytes last read or written there, so
 * Save can notice that someone else changed a file before it replaces it. DataFolder picks where
 * backups and the start-up file live.
 */
#include "editor/files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

#include "dialogs/file_dialog.h"
#include "editor/document/document.h"
#include "editor/level_guard.h"
#include "level/level_file.h"

namespace editor {

namespace {

const QString kFilter = QStringLiteral("Level Files|*.lxt");
const QString kExtension = QStringLiteral("lxt");

// The chooser's answer; one character or less means none. The save form
// asks before an existing file is replaced; No counts as no answer.
QString AskForFile(QWidget* owner, const QString& title, bool saveStyle) {
  // Trimmed so that an answer of only spaces becomes empty and counts as no answer at the size
  // check below.
  const QString answer = dialogs::ShowFileDialog(kFilter, title, owner, {}, saveStyle, kExtension).trimmed();
  if (answer.size() <= 1) return {};
  // The default button is No, so pressing Enter on the question keeps the existing file, and the
  // empty answer makes SaveFile write no level file.
  if (saveStyle && QFileInfo::exists(answer) &&
      QMessageBox::question(owner, QStringLiteral("Replace File?"),
                            QStringLiteral("%1 already exists. Replace it?").arg(answer),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return {};
  return answer;
}

// The level part is the name without its folder or last extension, so "maps/cave.v2.lxt" gives
// "cave.v2". A level not named yet gives an empty name, and BackupFileName decides how name, date
// and time join.
QString BackupPath(const QString& dataFolder, const QString& levelPath) {
  const QDateTime now = QDateTime::currentDateTime();
  const QString level = levelPath.isEmpty() ? QString() : QFileInfo(levelPath).completeBaseName();
  const std::string name = BackupFileName(level.toStdString(), now.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                                          now.toString(QStringLiteral("HH:mm:ss")).toStdString());
  return QDir(dataFolder).filePath(QString::fromStdString(name));
}

// Keeps the backups in the data folder within their bounds.
void PruneBackups(const QString& dataFolder) {
  // Only files matching "Backup *.txt" are counted, with their sizes. BackupsToRemove chooses
  // which names go, and the result of each removal is not used.
  const QDir folder(dataFolder);
  std::vector<BackupEntry> backups;
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("Backup *.txt")}, QDir::Files))
    backups.push_back({file.fileName().toStdString(), std::uint64_t(file.size())});
  for (const std::string& name : BackupsToRemove(backups)) QFile::remove(folder.filePath(QString::fromStdString(name)));
}

// Whether the file at path is no longer what the editor last read or wrote
// there. A file gone since is not: writing it loses nothing.
bool ChangedOnDisk(const FileState& files, const QString& path) {
  // A path never read or written by this editor has no digest to compare, so it is never reported
  // as changed.
  const auto seen = files.seen.find(path);
  if (seen == files.seen.end()) return false;
  if (!QFileInfo::exists(path)) return false;
  const level::Result<std::string> now = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  // A file that exists but can no longer be read counts as changed, so Save asks before writing
  // over it.
  return !now.ok() || Digest(QByteArray::fromStdString(now.value())) != seen->second;
}

}  // namespace

// The digest is only ever compared for equality, to tell whether a file is still the bytes last
// seen there.
QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// The program folder is used when it is a writable folder. Otherwise the per-user application data
// folder is used, and it is created when missing.
QString DataFolder(const QString& programFolder) {
  if (QFileInfo(programFolder).isDir() && QFileInfo(programFolder).isWritable()) return programFolder;
  const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(perUser);
  return perUser;
}

// QSaveFile writes to a temporary file and replaces the path only on commit, so returning at any
// failure below leaves the old file untouched.
level::Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return level::Fail(file.errorString().toStdString());
  // A full disk first gives a short write with no reason; the next write
  // fails with the system's reason.
  for (qint64 done = 0; done < bytes.size();) {
    // write may take fewer bytes than asked, so the loop resumes at done until every byte is in.
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) return level::Fail(file.errorString().toStdString());
    done += wrote;
  }
  // commit() does not report a failed flush of the last buffered bytes, so a
  // small level on a full disk would be "saved" empty: flush and check first.
  if (!file.flush()) return level::Fail(file.errorString().toStdString());
  if (!file.commit()) return level::Fail(file.errorString().toStdString());
  return level::Done{};
}

void LoadStartupFile(Document& doc, const QString& dataFolder) {
  // A missing start-up file is not an error and leaves doc as it was.
  const QString path = QDir(dataFolder).filePath(QString::fromLatin1(kStartupFileName));
  if (!QFileInfo::exists(path)) return;
  const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes.ok()) {
    std::fprintf(stderr, "gridwright: %s\n", bytes.reason().c_str());
    return;
  }
  static_cast<void>(LoadMap(doc, FirstLine(bytes.value())));  // a level that does not decode: start empty
}

// Returns the path it settled on and whether the level file was written. An empty path means no
// name was given, or the level could not be turned into a string.
Saved SaveFile(QWidget* owner, const Document& doc, const QString& path, FileState& files,
               const EditorEnvironment& env) {
  // MakeString is asked only when the document has a grid. Without one, the refusal text becomes
  // the warning's reason.
  const level::Result<std::string> written =
      doc.HasGrid() ? MakeString(doc) : level::Fail("there is no level yet: make one with New or open one");
  if (!written.ok()) {
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("This level cannot be written as a level string: %1")
                             .arg(QString::fromStdString(written.reason())));
    return {path, false};
  }
  // These exact bytes, the level string plus CRLF, are what the backup, the level file and the
  // stored digest all use.
  const QByteArray text = QByteArray::fromStdString(written.value()) + kLineEnd;
  Saved saved{path.isEmpty() ? AskForFile(owner, QStringLiteral("Save File"), true) : path, false};

  // The backup is written before the chosen name is checked, so a Save whose chooser was cancelled
  // can still leave a backup with an empty level name when one is due.
  const float clock = env.clock();
  if (files.throttle.Due(clock)) {
    // The backup time is recorded before the write, so a failed backup still waits out the
    // throttle instead of being tried again on every Save.
    files.throttle.Written(clock);
    const QString backup = BackupPath(env.dataFolder, saved.path);
    if (const level::Result<> copied = WriteWholeFile(backup, text); !copied.ok())
      QMessageBox::warning(owner, QStringLiteral("Backup not written"),
                           QStringLiteral("The backup copy %1 could not be written: %2")
                               .arg(backup, QString::fromStdString(copied.reason())));
    PruneBackups(env.dataFolder);
  }
  if (saved.path.isEmpty()) return saved;
  // Only a name that was already set is checked against its digest. A name just chosen in the
  // chooser has already passed the Replace question.
  if (!path.isEmpty() && ChangedOnDisk(files, path) && !MayReplaceChangedFile(owner, path)) return saved;
  if (const level::Result<> wrote = WriteWholeFile(saved.path, text); !wrote.ok())
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("%1 could not be written: %2")
                             .arg(saved.path, QString::fromStdString(wrote.reason())));
  else
    saved.written = true;
  // Recording the digest of what was written lets a later Save to this path tell an outside change
  // from the editor's own.
  if (saved.written) files.seen[saved.path] = Digest(text);
  return saved;
}

// Only checks that MakeString succeeds and warns with its reason; the document is not changed.
void WarnIfUnsaveable(QWidget* owner, const Document& doc) {
  if (const level::Result<std::string> check = MakeString(doc); !check.ok())
    QMessageBox::warning(owner, QStringLiteral("Level cannot be saved"),
                         QStringLiteral("This level can be edited but not saved as it is: %1")
                             .arg(QString::fromStdString(check.reason())));
}

// All lines are joined before decoding. On success, the digest returned is that of the file's raw
// bytes, not the joined text, so it matches what ChangedOnDisk computes later.
level::Result<QByteArray> LoadLevelFile(Document& doc, const QString& path) {
  const level::Result<std::string> file = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  if (!file.ok()) return level::Fail(file.reason());
  const level::Result<> loaded = LoadMap(doc, level::JoinLines(file.value()));
  if (!loaded.ok()) return level::Fail(path.toStdString() + " does not hold a level string: " + loaded.reason());
  return Digest(QByteArray::fromStdString(file.value()));
}

// Open uses the plain form of the chooser, which never asks the Replace question.
QString AskOpenPath(QWidget* owner) { return AskForFile(owner, QStringLiteral("Open File"), false); }

}  // namespace editor
