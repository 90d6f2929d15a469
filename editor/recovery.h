// Recovery files in the data folder: each running editor keeps its own, held
// by a lock while it runs, so the next start knows which ones an editor left
// behind when it was killed or crashed.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/recovery_text.h"
#include "level/result.h"

namespace editor {

struct Document;

// This editor's own recovery file.
class RecoveryFile {
 public:
  explicit RecoveryFile(const QString& dataFolder);

  // Writes the level and its file name, whole or not at all.
  level::Result<> Write(const Document& doc, const std::string& fileName);
  // Nothing to recover any more: the level was saved, or closed on purpose.
  void Remove();

 private:
  QString path_;
  QLockFile lock_;
  bool written_ = false;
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
