/*
 * Keeps the recent-files list in the editor's settings, reading, editing and storing the whole
 * list on every change.
 */
#include "editor/app/recent_files.h"

#include <QFileInfo>

#include "editor/app/window_settings.h"

namespace editor {

namespace {

const QString kKey = QStringLiteral("recentFiles");

}  // namespace

QStringList RecentFiles::List() const {
  // A damaged entry (not a list of text) reads as an empty list.
  QStringList paths = EditorSettings(settingsFile).value(kKey).toStringList();
  paths.removeAll(QString());
  // Capped again on reading, in case the settings hold more.
  return paths.mid(0, kMaxRecentFiles);
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = List();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kMaxRecentFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = List();
  // Matches the path exactly as stored; unlike Add, it is not made absolute.
  paths.removeAll(path);
  Store(paths);
}

void RecentFiles::Store(const QStringList& paths) { EditorSettings(settingsFile).setValue(kKey, paths); }

}  // namespace editor
