/*
 * Turns times and progress into the lines the window shows. Each line goes through tr, and each
 * time uses the locale's decimal point. SecondsText rounds to a tenth for the Levels list, while
 * MillisecondsText shows whole milliseconds for a finish. FinishLine picks one note for a finish,
 * and LevelLines pairs each reached level's plain best with its assisted best.
 */
#include "game/app/progress_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "game/core/run_times.h"

namespace game {

namespace {

struct Words {
  // Words only gives tr its translation context, "Progress".
  Q_DECLARE_TR_FUNCTIONS(Progress)
};

}  // namespace

QString SecondsText(double seconds) {
  // printf's rounding, as the times were always shown; the decimal point is the language's.
  char digits[32];
  // "%.1f" rounds first, then the '.' is swapped for the locale's point: 38.94 gives "38.9", which
  // becomes "38,9" where the decimal point is a comma.
  std::snprintf(digits, sizeof digits, "%.1f", seconds);
  return Words::tr("%1 s").arg(QString::fromLatin1(digits).replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

QString MillisecondsText(std::int64_t ms) {
  // The whole seconds are followed by the remainder padded to three digits: 41327 gives "41.327",
  // and 5007 gives "5.007".
  const QString digits = QStringLiteral("%1%2%3").arg(ms / 1000).arg(QLocale().decimalPoint()).arg(ms % 1000, 3, 10, QLatin1Char('0'));
  return Words::tr("%1 s").arg(digits);
}

QString AssistedLine(const QString& line) { return Words::tr("%1 · assisted").arg(line); }

QString FinishLine(const FinishedLevel& f) {
  if (f.assisted) {
    // An assisted finish is formatted as a plain one and then given the assisted suffix, so the
    // suffix follows whichever note is chosen below.
    FinishedLevel plain = f;
    plain.assisted = false;
    return AssistedLine(FinishLine(plain));
  }
  const QString time = MillisecondsText(WholeMs(f.seconds));
  // The play-test note is checked first, because RecordFrame also makes counted false in a
  // play-test and the infinite-lives note would otherwise be shown.
  if (f.playTest) return Words::tr("Level %1: %2 (play-test: no best time)").arg(f.level).arg(time);
  if (!f.counted) return Words::tr("Level %1: %2 (infinite lives: no best time)").arg(f.level).arg(time);
  if (f.kept) return Words::tr("Level %1: %2 (new best)").arg(f.level).arg(time);
  if (!f.bestBefore) return Words::tr("Level %1: %2").arg(f.level).arg(time);
  return Words::tr("Level %1: %2 (best %3)").arg(f.level).arg(time, MillisecondsText(WholeMs(*f.bestBefore)));
}

namespace {

std::optional<double> BestOf(const SourceProgress* progress, int level) {
  if (!progress) return std::nullopt;
  const auto best = progress->best.find(level);
  return best == progress->best.end() ? std::nullopt : std::optional<double>(best->second);
}

}  // namespace

QStringList LevelLines(const SourceProgress* progress, int first, int last, const SourceProgress* assisted) {
  QStringList lines;
  // The last level shown is at least first and at most last. With no progress, only level first is
  // listed. With first 1, furthest 5 and last 3, levels 1 to 3 are listed. If first is above last,
  // the list is empty.
  const int furthest = std::min(progress ? std::max(progress->furthest, first) : first, last);
  for (int level = first; level <= furthest; ++level) {
    const std::optional<double> best = BestOf(progress, level);
    QString line = best ? Words::tr("Level %1    best %2").arg(level).arg(SecondsText(*best))
                        : Words::tr("Level %1").arg(level);
    // The assisted best is added after the plain one, or after the bare level name when no plain
    // best is held.
    if (const std::optional<double> helped = BestOf(assisted, level))
      line = Words::tr("%1 · assisted best %2").arg(line, SecondsText(*helped));
    lines << line;
  }
  return lines;
}

QString VictoryLine(const RunTally& tally, double clock) {
  // Partial seconds are dropped before formatting: an elapsed 125.9 becomes 125, shown as "2:05".
  const long seconds = std::lround(std::floor(clock - tally.start));
  const QString time = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  // tr uses livesLost for %n, so the translation can choose its plural form; the time then fills
  // %1.
  return Words::tr("%1 · lives lost: %n · F2: play again", nullptr, tally.livesLost).arg(time);
}

}  // namespace game
