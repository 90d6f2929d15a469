#include "editor/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstdio>

#include "editor/document/document.h"
#include "editor/files.h"
#include "level/level_file.h"

namespace editor {

namespace {

const QString kPattern = QStringLiteral("Recovery *.txt");

QString LockPath(const QString& path) { return path + QStringLiteral(".lock"); }

// Unique among the editors of this process and of every other one running.
QString OwnName() {
  static std::atomic<int> made = 0;
  return QStringLiteral("Recovery %1-%2.txt").arg(QCoreApplication::applicationPid()).arg(++made);
}

// Only a live editor holds a lock; a lock whose process is gone is taken over.
std::unique_ptr<QLockFile> TakeLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(LockPath(path));
  lock->setStaleLockTime(0);  // a long-running editor's lock is never stale by age
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

RecoveryFile::RecoveryFile(const QString& dataFolder)
    : path_(QDir(dataFolder).filePath(OwnName())), lock_(LockPath(path_)) {
  lock_.setStaleLockTime(0);
  static_cast<void>(lock_.tryLock(0));  // without it the file may be offered while this editor runs
}

level::Result<> RecoveryFile::Write(const Document& doc, const std::string& fileName) {
  const level::Result<std::string> written = MakeString(doc);
  if (!written.ok()) return level::Fail(written.reason());
  const level::Result<> wrote =
      WriteWholeFile(path_, QByteArray::fromStdString(MakeRecoveryText(fileName, written.value())));
  written_ = written_ || wrote.ok();
  return wrote;
}

void RecoveryFile::Remove() {
  if (std::exchange(written_, false)) QFile::remove(path_);
}

std::vector<LeftRecovery> FindLeftRecoveries(const QString& dataFolder) {
  std::vector<LeftRecovery> found;
  const QDir folder(dataFolder);
  const QStringList names =
      folder.entryList({kPattern}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Time);
  for (const QString& name : names) {
    const QString path = folder.filePath(name);
    std::unique_ptr<QLockFile> lock = TakeLock(path);
    if (!lock) continue;  // its editor is running
    const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
    level::Result<RecoveredLevel> level =
        bytes.ok() ? ReadRecoveryText(bytes.value()) : level::Result<RecoveredLevel>(level::Fail(bytes.reason()));
    if (!level.ok()) {
      std::fprintf(stderr, "gridwright: %s is not a recovery file that can be read, passed over: %s\n",
                   QFile::encodeName(path).constData(), level.reason().c_str());
      continue;
    }
    found.push_back({path, std::move(level.value()), std::move(lock)});
  }
  return found;
}

}  // namespace editor
