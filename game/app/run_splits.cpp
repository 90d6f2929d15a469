#include "game/app/run_splits.h"

#include <algorithm>
#include <cstdio>

#include "game/app/splits_file.h"

namespace game {

void RunSplits::Begin(const World& w, const std::string& source) {
  timer_.emplace(w);
  run_ = {KindOf(w.assists.Any(), w.infiniteLives), {}};
  Follow(source, run_.kind);
}

bool RunSplits::Follow(const std::string& source, RunKind kind) {
  const std::string name = SplitsSource(source, kind);
  if (name == kept_) return false;
  kept_ = name;
  splits_ = LoadSplits(SplitsPath(folder_, name));
  return true;
}

bool RunSplits::AfterFrame(const SplitFrame& f, const World& w, const std::string& source) {
  if (f.watched) return false;
  const auto is = [&](MenuCommand::Kind kind) {
    return std::any_of(f.commands.begin(), f.commands.end(), [kind](const MenuCommand& c) { return c.kind == kind; });
  };
  bool changed = false;
  if (is(MenuCommand::kNewGame)) {
    Begin(w, source);
    return true;
  }
  if (timer_ && (is(MenuCommand::kLoadLevel) || is(MenuCommand::kStartLevel) || w.gameOverShown)) {
    timer_.reset();  // abandoned: it keeps nothing
    changed = true;
  }
  if (!timer_) return changed;
  // A run once played with assists or Infinite Lives stays of that kind.
  const RunKind now = KindOf(w.assists.Any(), w.infiniteLives);
  run_.kind = std::max(run_.kind, now);
  changed = Follow(source, run_.kind) || changed;
  if (const std::optional<TimedLevel> timed = timer_->AfterFrame(f.levelBefore, w)) {
    run_.levels.push_back(*timed);
    changed = true;
  }
  if (f.result.events.Has(Event::kVictory)) {
    timer_.reset();
    if (!playTest_) {
      (void)KeepFinishedRun(splits_, run_);
      if (const level::Result<> saved = SaveSplits(SplitsPath(folder_, kept_), splits_); !saved.ok())
        std::fprintf(stderr, "brindlemark: the splits could not be kept: %s\n", saved.reason().c_str());
    }
    changed = true;
  }
  return changed;
}

}  // namespace game
