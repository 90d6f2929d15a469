/*
 * Turns a file path into a custom level added to the rules, and a file chooser's answer into a
 * Load Level command for it.
 */
#include "game/core/level_files.h"

#include "game/core/game.h"
#include "level/level_file.h"

namespace game {

level::Result<int> AddLevelFile(Rules& r, const std::string& path) {
  const level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return level::Fail(file.reason());
  level::Result<int> added = AddCustomLevel(r, file.value());
  // A read failure keeps its own reason, while a refusal by AddCustomLevel gets the path in front.
  if (!added.ok()) return level::Fail(path + ": " + added.reason());
  return added;
}

level::Result<std::optional<MenuCommand>> LoadLevelAnswer(Rules& r, const std::string& answer) {
  // An answer of at most one character gives no command and no error.
  if (answer.size() <= 1) return std::optional<MenuCommand>();
  const level::Result<int> added = AddLevelFile(r, answer);
  if (!added.ok()) return level::Fail(added.reason());
  return std::optional<MenuCommand>(MenuCommand{MenuCommand::kLoadLevel, added.value()});
}

}  // namespace game
