#include "editor/app/game_check.h"

#include <memory>

#include "game/core/game.h"

namespace editor {

level::Result<> CheckPlayable(std::string_view levelString) {
  const auto world = std::make_unique<game::State>();  // large: not on the stack
  return game::BuildWorld(*world, levelString);
}

}  // namespace editor
