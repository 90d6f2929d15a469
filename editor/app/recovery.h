// Recovery files in the data folder: each running editor keeps its own, held
// by a lock while it runs, so the next start knows which ones an editor left
// behind when it was killed or crashed.
#pragma once

#include <QLockFile>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/result.h"
#include "editor/document/recovery_text.h"

namespace editor {

struct Document;

// This editor's own recovery file. The window's thread only makes the text;
// a thread of its own writes it (atomically, and synced to the disk, which
// takes milliseconds), so a drag never waits for the disk. The newest wish,
// a text or no file, is what ends up on the disk.
class RecoveryFile {
 public:
  explicit RecoveryFile(const QString& dataFolder);
  ~RecoveryFile();  // finishes what was asked
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // Keeps the level and its file name; a level that cannot be written is
  // told on standard error, once for each reason.
  void Write(const Document& doc, const std::string& fileName);
  // Nothing to recover any more: the level was saved, or closed on purpose.
  void Remove();
  // Returns once the disk holds what was last asked.
  void Wait();

 private:
  void Run();
  void Tell(const std::string& reason);

  QString path;
  std::mutex mutex;  // guards what follows
  QLockFile lock;
  std::condition_variable changed;
  std::optional<std::string> wanted;  // the text to write; none: no file
  bool pending = false;               // wanted is not on the disk yet
  bool busy = false;
  bool stopping = false;
  std::string lastFailure;
  std::thread writer;
};

// A recovery file that no running editor holds, with its lock taken.
struct LeftRecovery {
  QString path;
  RecoveredLevel level;
  std::unique_ptr<QLockFile> lock;
};

// The recovery files left in the data folder, newest first. One that cannot
// be read as one (damaged, empty, too large, not a regular file) is passed
// over with one line on standard error.
std::vector<LeftRecovery> FindLeftRecoveries(const QString& dataFolder);

}  // namespace editor
