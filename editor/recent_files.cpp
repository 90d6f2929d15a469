/*
 * Keeps the recent-file list in a settings file under one key. List reads it; Add and Remove read
 * it, change it and Store it back. The settings are opened afresh on each call and nothing is
 * cached between calls.
 */
#include "editor/recent_files.h"

#include <QFileInfo>

#include "appkit/settings_file.h"

namespace editor {

namespace {

const QString kKey = QStringLiteral("recentFiles");

// An empty settingsFile_ selects the user's own settings file for Gridwright; a non-empty one is
// used as given.
appkit::SettingsFile Settings(const QString& settingsFile) {
  return appkit::SettingsFile(settingsFile.isEmpty() ? appkit::UserSettingsPath(QStringLiteral("Gridwright"))
                                                     : settingsFile);
}

}  // namespace

QStringList RecentFiles::List() const {
  // A damaged entry (not a list of text) reads as an empty list.
  QStringList paths = Settings(settingsFile_).value(kKey).toStringList();
  // Empty entries are dropped and the list is cut to kMaxRecentFiles, so a longer stored list
  // shows only its first entries.
  paths.removeAll(QString());
  return paths.mid(0, kMaxRecentFiles);
}

void RecentFiles::Add(const QString& path) {
  // Stored absolute, so one file reached by two relative paths makes one entry. It moves to the
  // front: adding B to [A, B, C] gives [B, A, C].
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = List();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kMaxRecentFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = List();
  // Compared as given, not made absolute, so the path must match a stored entry exactly.
  paths.removeAll(path);
  Store(paths);
}

void RecentFiles::Store(const QStringList& paths) { Settings(settingsFile_).setValue(kKey, paths); }

}  // namespace editor
