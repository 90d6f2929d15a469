#include "editor/recent_files.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace editor {

namespace {

const QString kKey = QStringLiteral("recentFiles");

std::unique_ptr<QSettings> Settings(const QString& settingsFile) {
  if (settingsFile.isEmpty())
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brindlemark"),
                                       QStringLiteral("Gridwright"));
  return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

}  // namespace

QStringList RecentFiles::List() const {
  // A damaged entry (not a list of text) reads as an empty list.
  QStringList paths = Settings(settingsFile_)->value(kKey).toStringList();
  paths.removeAll(QString());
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
  paths.removeAll(path);
  Store(paths);
}

void RecentFiles::Store(const QStringList& paths) { Settings(settingsFile_)->setValue(kKey, paths); }

}  // namespace editor
