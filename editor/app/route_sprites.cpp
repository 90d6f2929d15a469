/*
 * Replays a key script frame by frame through the game and records, for each sprite slot, its
 * centre while that sprite is alive and in its normal stage. Each slot's living stretches become
 * separate flights: when the slot comes alive again, a new flight starts and its def is taken
 * afresh.
 */
#include "editor/app/route_sprites.h"

#include "game/core/key_script.h"

namespace editor {

std::vector<SpritePath> SpritesAlongRoute(const game::SearchStart& start, const std::string& script,
                                          std::int64_t frames) {
  level::Result<game::KeyScript> keys = game::ParseKeyScript(script, game::ScriptSource::CommandLine);
  // A script that does not parse gives no paths.
  if (!keys.ok()) return {};
  game::StartedGame played(start, std::move(keys.value()));
  std::vector<SpritePath> paths;
  std::vector<bool> flying;
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    played.Step();
    const game::World& g = played.g;
    // Slots are numbered from 1, so slot n is stored at index n-1. The vectors only ever grow.
    if (g.lastSprite >= 1 && paths.size() < std::size_t(g.lastSprite)) {
      paths.resize(std::size_t(g.lastSprite));
      flying.resize(std::size_t(g.lastSprite), false);
    }
    for (int slot = 1; slot <= g.lastSprite; ++slot) {
      const game::Sprite& s = g.sprites[std::size_t(slot)];
      SpritePath& path = paths[std::size_t(slot - 1)];
      const bool alive = s.alive && s.deathStage == game::kNormal;
      if (alive && !flying[std::size_t(slot - 1)]) {
        path.def = s.def;
        path.flights.emplace_back();
      }
      flying[std::size_t(slot - 1)] = alive;
      if (alive) path.flights.back().push_back({s.x + s.width / 2, s.y + s.height / 2});
    }
  }
  return paths;
}

}  // namespace editor
