/*
 * Reads the game's command line and builds the world it starts with. StartGame first opens the
 * level path with StartWorld: a play link, a folder or a level file, tried in that order. A
 * refusal is recorded, printed and replaced by level 0. Then, if a start or keys were given,
 * LaunchWorld applies the chosen start and replays the keys on the searches' virtual clock. It
 * hands back the clock reading, which the window carries on from. AddFolder is also used when a
 * folder is opened from the menu.
 */
#include "game/app/launch.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "game/core/chosen_start.h"
#include "game/core/headless.h"
#include "game/app/link_level.h"
#include "game/files/level_files.h"
#include "game/search/search.h"

namespace game {

level::Result<GameCommandLine> ReadGameCommandLine(int argc, const char* const* argv) {
  GameCommandLine line;
  Launch& launch = line.launch;
  int i = 1;
  // Each option moves i on by two, past its name and its value; the loop stops at the first
  // argument that is not an option, and i is left there.
  for (; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--play-test") {
      launch.playTest = true;
      // With the loop's += 2 this makes a net step of one.
      --i;  // it takes no value
      continue;
    }
    if (option != "--start" && option != "--keys" && option != "--level") break;
    // A repeated option is read again, and its later value wins.
    if (i + 1 >= argc) return level::Fail(std::string(option) + " needs a value");
    if (option == "--level") {
      const std::string_view value = argv[i + 1];
      // The end check refuses a partial number such as "3x"; the range check refuses "0" and
      // anything above kMostFolderLevels.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), launch.folderLevel);
      if (error != std::errc{} || end != value.data() + value.size() || launch.folderLevel < 1 ||
          launch.folderLevel > kMostFolderLevels)
        return level::Fail("--level takes a number from 1 to " + std::to_string(kMostFolderLevels));
    } else if (option == "--start") {
      const level::Result<ChosenStart> cell = ReadStartCell(argv[i + 1]);
      if (!cell.ok()) return level::Fail(cell.reason());
      launch.start = cell.value();
    } else {
      level::Result<KeyScript> script = ParseKeyScript(argv[i + 1], ScriptSource::CommandLine);
      if (!script.ok()) return level::Fail(script.reason());
      // A menu command in the script is refused, so --keys can only press keys.
      if (!script.value().menu.empty()) return level::Fail("--keys takes key entries only");
      if (ScriptFrames(script.value()) > kMostRunFrames)
        return level::Fail("--keys holds more than " + std::to_string(kMostRunFrames) + " frames");
      launch.keys = std::move(script.value());
    }
  }
  // The remaining arguments are joined with single spaces, so "my" "level.txt" becomes the path
  // "my level.txt".
  for (int first = i; i < argc; ++i) {
    if (i > first) line.levelPath += ' ';
    line.levelPath += argv[i];
  }
  return line;
}

// The start is applied to the rules before the world is made from them; a refused start returns
// before any world is built.
level::Result<LaunchedWorld> LaunchWorld(Rules& rules, int custom, const Launch& launch) {
  if (launch.start) {
    const level::Result<> chosen = ChooseStart(rules, 0, custom, *launch.start);
    if (!chosen.ok()) return level::Fail(chosen.reason());
  }
  LaunchedWorld launched{NewWorld(rules, 0, custom), 0};
  // With no keys, the clock reading stays 0.
  if (launch.keys.runs.empty()) return launched;
  const std::int64_t frames = ScriptFrames(launch.keys);
  // The clock and step a search starts with: its script replays exactly.
  const SearchStart searched;
  // The clock starts at a default SearchStart's clock and step, the same ones a search starts
  // with, so the frames land where they did in the search.
  VirtualClock clock{searched.clock, searched.step};
  ScriptPlayer script(launch.keys);
  // One scripted frame is run for each frame the script holds.
  for (std::int64_t frame = 0; frame < frames; ++frame) RunScriptedFrame(launched.world, rules, clock, script);
  launched.clock = clock.t;
  return launched;
}

namespace {

// Puts a newline between lines but not after the last; no lines give an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// Nothing is printed for an empty reason, such as a folder that skipped no files.
void Say(const StartFailure& failure) {
  if (!failure.failure.reason.empty()) std::fprintf(stderr, "brindlemark: %s\n", failure.failure.reason.c_str());
}

// The level file, folder or play link named on the command line; on a
// failure the game starts at level 0.
World StartWorld(Rules& rules, LevelSources& sources, const std::string& levelPath, int folderLevel,
                 StartFailure& failure) {
  if (levelPath.empty()) return NewWorld(rules, 0);
  // Play links are tried before folders and files, but an argument that names an existing path is
  // never a link.
  if (IsPlayLinkArgument(levelPath)) {
    const level::Result<OpenedLink> link = AddPlayLink(rules, sources, levelPath);
    if (!link.ok()) {
      failure = {StartFailure::kLink, link.failure(), levelPath};
      Say(failure);
      return NewWorld(rules, 0);
    }
    return NewWorld(rules, 0, link.value().custom);
  }
  std::error_code error;
  if (std::filesystem::is_directory(levelPath, error)) {
    const AddedFolder added = AddFolder(rules, sources, levelPath);
    failure = added.problem;
    Say(failure);
    // The folder gave no level at all, so the game falls back to level 0; its reason was printed
    // above.
    if (!added.source) return NewWorld(rules, 0);
    const auto levels = static_cast<int>(rules.folders[static_cast<std::size_t>(added.source->folder)].size());
    // For example, --level 5 on a folder of 3 levels prints a warning and starts at level 1.
    if (folderLevel > levels) {
      std::fprintf(stderr, "brindlemark: --level %d: the folder plays %d levels; it starts at the first\n", folderLevel,
                   levels);
      folderLevel = 1;
    }
    return NewWorld(rules, *added.source, folderLevel);
  }
  // Anything that is neither a link nor a folder is read as a level file.
  const level::Result<int> added = AddLevelFile(rules, levelPath);
  if (!added.ok()) {
    failure = {StartFailure::kLevelFile, added.failure(), levelPath};
    Say(failure);
    return NewWorld(rules, 0);
  }
  NameFile(sources, rules, added.value(), levelPath);
  return NewWorld(rules, 0, added.value());
}

}  // namespace

// problem is always filled in. Its reason joins the skipped files' lines; when nothing was skipped
// that reason is empty, which means nothing was refused.
AddedFolder AddFolder(Rules& rules, LevelSources& sources, const std::string& path) {
  const level::Result<FolderLevels> added = AddLevelFolder(rules, path);
  if (!added.ok()) return {std::nullopt, {StartFailure::kFolder, added.failure(), path}};
  NameFolder(sources, rules, added.value(), path);
  return {LevelSource{kNoCustomLevel, added.value().folder},
          {StartFailure::kFolderFiles, level::Fail(JoinLines(added.value().skipped)), path}};
}

// A start outside the level is said as any failure, and the level starts as
// it would.
GameStart StartGame(Rules& rules, LevelSources& sources, const std::string& levelPath, const Launch& launch) {
  GameStart start;
  start.world = StartWorld(rules, sources, levelPath, launch.folderLevel, start.failure);
  // With neither a start nor keys, the world from StartWorld is the game's start.
  if (!launch.start && launch.keys.runs.empty()) return start;
  level::Result<LaunchedWorld> launched = LaunchWorld(rules, start.world.customLevel, launch);
  // If the launch is refused, StartWorld's world is kept and handOverAt stays 0.
  if (!launched.ok()) {
    start.failure = {StartFailure::kLaunch, launched.failure(), levelPath};
    Say(start.failure);
    return start;
  }
  start.handOverAt = launched.value().clock;
  start.world = std::move(launched.value().world);
  return start;
}

}  // namespace game
