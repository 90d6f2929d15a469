/*
 * Records play as a flat list of frames (clock and packed keys) and of menu commands, each command
 * tagged with the index of the frame it came in. Each attempt is kept as offsets into those lists
 * plus the world's starting state. Begin clears everything for a new run. Record appends a frame
 * and starts a new attempt when the world has placed a level, or a new run when New Game was
 * given. LastAttempt and WholeRun cut a Replay from an attempt's offsets to the end, renumbering
 * the rules' custom levels and folders into the replay's own lists.
 */
#include "game/core/replay_recorder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace game {

namespace {

// The custom level and folder copied here are still rule indices; From renumbers them.
ReplayStart StartOf(const World& w) {
  return {w.currentLevel, w.customLevel, w.folder, w.lives, w.infiniteLives, w.assists,
          {w.cameraX, w.cameraY, w.cameraTargetX, w.cameraTargetY}, w.loop};
}

}  // namespace

void ReplayRecorder::Begin(const World& w) {
  frames_.clear();
  commands_.clear();
  attempts_.clear();
  BeginAttempt(w);
}

void ReplayRecorder::BeginAttempt(const World& w) {
  // Record compares against this to notice the next level placed.
  placed_ = w.loop.levelsPlaced;
  // The offsets are the current sizes, so the attempt's first frame is the next one recorded.
  attempts_.push_back({frames_.size(), commands_.size(), StartOf(w)});
}

void ReplayRecorder::Record(const FrameInput& in, const World& after) {
  if (attempts_.empty()) return;  // Begin was never called: nothing to start from
  const auto frame = static_cast<std::uint32_t>(frames_.size());
  // The frame is pushed first so its commands carry its own index.
  frames_.push_back({in.clock, PackKeys(in.keys)});
  bool newRun = false;
  for (const MenuCommand& c : in.menu) {
    commands_.push_back({frame, c});
    newRun = newRun || c.kind == MenuCommand::kNewGame;
  }
  // New Game is checked first: Begin drops everything, including the frame just recorded, and its
  // BeginAttempt also resets placed_, so no second attempt follows.
  if (newRun)
    Begin(after);
  else if (after.loop.levelsPlaced != placed_)
    BeginAttempt(after);
}

void ReplayRecorder::Adopt(const Replay& replay, std::size_t frames, const World& w) {
  // A count past the replay's length copies the whole replay.
  frames = std::min(frames, replay.frames.size());
  frames_.assign(replay.frames.begin(), replay.frames.begin() + static_cast<std::ptrdiff_t>(frames));
  commands_.clear();
  for (const ReplayCommand& c : replay.commands)
    if (c.frame < frames) commands_.push_back(c);
  // The replay's level and folder indices are used as rule indices here, which holds because the
  // rules were built with the replay's levels and folders first.
  attempts_.assign(1, {0, 0, replay.start});
  placed_ = w.loop.levelsPlaced;
}

Replay ReplayRecorder::LastAttempt(const Rules& r, float next) const {
  // An attempt that has not run a frame yet gives way to the one before it.
  auto a = attempts_.rbegin();
  while (a != attempts_.rend() && a->frame == frames_.size() && std::next(a) != attempts_.rend()) ++a;
  // rend is reached only when there are no attempts. An attempt that starts at frames_.size() is
  // skipped, but never the first one. For example, with attempts at frames 0 and 300 and 300
  // frames held, the attempt at 0 is returned.
  return a == attempts_.rend() ? Replay{} : From(*a, r, next);
}

Replay ReplayRecorder::WholeRun(const Rules& r, float next) const {
  return attempts_.empty() ? Replay{} : From(attempts_.front(), r, next);
}

Replay ReplayRecorder::From(const Attempt& a, const Rules& r, float next) const {
  Replay replay;
  std::vector<int> given;  // the rules' index of each of replay.levels
  // Gives each rule index met a replay index in order of first use. If rule level 5 is met before
  // rule level 2, they become 0 and 1. A level met again, even through a folder, is stored once.
  auto levelOf = [&](int custom) {
    if (custom == kNoCustomLevel) return kNoCustomLevel;
    const auto found = std::find(given.begin(), given.end(), custom);
    if (found != given.end()) return static_cast<int>(found - given.begin());
    given.push_back(custom);
    replay.levels.push_back(r.customTexts[static_cast<std::size_t>(custom)]);
    return static_cast<int>(given.size() - 1);
  };
  std::vector<int> givenFolders;  // the rules' index of each of replay.folders
  auto folderOf = [&](int folder) {
    if (folder == kNoFolder) return kNoFolder;
    const auto found = std::find(givenFolders.begin(), givenFolders.end(), folder);
    if (found != givenFolders.end()) return static_cast<int>(found - givenFolders.begin());
    givenFolders.push_back(folder);
    std::vector<int> levels;
    for (int custom : r.folders[static_cast<std::size_t>(folder)]) levels.push_back(levelOf(custom));
    replay.folders.push_back(std::move(levels));
    return static_cast<int>(givenFolders.size() - 1);
  };
  replay.start = a.start;
  // The folder is renumbered first, so its levels take the lowest indices.
  replay.start.folder = folderOf(a.start.folder);
  replay.start.custom = levelOf(a.start.custom);
  // A chosen cell travels only with the level it belongs to: a built-in one,
  // or the custom level the replay starts on.
  if (const std::optional<ChosenStart>& c = r.chosenStart;
      c && (c->customLevel == kNoCustomLevel || c->customLevel == a.start.custom)) {
    replay.chosen = *c;
    // Points the chosen start at the replay's index for that level.
    if (c->customLevel != kNoCustomLevel) replay.chosen->customLevel = replay.start.custom;
  }
  replay.frames.assign(frames_.begin() + static_cast<std::ptrdiff_t>(a.frame), frames_.end());
  for (std::size_t i = a.command; i < commands_.size(); ++i) {
    ReplayCommand c = commands_[i];
    // Rebases the frame index to the attempt. A command at frame 130 in an attempt starting at 120
    // becomes frame 10.
    c.frame = static_cast<std::uint32_t>(c.frame - a.frame);
    MenuCommand& m = c.command;
    if (m.kind == MenuCommand::kLoadLevel) m.level = levelOf(m.level);
    if (m.kind == MenuCommand::kStartLevel) {
      m.source.folder = folderOf(m.source.folder);
      m.source.custom = levelOf(m.source.custom);
    }
    replay.commands.push_back(c);
  }
  replay.end = next;
  return replay;
}

std::size_t ReplayRecorder::Capacity() const {
  // Counts capacity, not size, so reserved but unused room is included.
  return frames_.capacity() * sizeof(ReplayFrame) + commands_.capacity() * sizeof(ReplayCommand) +
         attempts_.capacity() * sizeof(Attempt);
}

}  // namespace game
