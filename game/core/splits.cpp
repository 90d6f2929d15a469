/*
 * Keeps and shows splits: the run kind names where splits are filed, the personal best and gold
 * segments are summed, a finished run is merged in, the panel rows are built level by level, and
 * the whole record is written to and read from a line-based text. KeepFinishedRun updates the gold
 * segments from every finished run before deciding whether it also replaces the personal best, and
 * SplitRows reads both maps alongside the run in progress.
 */
#include "game/core/splits.h"

#include <charconv>
#include <numeric>

namespace game {

RunKind KindOf(bool assisted, bool infiniteLives) {
  // Infinite lives is tested first, so a run that is both assisted and infinite-lives is
  // kInfiniteLives.
  return infiniteLives ? RunKind::kInfiniteLives : assisted ? RunKind::kAssisted : RunKind::kPlain;
}

std::string SplitsSource(const std::string& source, RunKind kind) {
  switch (kind) {
    case RunKind::kAssisted:
      return source + " (assisted)";
    case RunKind::kInfiniteLives:
      return source + " (infinite lives)";
    case RunKind::kPlain:
      break;
  }
  return source;
}

std::int64_t PersonalBestMs(const Splits& s) {
  return std::accumulate(s.personalBest.begin(), s.personalBest.end(), std::int64_t{0},
                         [](std::int64_t sum, const auto& level) { return sum + level.second; });
}

// Each personal-best level counts at the smaller of its time and its gold: best {1: 5000, 2: 7000}
// with gold {1: 4500} gives 11500.
std::int64_t SumOfBestMs(const Splits& s) {
  std::int64_t sum = 0;
  for (const auto& [level, ms] : s.personalBest) {
    const auto gold = s.bestSegments.find(level);
    sum += gold == s.bestSegments.end() ? ms : std::min(ms, gold->second);
  }
  return sum;
}

// Golds change on a strictly faster time only; a tie with the personal best total does not replace
// it.
bool KeepFinishedRun(Splits& s, const CurrentRun& run) {
  if (run.levels.empty()) return false;
  std::int64_t total = 0;
  for (const TimedLevel& level : run.levels) {
    total += level.ms;
    const auto gold = s.bestSegments.find(level.level);
    if (gold == s.bestSegments.end() || level.ms < gold->second) s.bestSegments[level.level] = level.ms;
  }
  if (!s.personalBest.empty() && total >= PersonalBestMs(s)) return false;
  // Cleared first, so levels missing from this run do not stay in the new personal best.
  s.personalBest.clear();
  for (const TimedLevel& level : run.levels) s.personalBest[level.level] = level.ms;
  return true;
}

// Played levels are matched in order through `played`: a row takes the next played level only when
// its number matches. With run levels 1 and 2 and rows 1 to 3, row 3 has no current time and no
// delta.
std::vector<SplitRow> SplitRows(const Splits& s, const CurrentRun& run, int first, int last) {
  std::vector<SplitRow> rows;
  std::int64_t current = 0;
  std::int64_t best = 0;
  std::size_t played = 0;
  for (int level = first; level <= last; ++level) {
    SplitRow row;
    row.level = level;
    if (const auto pb = s.personalBest.find(level); pb != s.personalBest.end()) row.best = best += pb->second;
    if (played < run.levels.size() && run.levels[played].level == level) {
      const std::int64_t ms = run.levels[played++].ms;
      row.current = current += ms;
      const auto gold = s.bestSegments.find(level);
      // Gold means strictly faster than the kept best segment, or no segment kept yet.
      row.gold = gold == s.bestSegments.end() || ms < gold->second;
    }
    if (row.current && row.best) row.delta = *row.current - *row.best;
    rows.push_back(row);
  }
  return rows;
}

namespace {

// One "word level ms" line per entry, in ascending level order.
void AppendLines(std::string& out, std::string_view word, const std::map<int, std::int64_t>& times) {
  for (const auto& [level, ms] : times)
    out.append(word).append(" ").append(std::to_string(level)).append(" ").append(std::to_string(ms)).append("\n");
}

// "WORD LEVEL MS": a level the game has and a time a level can take.
bool ReadLine(std::string_view line, std::string_view& word, int& level, std::int64_t& ms) {
  // The word is everything before the first space, and exactly one space must sit between the
  // level and the ms.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return false;
  word = line.substr(0, space);
  const char* at = line.data() + space + 1;
  const char* end = line.data() + line.size();
  auto [afterLevel, levelError] = std::from_chars(at, end, level);
  if (levelError != std::errc() || afterLevel == end || *afterLevel != ' ') return false;
  auto [afterMs, msError] = std::from_chars(afterLevel + 1, end, ms);
  // The level must lie in 1 to kMostFolderLevels and the ms strictly between 0 and kMostSplitMs.
  return msError == std::errc() && afterMs == end && level >= 1 && level <= kMostFolderLevels && ms > 0 &&
         ms < kMostSplitMs;
}

}  // namespace

std::string WriteSplits(const Splits& s) {
  std::string out(kSplitsMagic);
  out += '\n';
  AppendLines(out, "best", s.personalBest);
  AppendLines(out, "gold", s.bestSegments);
  return out;
}

level::Result<Splits> ReadSplits(std::string_view text) {
  if (text.size() > kMaxSplitsBytes) return level::Fail("larger than any splits file");
  // The magic must be followed at once by a newline; the magic alone fails.
  if (text.substr(0, kSplitsMagic.size()) != kSplitsMagic || text.size() == kSplitsMagic.size() ||
      text[kSplitsMagic.size()] != '\n')
    return level::Fail("not a splits file of this version");
  Splits s;
  std::size_t lineNumber = 1;
  for (std::size_t at = kSplitsMagic.size() + 1; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    // Every line, the last too, must end with a newline.
    if (end == std::string_view::npos) return level::Fail("cut short at line " + std::to_string(lineNumber + 1));
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    std::string_view word;
    int level = 0;
    std::int64_t ms = 0;
    if (!ReadLine(line, word, level, ms) || (word != "best" && word != "gold"))
      return level::Fail("line " + std::to_string(lineNumber) + " is damaged");
    auto& times = word == "best" ? s.personalBest : s.bestSegments;
    // A level appearing twice under the same word refuses the whole text.
    if (!times.emplace(level, ms).second) return level::Fail("line " + std::to_string(lineNumber) + " repeats a level");
  }
  return s;
}

}  // namespace game
