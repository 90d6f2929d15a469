/*
 * Turns a level file or folder named by the player into playable levels in Rules. Each file goes
 * through level::ReadLevelFile and then AddCustomLevel into r.customLevels. A folder's added
 * levels are kept together as one new entry of r.folders. LoadLevelAnswer and AddLevelFolder both
 * go through AddLevelFile, so they share its error wording.
 */
#include "game/files/level_files.h"

#include "game/core/game.h"
#include "game/files/level_set.h"
#include "level/level_file.h"

#include <filesystem>

namespace game {

level::Result<int> AddLevelFile(Rules& r, const std::string& path) {
  const level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return file.failure();
  level::Result<int> added = AddCustomLevel(r, file.value());
  // A decode failure is prefixed with the path so the reason names the file, and its problem kind
  // is kept.
  if (!added.ok()) return level::Fail(path + ": " + added.reason(), added.problem());
  return added;
}

level::Result<std::optional<MenuCommand>> LoadLevelAnswer(Rules& r, const std::string& answer) {
  if (answer.size() <= 1) return std::optional<MenuCommand>();
  const level::Result<int> added = AddLevelFile(r, answer);
  if (!added.ok()) return added.failure();
  return std::optional<MenuCommand>(MenuCommand{MenuCommand::kLoadLevel, added.value()});
}

level::Result<FolderLevels> AddLevelFolder(Rules& r, const std::string& path) {
  namespace fs = std::filesystem;
  const level::Result<std::vector<std::string>> names = ListLevelFolder(path);
  if (!names.ok()) return names.failure();
  FolderLevels added;
  std::vector<int> levels;
  for (const std::string& name : names.value()) {
    const std::string file = (fs::path(path) / name).string();
    // The cap counts only levels that were added, so files that failed earlier do not use up
    // places. Once the cap is reached, each later file is skipped unread.
    if (levels.size() == static_cast<std::size_t>(kMostFolderLevels)) {
      added.skipped.push_back(file + ": a folder plays at most " + std::to_string(kMostFolderLevels) + " levels");
      continue;
    }
    const level::Result<int> level = AddLevelFile(r, file);
    if (!level.ok()) {
      added.skipped.push_back(level.reason());
      continue;
    }
    levels.push_back(level.value());
    added.files.push_back(file);
  }
  // With no playable file, no folder is registered. Every skip reason is joined after the folder's
  // own reason, separated by semicolons.
  if (levels.empty()) {
    std::string reason = path + ": no level file in the folder could be played";
    for (const std::string& why : added.skipped) reason += "; " + why;
    return level::Fail(reason);
  }
  r.folders.push_back(std::move(levels));
  // The folder was just appended, so its index is the last one.
  added.folder = static_cast<int>(r.folders.size()) - 1;
  return added;
}

}  // namespace game
