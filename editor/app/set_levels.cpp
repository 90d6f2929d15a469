/*
 * Reads a level folder into the set panel's entries. ListLevelFolder gives the names, and
 * ReadSetFile reads each one, filling its digest, thumbnail and any cached badge. When reading
 * fails, it instead gives an Unreadable badge that carries the reason.
 */
#include "editor/app/set_levels.h"

#include <QFile>

#include "editor/app/files.h"
#include "game/files/level_set.h"

namespace editor {

SetLevel ReadSetFile(const std::string& folder, const std::string& name, const ThumbnailColours& colours,
                     const BadgeCache& cache) {
  SetLevel entry;
  entry.name = name;
  entry.shown = QString::fromStdString(game::ShownName(name));
  level::Result<std::string> text = game::ReadSetLevel(folder, name);
  if (!text.ok()) {
    // The folder is the panel's: the reason names the file alone.
    std::string reason = text.reason();
    // Every occurrence of folder followed by a slash is removed. With folder "/a/s", "/a/s/01
    // x.lxt: bad" becomes "01 x.lxt: bad".
    for (std::size_t at; (at = reason.find(folder + "/")) != std::string::npos;) reason.erase(at, folder.size() + 1);
    entry.badge = Badge{Verdict::kUnreadable, 0, 0, 0, std::move(reason)};
    return entry;
  }
  entry.level = std::move(text.value());
  entry.digest = Digest(QByteArray::fromStdString(entry.level));
  entry.thumbnail = DrawThumbnail(entry.level, colours);
  // A level not in the cache keeps the default kChecking badge, which is what marks it for
  // checking.
  if (const auto kept = cache.find(entry.digest); kept != cache.end()) entry.badge = kept->second;
  return entry;
}

level::Result<std::vector<SetLevel>> ReadSet(const std::string& folder, const ThumbnailColours& colours,
                                             const BadgeCache& cache) {
  const level::Result<std::vector<std::string>> names = game::ListLevelFolder(folder);
  if (!names.ok()) return names.failure();
  std::vector<SetLevel> levels;
  for (const std::string& name : names.value()) levels.push_back(ReadSetFile(folder, name, colours, cache));
  return levels;
}

QString SetLevelPath(const std::string& folder, const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(folder + "/" + name));
}

}  // namespace editor
