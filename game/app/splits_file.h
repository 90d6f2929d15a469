// The splits of each source of levels, kept in the data folder beside the
// best runs: one small file per source and kind of run, written whole. A
// damaged file is set aside as NAME.damaged with one line on standard
// error, and its splits start afresh; nothing else is touched.
#pragma once

#include <QString>
#include <string>

#include "base/result.h"
#include "game/core/splits.h"

namespace game {

// "splits-" and a digest of the name the splits are kept under.
QString SplitsPath(const QString& folder, const std::string& splitsSource);
// What the file keeps; nothing when it is missing or damaged.
Splits LoadSplits(const QString& path);
level::Result<> SaveSplits(const QString& path, const Splits& splits);

}  // namespace game
