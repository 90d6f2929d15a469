/*
 * Plays a built-in level along a key script on the game's core, one step per script frame, and
 * records after each step the player's box, contact below, hurt, the camera's view and the boxes
 * of dangerous sprites. The loop ends when the script runs out or at the first step that raises
 * levelsFinished, which is marked finished and not recorded.
 */
#include "tests/levels/route_watch.h"

#include "game/core/game.h"
#include "game/search/search.h"

namespace game {

namespace {

Box BoxOf(const Sprite& s) { return {s.x, s.y, s.width, s.height}; }

bool Dangerous(const Sprite& s) {
  // Dying or dead sprites are left out, so only live, normal-stage hazards count.
  return s.alive && s.deathStage == kNormal &&
         (s.def == kHydrant || s.def == kDrop || s.def == kSmartGremlin || s.def == kDumbGremlin);
}

}  // namespace

WatchedRoute WatchRoute(int builtin, double step, const KeyScript& script) {
  SearchStart start;
  start.builtin = builtin;
  start.step = step;
  StartedGame game(start, script);
  WatchedRoute route;
  route.step = step;
  std::int64_t frames = 0;
  for (const KeyRun& run : script.runs) frames += run.frames;
  const int finished = game.g.levelsFinished;
  for (std::int64_t f = 0; f < frames; ++f) {
    // Read before the step, so a life lost during it marks this frame hurt.
    const std::int16_t lives = game.g.lives;
    game.Step();
    // Compared with the count at the start, not with zero.
    if (game.g.levelsFinished > finished) {
      route.finished = true;
      break;
    }
    const Sprite& p = game.g.Player();
    const bool hurt = game.g.lives < lives || p.deathStage != kNormal;
    route.lifeLost = route.lifeLost || hurt;
    RouteFrame frame{BoxOf(p), (p.contacts & kContactBelow) != 0, hurt,
                     {game.g.cameraX, game.g.cameraY, kViewCols, kViewRows}, {}};
    for (int slot = 1; slot <= game.g.lastSprite; ++slot)
      if (Dangerous(game.g.sprites[slot])) frame.dangers.push_back(BoxOf(game.g.sprites[slot]));
    route.frames.push_back(std::move(frame));
  }
  return route;
}

}  // namespace game
