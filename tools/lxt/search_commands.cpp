// lxt solve and lxt traps: searches over the player's keys on the game's own
// core, from a built-in level or a level file.
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <string>

#include "commands.h"
#include "game/core/game.h"
#include "game/search/search.h"
#include "level/level_file.h"

namespace lxt {

namespace {

constexpr double kSolveBudget = 60;
constexpr double kTrapsBudget = 120;
constexpr int kHorizon = 1500;

struct SearchOptions {
  game::SearchStart start;
  double budget = 0;
  bool keepLives = false;
  int horizon = kHorizon;
};

void AddOptions(QCommandLineParser& parser) {
  parser.addOptions({{"builtin", "search built-in level N (0 to 3)", "N"},
                     {"level", "search the level in FILE", "FILE"},
                     {"step", "seconds that pass in each frame's pause", "S"},
                     {"clock", "the clock's first reading, seconds", "T"},
                     {"budget", "seconds the search may take", "SECONDS"}});
}

// Reads the options every search takes, or says why they make none.
level::Result<> ReadOptions(const QCommandLineParser& parser, SearchOptions& options) {
  if (!parser.positionalArguments().isEmpty()) return level::Fail("a search takes no positional arguments");
  if (parser.isSet("builtin") == parser.isSet("level")) return level::Fail("give one of --builtin N and --level FILE");
  if (parser.isSet("builtin")) {
    const auto n = ReadWhole("--builtin", parser.value("builtin"), 0, game::kBuiltinLevels - 1);
    if (!n.ok()) return level::Fail(n.reason());
    options.start.builtin = static_cast<int>(n.value());
  }
  for (auto [name, target] : {std::pair{"step", &options.start.step}, std::pair{"clock", &options.start.clock},
                              std::pair{"budget", &options.budget}}) {
    if (!parser.isSet(name)) continue;
    const auto seconds = ReadSeconds(std::string("--") + name, parser.value(name));
    if (!seconds.ok()) return level::Fail(seconds.reason());
    *target = seconds.value();
  }
  if (!parser.isSet("level")) return level::Done{};
  const std::string path = QFile::encodeName(parser.value("level")).toStdString();
  level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return level::Fail(file.reason());
  game::Rules probe = game::MakeRules();
  const level::Result<int> loaded = game::AddCustomLevel(probe, file.value());
  if (!loaded.ok()) return level::Fail(path + ": " + loaded.reason());
  options.start.customLevel = std::move(file.value());
  return level::Done{};
}

}  // namespace

int Solve(const QStringList& args) {
  QCommandLineParser parser;
  AddOptions(parser);
  parser.addOption({"keep-lives", "lose no life on the way"});
  parser.addOption({"after", "play SCRIPT first and search from where it ends", "SCRIPT"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  SearchOptions options;
  options.budget = kSolveBudget;
  const level::Result<> read = ReadOptions(parser, options);
  if (!read.ok()) return BadUsage(read.reason());
  options.keepLives = parser.isSet("keep-lives");
  if (parser.isSet("after")) {
    level::Result<game::KeyScript> after =
        game::ParseKeyScript(parser.value("after").toStdString(), game::ScriptSource::CommandLine);
    if (!after.ok()) return BadUsage(after.reason());
    options.start.after = std::move(after.value());
  }
  if (!options.start.after.menu.empty()) return BadUsage("--after takes key entries only");

  const game::SolveResult result = game::Solve(options.start, options.budget, options.keepLives);
  if (!result.found) {
    std::fprintf(stderr, "no script found: %lld states explored, %.1f s\n", static_cast<long long>(result.states),
                 result.seconds);
    return kBadLevel;
  }
  std::printf("%s\n", result.script.c_str());
  std::fprintf(stderr, "solved in %lld frames, %lld states explored, %.1f s\n", static_cast<long long>(result.frames),
               static_cast<long long>(result.states), result.seconds);
  return kOk;
}

int Traps(const QStringList& args) {
  QCommandLineParser parser;
  AddOptions(parser);
  parser.addOption({"horizon", "frames within which a way out must be found", "FRAMES"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  SearchOptions options;
  options.budget = kTrapsBudget;
  const level::Result<> read = ReadOptions(parser, options);
  if (!read.ok()) return BadUsage(read.reason());
  if (parser.isSet("horizon")) {
    const auto frames = ReadWhole("--horizon", parser.value("horizon"), 1, INT32_MAX);
    if (!frames.ok()) return BadUsage(frames.reason());
    options.horizon = static_cast<int>(frames.value());
  }

  const game::TrapsResult result = game::FindTraps(options.start, options.budget, options.horizon);
  for (const game::Trap& trap : result.traps)
    std::printf("trap at %d,%d after %lld frames: %s\n", trap.col, trap.row, static_cast<long long>(trap.frames),
                trap.script.c_str());
  std::fprintf(stderr, "%zu traps, %lld states explored, %.1f s, %s\n", result.traps.size(),
               static_cast<long long>(result.states), result.seconds,
               result.covered ? "every state reached was explored" : "the budget ran out before every state reached was explored");
  return result.traps.empty() ? kOk : kBadLevel;
}

}  // namespace lxt
