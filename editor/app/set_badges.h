// What the set panel says of each level: Check Level's verdict in a word or
// two, and the cache beside the levels that keeps the verdicts by the
// level's digest, so a set opened again shows them at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "game/search/report.h"

namespace editor {

enum class Verdict : std::uint8_t { kChecking, kFinishable, kNotFinishable, kTraps, kUndecided, kUnreadable };

struct Badge {
  Verdict verdict = Verdict::kChecking;
  double seconds = 0;    // of play along the route, when finishable
  int tightestJump = 0;  // frames of the route's narrowest takeoff; 0: no jump
  int traps = 0;
  std::string reason;    // why an unreadable file is no level
};

// The verdict of a finished check; `step` is the seconds of a frame.
Badge BadgeOf(const game::LevelReport& report, double step);

// The badge's words under a thumbnail.
QString BadgeText(const Badge& badge);

// The cache's file name in the set's folder: hidden, and no level.
inline constexpr const char* kBadgeCacheName = ".gridwright-checks.json";

using BadgeCache = std::map<QByteArray, Badge>;  // by the level's digest

// The verdicts kept in the folder; none from a missing or damaged cache.
BadgeCache ReadBadgeCache(const QString& folder);
// Keeps the verdicts, whole or not at all; a cache that cannot be written
// only costs the next opening its checks.
void WriteBadgeCache(const QString& folder, const BadgeCache& cache);

}  // namespace editor
