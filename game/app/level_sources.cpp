/*
 * Fills and reads the LevelSources tables, which run in parallel to Rules::customLevels and
 * Rules::folders. NameFile and NameFolder resize a table to the rules' count before writing, so
 * any index the rules hold has a slot; slots never named stay default. SourceKey looks at the
 * folder first, then the custom file, and otherwise returns the built-in key. That key is held in
 * a static so the function can return a reference. NameAfterReplay names every level and folder
 * after the replay's file.
 */
#include "game/app/level_sources.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "game/app/progress.h"

namespace game {

namespace {

// Progress is kept by the path however the file was named.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If the path cannot be made absolute, it is kept as given. lexically_normal folds forms such as
  // "a/./b/../c" into "a/c", so two spellings of one file share a key.
  return error ? path : absolute.lexically_normal().string();
}

LevelSources::File FileOf(const std::string& path) {
  return {Absolute(path), QFileInfo(QFile::decodeName(path.c_str())).fileName(), {}};
}

}  // namespace

const std::string& SourceKey(const LevelSources& sources, LevelSource source) {
  static const std::string builtin = kBuiltinSource;
  // at() throws on an index the tables have no slot for.
  if (source.folder != kNoFolder) return sources.folders.at(static_cast<std::size_t>(source.folder));
  if (source.custom != kNoCustomLevel) return sources.files.at(static_cast<std::size_t>(source.custom)).key;
  return builtin;
}

const QString& ShownName(const LevelSources& sources, int custom) {
  return sources.files.at(static_cast<std::size_t>(custom)).shown;
}

const QString& NoteAfterName(const LevelSources& sources, int custom) {
  return sources.files.at(static_cast<std::size_t>(custom)).then;
}

void NameFile(LevelSources& sources, const Rules& rules, int custom, const std::string& path) {
  sources.files.resize(rules.customLevels.size());
  sources.files[static_cast<std::size_t>(custom)] = FileOf(path);
}

void NameFolder(LevelSources& sources, const Rules& rules, const FolderLevels& added, const std::string& path) {
  sources.files.resize(rules.customLevels.size());
  const std::vector<int>& levels = rules.folders[static_cast<std::size_t>(added.folder)];
  // The folder's levels and added.files are paired by position, so the i-th level is named after
  // the i-th file.
  for (std::size_t i = 0; i < levels.size(); ++i)
    sources.files[static_cast<std::size_t>(levels[i])] = FileOf(added.files[i]);
  sources.folders.resize(rules.folders.size());
  sources.folders[static_cast<std::size_t>(added.folder)] = Absolute(path);
}

void NameAfterReplay(LevelSources& sources, const Rules& rules, const QString& path) {
  const QFileInfo file(path);
  const std::string key = file.absoluteFilePath().toStdString();
  // assign replaces every entry, including names set earlier.
  sources.files.assign(rules.customLevels.size(), {key, file.fileName(), {}});
  sources.folders.assign(rules.folders.size(), key);
}

}  // namespace game
