// The last level files opened or saved, newest first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

namespace editor {

inline constexpr int kMaxRecentFiles = 8;

class RecentFiles {
 public:
  // settingsFile empty: the user's own settings of the editor.
  explicit RecentFiles(QString file) : settingsFile(std::move(file)) {}

  QStringList List() const;
  // Puts the file first (once), keeping at most kMaxRecentFiles.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Store(const QStringList& paths);

  QString settingsFile;
};

}  // namespace editor
