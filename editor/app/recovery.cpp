#include "editor/app/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstdio>

#include "editor/document/document.h"
#include "editor/app/files.h"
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
    : path(QDir(dataFolder).filePath(OwnName())), lock(LockPath(path)) {
  lock.setStaleLockTime(0);
  writer = std::thread([this] { Run(); });
}

RecoveryFile::~RecoveryFile() {
  {
    const std::lock_guard hold(mutex);
    stopping = true;
  }
  changed.notify_all();
  writer.join();
}

void RecoveryFile::Write(const Document& doc, const std::string& fileName) {
  const level::Result<std::string> written = MakeString(doc);
  {
    const std::lock_guard hold(mutex);
    if (!written.ok()) return Tell(written.reason());
    // Held while there is a file, or another editor's start would offer it.
    if (!lock.isLocked()) static_cast<void>(lock.tryLock(0));
    wanted = MakeRecoveryText(fileName, written.value());
    pending = true;
  }
  changed.notify_all();
}

void RecoveryFile::Remove() {
  {
    const std::lock_guard hold(mutex);
    wanted.reset();
    pending = true;
  }
  changed.notify_all();
}

void RecoveryFile::Wait() {
  std::unique_lock hold(mutex);
  changed.wait(hold, [this] { return !pending && !busy; });
}

void RecoveryFile::Run() {
  std::unique_lock hold(mutex);
  for (;;) {
    changed.wait(hold, [this] { return pending || stopping; });
    if (!pending) return;
    const std::optional<std::string> text = std::move(wanted);
    pending = false;
    busy = true;
    hold.unlock();
    level::Result<> done = level::Done{};
    if (text)
      done = WriteWholeFile(path, QByteArray::fromStdString(*text));
    else if (QFile::exists(path) && !QFile::remove(path))
      done = level::Fail("it could not be removed");
    hold.lock();
    busy = false;
    if (!text && !pending) lock.unlock();  // no file, no lock: an editor without work leaves nothing
    if (!done.ok()) Tell(done.reason());
    changed.notify_all();
  }
}

// Called with the lock held: one line for each new reason.
void RecoveryFile::Tell(const std::string& reason) {
  if (reason == lastFailure) return;
  lastFailure = reason;
  std::fprintf(stderr, "gridwright: the recovery file %s was not written: %s\n", QFile::encodeName(path).constData(),
               reason.c_str());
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
