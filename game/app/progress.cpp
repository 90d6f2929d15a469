#include "game/app/progress.h"

#include <algorithm>
#include <cstdio>

#include "game/core/game.h"

namespace game {

const SourceProgress* FindProgress(const Progress& p, const std::string& source) {
  const auto it = std::find_if(p.sources.begin(), p.sources.end(),
                               [&](const SourceProgress& s) { return s.source == source; });
  return it == p.sources.end() ? nullptr : &*it;
}

SourceProgress& PlayedSource(Progress& p, const std::string& source) {
  auto it = std::find_if(p.sources.begin(), p.sources.end(),
                         [&](const SourceProgress& s) { return s.source == source; });
  if (it == p.sources.end()) {
    p.sources.insert(p.sources.begin(), SourceProgress{source, 0, {}});
    if (p.sources.size() > kMostSources) p.sources.pop_back();
  } else {
    std::rotate(p.sources.begin(), it, it + 1);
  }
  return p.sources.front();
}

bool ReachLevel(Progress& p, const std::string& source, int level) {
  SourceProgress& s = PlayedSource(p, source);
  if (level <= s.furthest) return false;
  s.furthest = level;
  return true;
}

FinishedLevel FinishLevel(Progress& p, const std::string& source, int level, double seconds, bool counted) {
  SourceProgress& s = PlayedSource(p, source);
  FinishedLevel f{level, seconds, std::nullopt, false, counted};
  const auto best = s.best.find(level);
  if (best != s.best.end()) f.bestBefore = best->second;
  f.kept = counted && seconds > 0 && seconds < kMostSeconds && (!f.bestBefore || seconds < *f.bestBefore);
  if (f.kept) s.best[level] = seconds;
  return f;
}

FrameRecord RecordFrame(Progress& p, const std::string& source, const FrameStart& start, const World& w,
                        const Rules& r) {
  FrameRecord record;
  if (w.levelsFinished > start.finished && start.level >= 1) {
    record.finished = FinishLevel(p, source, start.level, w.finishedIn, !w.infiniteLives);
    record.changed = record.finished->kept;
  }
  if (w.currentLevel >= 1 && w.currentLevel < VictoryPassage(w, r))
    record.changed = ReachLevel(p, source, w.currentLevel) || record.changed;
  return record;
}

}  // namespace game
