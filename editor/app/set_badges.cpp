/*
 * Turns a check's report into a badge and its words, and keeps badges in a JSON file in the set's
 * folder, keyed by hex digest. kKept is the single table used for both writing and reading, so
 * only its four verdicts are stored; Checking and Unreadable badges never reach the file. Reading
 * drops any entry with an unknown verdict or a negative number.
 */
#include "editor/app/set_badges.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>

#include "editor/app/check_text.h"

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(SetBadge)
};

// The cache's names of the verdicts a check gives.
constexpr std::array<std::pair<Verdict, const char*>, 4> kKept{{{Verdict::kFinishable, "finishable"},
                                                                {Verdict::kNotFinishable, "not finishable"},
                                                                {Verdict::kTraps, "traps"},
                                                                {Verdict::kUndecided, "undecided"}}};

// The most a cache file may weigh: far more than 99 levels' verdicts.
constexpr qint64 kMostCacheBytes = 1 << 20;

}  // namespace

Badge BadgeOf(const game::LevelReport& report, double step) {
  Badge badge;
  badge.traps = static_cast<int>(report.traps.size());
  // Undecided and No take precedence over any traps found; only a finishable level with traps gets
  // kTraps.
  if (report.finishable == game::Finishable::kUndecided) badge.verdict = Verdict::kUndecided;
  else if (report.finishable == game::Finishable::kNo) badge.verdict = Verdict::kNotFinishable;
  else badge.verdict = report.traps.empty() ? Verdict::kFinishable : Verdict::kTraps;
  // Seconds and jump are filled only for a finishable level. For example, 600 path entries at a
  // step of 1/60 give 10 seconds.
  if (report.finishable == game::Finishable::kYes) {
    badge.seconds = double(report.path.size()) * step;
    badge.tightestJump = TightestJump(report);
  }
  return badge;
}

QString BadgeText(const Badge& badge) {
  switch (badge.verdict) {
    case Verdict::kChecking: return Words::tr("Checking…");
    case Verdict::kFinishable:
      if (badge.tightestJump == 0) return Words::tr("Finishable: %1 s, no jumps").arg(PlaySeconds(badge.seconds));
      // %n picks the plural form from tightestJump.
      return Words::tr("Finishable: %1 s, jump %n frame(s)", nullptr, badge.tightestJump).arg(PlaySeconds(badge.seconds));
    case Verdict::kNotFinishable: return Words::tr("Not finishable");
    case Verdict::kTraps: return Words::tr("Traps: %n place(s)", nullptr, badge.traps);
    case Verdict::kUndecided: return Words::tr("Undecided");
    case Verdict::kUnreadable: return Words::tr("Unreadable: %1").arg(QString::fromStdString(badge.reason));
  }
  return {};
}

BadgeCache ReadBadgeCache(const QString& folder) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(kBadgeCacheName);
  // A pipe in its place is never waited on.
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  // A file larger than kMostCacheBytes is ignored whole, and the read is bounded by the same
  // limit.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMostCacheBytes) return {};
  // Damaged JSON, or a top level that is not an object, gives an empty object and so an empty
  // cache.
  const QJsonObject levels = QJsonDocument::fromJson(file.read(kMostCacheBytes)).object();
  BadgeCache cache;
  for (auto it = levels.begin(); it != levels.end(); ++it) {
    const QJsonObject kept = it.value().toObject();
    const QString verdict = kept.value(QLatin1String("verdict")).toString();
    for (const auto& [value, name] : kKept)
      if (verdict == QLatin1String(name)) {
        Badge badge{value, kept.value(QLatin1String("seconds")).toDouble(), kept.value(QLatin1String("jump")).toInt(),
                    kept.value(QLatin1String("traps")).toInt(), {}};
        // A number missing from an entry reads as 0; a negative one drops the whole entry.
        if (badge.seconds >= 0 && badge.tightestJump >= 0 && badge.traps >= 0)
          cache[QByteArray::fromHex(it.key().toLatin1())] = badge;
      }
  }
  return cache;
}

void WriteBadgeCache(const QString& folder, const BadgeCache& cache) {
  QJsonObject levels;
  for (const auto& [digest, badge] : cache)
    for (const auto& [value, name] : kKept)
      if (badge.verdict == value)
        levels.insert(QString::fromLatin1(digest.toHex()),
                      QJsonObject{{QLatin1String("verdict"), QLatin1String(name)},
                                  {QLatin1String("seconds"), badge.seconds},
                                  {QLatin1String("jump"), badge.tightestJump},
                                  {QLatin1String("traps"), badge.traps}});
  QSaveFile file(folder + QLatin1Char('/') + QLatin1String(kBadgeCacheName));
  if (!file.open(QIODevice::WriteOnly)) return;
  // QSaveFile writes to a temporary file, and commit replaces the cache only if every write
  // succeeded. On failure the old file stays.
  file.write(QJsonDocument(levels).toJson(QJsonDocument::Compact));
  file.commit();
}

}  // namespace editor
