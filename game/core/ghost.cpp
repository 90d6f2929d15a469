/*
 * Builds a ghost by replaying a recorded attempt through the core frame by frame and noting the
 * player after each, then finds the ghost's frame for a given moment of a race.
 */
#include "game/core/ghost.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/replay_start.h"

namespace game {

std::vector<GhostFrame> GhostOf(const Replay& replay) {
  level::Result<ReplayGame> started = StartReplay(replay);
  // A replay that cannot start, or has no frames, gives an empty ghost.
  if (!started.ok() || replay.frames.empty()) return {};
  ReplayGame& g = started.value();
  std::vector<GhostFrame> ghost;
  ghost.reserve(replay.frames.size());
  std::vector<MenuCommand> menu;
  for (std::size_t k = 0; k < replay.frames.size(); ++k) {
    RunFrame(g.world, g.rules, ReplayInput(replay, k, menu));
    const Sprite& p = g.world.Player();
    // Elapsed is measured in double from the first frame's clock, so the first entry is always 0.
    ghost.push_back({double(replay.frames[k].clock) - double(replay.frames.front().clock), p.x, p.y,
                     p.facingRight != 0, p.alive});
  }
  return ghost;
}

const GhostFrame* GhostAt(std::span<const GhostFrame> ghost, double elapsed) {
  // upper_bound finds the first frame after `elapsed`, and the answer is the one before it. With
  // frames at 0, 0.04 and 0.08, a time of 0.05 gives the 0.04 frame, while 0.08 or later reaches
  // the end and gives none.
  const auto after = std::upper_bound(ghost.begin(), ghost.end(), elapsed,
                                      [](double t, const GhostFrame& f) { return t < f.elapsed; });
  if (after == ghost.begin() || after == ghost.end()) return nullptr;
  return &*std::prev(after);
}

double AttemptSeconds(const Replay& replay) {
  if (replay.frames.empty()) return 0;
  return double(replay.frames.back().clock) - double(replay.frames.front().clock);
}

}  // namespace game
