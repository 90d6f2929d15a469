/*
 * Keeps the player's progress in a list ordered most recently played first. ReachLevel moves a
 * source's furthest level on, FinishLevel keeps a faster time, and RecordFrame calls both after
 * each frame, using the world the frame left. Both write through PlayedSource, which moves or
 * inserts the source's entry at the front and drops the least recently played entry other than the
 * built-in set once more than kMostSources are held. A source whose level has not passed its
 * starting level gets no entry, so an entry is only made when there is something to keep.
 */
#include "game/app/progress.h"

#include <algorithm>
#include <cstdio>

#include "game/core/game.h"

namespace game {

namespace {

// The level Continue starts on when nothing is kept: the welcome level of
// the built-in set, the first level of a file or folder.
int StartsOn(const std::string& source) { return source == kBuiltinSource ? 0 : 1; }

// The source's entry, made the most recently played (and made when missing,
// forgetting the least recently played other than the built-in set).
SourceProgress& PlayedSource(Progress& p, const std::string& source) {
  auto it = std::find_if(p.sources.begin(), p.sources.end(),
                         [&](const SourceProgress& s) { return s.source == source; });
  if (it == p.sources.end()) {
    // A new entry starts with furthest 0 and no times; the caller fills it in through the returned
    // reference.
    p.sources.insert(p.sources.begin(), SourceProgress{source, 0, {}});
    if (p.sources.size() > kMostSources) {
      // Searching from the back finds the least recently played entry that is not the built-in
      // set. There is at most one built-in entry, so the search always finds one in a list longer
      // than kMostSources.
      const auto last = std::find_if(p.sources.rbegin(), p.sources.rend(),
                                     [](const SourceProgress& s) { return s.source != kBuiltinSource; });
      // std::next(last).base() is the forward iterator to the same element the reverse iterator
      // points at. For example, with 21 entries and the built-in set last, the 20th entry is
      // erased.
      p.sources.erase(std::next(last).base());
    }
  } else {
    // rotate moves the found entry to the front and shifts the ones before it back, keeping their
    // order: [A,B,C] with C found becomes [C,A,B].
    std::rotate(p.sources.begin(), it, it + 1);
  }
  return p.sources.front();
}

}  // namespace

// The starting level is 0 for the built-in set and 1 for anything else, so a file kept at level 1
// with no times holds nothing.
bool HoldsSomething(const SourceProgress& s) { return !s.best.empty() || s.furthest > StartsOn(s.source); }

const SourceProgress* FindProgress(const Progress& p, const std::string& source) {
  const auto it = std::find_if(p.sources.begin(), p.sources.end(),
                               [&](const SourceProgress& s) { return s.source == source; });
  return it == p.sources.end() ? nullptr : &*it;
}

std::string AssistedSource(const std::string& source) { return source + " (assisted)"; }

bool ReachLevel(Progress& p, const std::string& source, int level) {
  // Reaching the starting level of a source not yet kept makes no entry. Past this check,
  // PlayedSource makes the entry or moves it to the front, even when furthest does not move on.
  if (!FindProgress(p, source) && level <= StartsOn(source)) return false;
  SourceProgress& s = PlayedSource(p, source);
  if (level <= s.furthest) return false;
  s.furthest = level;
  return true;
}

FinishedLevel FinishLevel(Progress& p, const std::string& source, int level, double seconds, bool counted) {
  // bestBefore is looked up through FindProgress, so reading it never makes an entry.
  FinishedLevel f{level, seconds, std::nullopt, false, counted};
  if (const SourceProgress* kept = FindProgress(p, source))
    if (const auto best = kept->best.find(level); best != kept->best.end()) f.bestBefore = best->second;
  // A tie is not kept. With a best of 38.9, another 38.9 gives kept false and bestBefore 38.9.
  f.kept = counted && seconds > 0 && seconds < kMostSeconds && (!f.bestBefore || seconds < *f.bestBefore);
  if (f.kept) PlayedSource(p, source).best[level] = seconds;
  return f;
}

FrameRecord RecordFrame(Progress& p, const std::string& source, const FrameStart& start, const World& w,
                        const Rules& r, bool playTest) {
  FrameRecord record;
  // A finish is seen as levelsFinished growing during the frame, and only on a level numbered 1 or
  // higher.
  if (w.levelsFinished > start.finished && start.level >= 1) {
    const bool assisted = w.assists.Any();
    record.finished = FinishLevel(p, assisted ? AssistedSource(source) : source, start.level, w.finishedIn,
                                  !w.infiniteLives && !playTest);
    record.finished->playTest = playTest;
    record.finished->assisted = assisted;
    record.changed = record.finished->kept;
  }
  // Only levels from 1 up to, but not including, VictoryPassage's number are recorded as reached.
  if (!playTest && w.currentLevel >= 1 && w.currentLevel < VictoryPassage(w, r))
    record.changed = ReachLevel(p, source, w.currentLevel) || record.changed;
  return record;
}

}  // namespace game
