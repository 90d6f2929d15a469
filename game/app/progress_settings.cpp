/*
 * Reads and writes Progress as numbered settings keys, "progress/N/source", ".../furthest" and
 * ".../best", with N counting from 1. ReadProgress checks each field on its own: a bad time pair
 * or a bad furthest is dropped and the rest of the entry is kept. A whole entry is skipped when
 * its name is empty, too long, holds a NUL or repeats an earlier one, or when it holds nothing.
 * WriteProgress builds the whole group and hands it over in one call, numbering only the entries
 * that hold something.
 */
#include "game/app/progress_settings.h"

#include <QStringList>
#include <cmath>

#include "game/core/world.h"

namespace game {

namespace {

constexpr qsizetype kMostPathChars = 4096;

QString Key(std::size_t entry, const char* field) {
  // entry counts from 0, so entry 0 becomes "progress/1/source".
  return QStringLiteral("progress/%1/%2").arg(entry + 1).arg(QLatin1String(field));
}

// "1=41.3 2=38.9": each pair that is a level and a time in range.
std::map<int, double> ReadBest(const QString& text) {
  std::map<int, double> best;
  // SkipEmptyParts lets doubled spaces pass. A piece without exactly one '=' is skipped.
  for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList parts = pair.split(QLatin1Char('='));
    if (parts.size() != 2) continue;
    bool levelOk = false;
    bool timeOk = false;
    const int level = parts[0].toInt(&levelOk);
    const double seconds = parts[1].toDouble(&timeOk);
    // These are the same limits FinishLevel keeps times within, with the level between 1 and
    // kMostFolderLevels. A later pair for the same level replaces an earlier one.
    if (levelOk && timeOk && level >= 1 && level <= kMostFolderLevels && std::isfinite(seconds) && seconds > 0 &&
        seconds < kMostSeconds)
      best[level] = seconds;
  }
  return best;
}

QString WriteBest(const std::map<int, double>& best) {
  QStringList pairs;
  // 17 significant digits in 'g' form are enough for every double to read back as the same value.
  for (const auto& [level, seconds] : best) pairs << QStringLiteral("%1=%2").arg(level).arg(seconds, 0, 'g', 17);
  return pairs.join(QLatin1Char(' '));
}

}  // namespace

Progress ReadProgress(const appkit::SettingsFile& s) {
  Progress p;
  // Only numbers 1 to kMostSources are looked at; keys beyond those are ignored.
  for (std::size_t entry = 0; entry < kMostSources; ++entry) {
    const QString source = s.value(Key(entry, "source")).toString();
    if (source.isEmpty() || source.size() > kMostPathChars || source.contains(QChar(0))) continue;
    const std::string name = source.toStdString();
    // When the same source name appears twice, the lower-numbered entry wins.
    if (FindProgress(p, name)) continue;
    SourceProgress read{name, 0, ReadBest(s.value(Key(entry, "best")).toString())};
    bool ok = false;
    const int furthest = s.value(Key(entry, "furthest")).toInt(&ok);
    // A furthest level that is not a number or is out of range leaves 0.
    if (ok && furthest >= 0 && furthest <= kMostFolderLevels) read.furthest = furthest;
    // An entry that holds nothing is dropped, the same way WriteProgress would skip it.
    if (HoldsSomething(read)) p.sources.push_back(std::move(read));
  }
  return p;
}

// Only the sources that hold something, numbered from 1; no empty entry is left.
void WriteProgress(appkit::SettingsFile& s, const Progress& p) {
  QVariantMap values;
  std::size_t entry = 0;
  for (const SourceProgress& source : p.sources) {
    // Skipped entries use no number, so the numbers written stay consecutive. Once kMostSources
    // entries are written, the rest are left out.
    if (!HoldsSomething(source) || entry == kMostSources) continue;
    values.insert(Key(entry, "source"), QString::fromStdString(source.source));
    values.insert(Key(entry, "furthest"), source.furthest);
    if (!source.best.empty()) values.insert(Key(entry, "best"), WriteBest(source.best));
    ++entry;
  }
  s.setGroup(QStringLiteral("progress"), values);
}

}  // namespace game
