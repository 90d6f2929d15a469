#include "game/app/launch.h"

#include <string>
#include <string_view>

#include "game/core/chosen_start.h"
#include "game/core/headless.h"
#include "game/search/search.h"

namespace game {

level::Result<GameCommandLine> ReadGameCommandLine(int argc, const char* const* argv) {
  GameCommandLine line;
  Launch& launch = line.launch;
  int i = 1;
  for (; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option != "--start" && option != "--keys") break;
    if (i + 1 >= argc) return level::Fail(std::string(option) + " needs a value");
    if (option == "--start") {
      const level::Result<ChosenStart> cell = ReadStartCell(argv[i + 1]);
      if (!cell.ok()) return level::Fail(cell.reason());
      launch.start = cell.value();
    } else {
      level::Result<KeyScript> script = ParseKeyScript(argv[i + 1], ScriptSource::CommandLine);
      if (!script.ok()) return level::Fail(script.reason());
      if (!script.value().menu.empty()) return level::Fail("--keys takes key entries only");
      if (ScriptFrames(script.value()) > kMostRunFrames)
        return level::Fail("--keys holds more than " + std::to_string(kMostRunFrames) + " frames");
      launch.keys = std::move(script.value());
    }
  }
  for (int first = i; i < argc; ++i) {
    if (i > first) line.levelPath += ' ';
    line.levelPath += argv[i];
  }
  return line;
}

level::Result<LaunchedWorld> LaunchWorld(Rules& rules, int custom, const Launch& launch) {
  if (launch.start) {
    const level::Result<> chosen = ChooseStart(rules, 0, custom, *launch.start);
    if (!chosen.ok()) return level::Fail(chosen.reason());
  }
  LaunchedWorld launched{NewWorld(rules, 0, custom), 0};
  if (launch.keys.runs.empty()) return launched;
  const std::int64_t frames = ScriptFrames(launch.keys);
  // The clock and step a search starts with: its script replays exactly.
  const SearchStart searched;
  VirtualClock clock{searched.clock, searched.step};
  ScriptPlayer script(launch.keys);
  for (std::int64_t frame = 0; frame < frames; ++frame) RunScriptedFrame(launched.world, rules, clock, script);
  launched.clock = clock.t;
  return launched;
}

}  // namespace game
