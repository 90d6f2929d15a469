#include "editor/app/game_check.h"

#include "game/core/game.h"

namespace editor {

level::Result<> CheckPlayable(std::string_view levelString) {
  game::Rules rules;
  game::World world;
  return game::BuildWorld(world, rules, levelString);
}

}  // namespace editor
