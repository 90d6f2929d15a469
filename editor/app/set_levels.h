// A folder of levels opened as a set: each level's name, text, digest and
// thumbnail, read once, in play order. A file that is no level keeps the
// reason in its badge and is never waited on.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "base/result.h"
#include "editor/app/set_badges.h"
#include "editor/app/set_thumbnail.h"

namespace editor {

struct SetLevel {
  std::string name;   // as the folder holds it: bytes
  QString shown;      // the name as text, a byte that is not UTF-8 shown as U+FFFD
  std::string level;  // the level string; empty when unreadable
  QByteArray digest;  // of the level string
  QImage thumbnail;   // null when unreadable
  Badge badge;
};

// The set's levels with their badges from the cache; levels not in it are
// still to be checked.
level::Result<std::vector<SetLevel>> ReadSet(const std::string& folder, const ThumbnailColours& colours,
                                             const BadgeCache& cache);

// One file of the set read again, after it was saved.
SetLevel ReadSetFile(const std::string& folder, const std::string& name, const ThumbnailColours& colours,
                     const BadgeCache& cache);

// The path of a level of the set, as the system names files.
QString SetLevelPath(const std::string& folder, const std::string& name);

}  // namespace editor
