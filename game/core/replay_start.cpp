#include "game/core/replay_start.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/chosen_start.h"
#include "game/core/game.h"

namespace game {

namespace {

// The replay's levels as the rules' custom levels, by the same indices; a
// string met again shares the decoding of its first.
level::Result<> AddLevels(Rules& rules, const Replay& replay) {
  std::unordered_map<std::string_view, int> first;
  std::size_t cells = 0;
  for (std::size_t i = 0; i < replay.levels.size(); ++i) {
    const auto [met, fresh] = first.try_emplace(replay.levels[i], static_cast<int>(i));
    if (!fresh) {
      ShareCustomLevel(rules, met->second);
      continue;
    }
    const level::Result<int> added = AddCustomLevel(rules, replay.levels[i]);
    if (!added.ok()) return level::Fail("the replay's level " + std::to_string(i + 1) + ": " + added.reason());
    cells += rules.customLevels.back()->cells.size();
    if (cells > kMostReplayCells)
      return level::Fail("the replay's levels hold more than " + std::to_string(kMostReplayCells) + " cells together");
  }
  return level::Done{};
}

}  // namespace

level::Result<ReplayGame> StartReplay(const Replay& replay) {
  ReplayGame game{MakeRules(), {}};
  if (level::Result<> added = AddLevels(game.rules, replay); !added.ok()) return added.failure();
  const auto levels = static_cast<int>(replay.levels.size());
  for (const std::vector<int>& folder : replay.folders) {
    if (std::any_of(folder.begin(), folder.end(), [&](int level) { return level < 0 || level >= levels; }))
      return level::Fail("the replay's folder holds a level the replay does not");
    game.rules.folders.push_back(folder);
  }
  const ReplayStart& s = replay.start;
  World& w = game.world;
  w.customLevel = s.custom;
  w.folder = s.folder;
  if (!HasSource(game.rules, w.Source()) || (s.folder != kNoFolder && !HasSource(game.rules, {s.custom, kNoFolder})) ||
      s.level < (s.folder == kNoFolder ? 0 : 1) || s.level > VictoryPassage(w, game.rules) + 1)
    return level::Fail("the replay starts on no level");
  for (const ReplayCommand& rc : replay.commands) {
    const MenuCommand& c = rc.command;
    if (c.kind == MenuCommand::kLoadLevel && (c.level < 0 || c.level >= levels))
      return level::Fail("the replay loads a level it does not hold");
    if (c.kind == MenuCommand::kStartLevel &&
        (!HasSource(game.rules, c.source) || c.number < FirstLevel(c.source) ||
         c.number > LastLevel(game.rules, c.source)))
      return level::Fail("the replay starts a level it does not hold");
  }
  if (const std::optional<ChosenStart>& c = replay.chosen) {
    // The level it is built on, by the number the game gives it while it plays.
    const bool custom = c->customLevel != kNoCustomLevel;
    if ((custom && c->level != 1) || (!custom && c->level >= kBuiltinLevels && c->level != kVictoryLevel))
      return level::Fail("the replay's chosen start is on no level");
    const int built = c->level == kVictoryLevel ? kVictoryPassage : c->level;
    if (level::Result<> chosen = ChooseStart(game.rules, built, c->customLevel, *c); !chosen.ok())
      return level::Fail("the replay's chosen start: " + chosen.reason());
  }
  // The victory level is reached through the passage, as the game reaches it.
  w.currentLevel = std::min(s.level, VictoryPassage(w, game.rules));
  Initialise(w, game.rules);
  w.lives = s.lives;
  w.infiniteLives = s.infiniteLives;
  w.assists = s.assists;
  w.cameraX = s.camera[0];
  w.cameraY = s.camera[1];
  w.cameraTargetX = s.camera[2];
  w.cameraTargetY = s.camera[3];
  // The pacing goes on from the replay's; the count of levels placed is this game's own.
  const std::uint32_t placed = w.loop.levelsPlaced;
  w.loop = s.loop;
  w.loop.levelsPlaced = placed;
  w.levelStart = w.loop.now;  // the level's time runs from the reading that placed it
  return game;
}

bool ReplayWork::Count(const World& after) {
  used_ += static_cast<std::uint64_t>(after.lastSprite) + 2;  // the frame, and each sprite in it
  const std::uint32_t placings = after.loop.levelsPlaced - placed_;
  placed_ = after.loop.levelsPlaced;
  used_ += std::uint64_t{placings} * (after.mapCells.size() / kCellsPerUnit + static_cast<std::uint64_t>(after.lastSprite) + 1);
  return used_ <= kMostReplayWork;
}

int WatchedPauseMs(const Replay& replay, std::size_t k, int speed) {
  const double ms = (double(ReadingAfter(replay, k)) - double(replay.frames[k].clock)) * 1000 / speed;
  return static_cast<int>(std::clamp(std::nearbyint(ms), 0.0, double(kLongestPauseMs)));
}

}  // namespace game
