/*
 * Asks the game's core whether it can build a world from a level string, with a fresh Rules and
 * World on each call that are discarded afterwards.
 */
#include "editor/app/game_check.h"

#include "game/core/game.h"

namespace editor {

level::Result<> CheckPlayable(std::string_view levelString) {
  game::Rules rules;
  game::World world;
  return game::BuildWorld(world, rules, levelString);
}

level::Result<std::string> PlayableString(const Document& doc) {
  level::Result<std::string> written = MakeString(doc);
  if (!written.ok()) return written;
  if (const level::Result<> playable = CheckPlayable(written.value()); !playable.ok()) return playable.failure();
  return written;
}

}  // namespace editor
