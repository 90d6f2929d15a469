// lxt solve and lxt traps: searches over the player's keys on the game's own
// core, from a built-in level or a level file.
#include <QFile>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <type_traits>

#include "commands.h"
#include "game/core/game.h"
#include "level/level_file.h"
#include "search_options.h"

namespace lxt {

namespace {

// Default seconds for solve's search when --budget is not given.
constexpr double kSolveBudget = 60;
// Traps' default budget, twice solve's.
constexpr double kTrapsBudget = 120;
constexpr long long kMemoryMegabytes = 512;
// The largest --memory accepted: 1 << 20 megabytes, that is 1048576.
constexpr long long kMostMegabytes = 1 << 20;
// What lxt itself holds besides the search: the program, Qt, the game.
constexpr std::size_t kProgramBytes = std::size_t{40} << 20;
// Upper bound on the search threads, whatever the machine offers.
constexpr unsigned kMostThreads = 4;

// Set by OnInterrupt, read through limits.cancel by the search and by Interrupted for the exit
// code.
std::atomic<bool> interrupted{false};
// A lock-free atomic is what a signal handler may store into.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Does nothing but set the flag, so the search stops at its own pace.
extern "C" void OnInterrupt(int) { interrupted.store(true); }

}  // namespace

void AddSearchOptions(QCommandLineParser& parser, bool horizon) {
  parser.addOptions({{"builtin", "search built-in level N (0 to 3)", "N"},
                     {"level", "search the level in FILE", "FILE"},
                     {"step", "seconds that pass in each frame's pause", "S"},
                     {"clock", "the clock's first reading, seconds", "T"},
                     {"budget", "seconds the search may take", "SECONDS"},
                     {"states", "states the search may explore (no bound by default)", "N"},
                     {"memory", "megabytes the search may hold (512)", "MB"},
                     {"assist", kAssistHelp, "LIST"}});
  // Only traps passes true; for solve the parser has no --horizon.
  if (horizon) parser.addOption({"horizon", "frames within which a way out must be found", "FRAMES"});
}

level::Result<> ReadSearchOptions(const QCommandLineParser& parser, SearchOptions& options, bool folders) {
  if (!parser.positionalArguments().isEmpty()) return level::Fail("a search takes no positional arguments");
  if (folders) {
    // Booleans add up as 0 or 1, so the sum is the count of source options given and must be
    // exactly one.
    if (parser.isSet("builtin") + parser.isSet("level") + parser.isSet("folder") != 1)
      return level::Fail("give one of --builtin N, --level FILE and --folder DIR");
  } else if (parser.isSet("builtin") == parser.isSet("level")) {
    return level::Fail("give one of --builtin N and --level FILE");
  }
  if (parser.isSet("builtin")) {
    // Only the built-in levels 0 up to kBuiltinLevels - 1.
    const auto n = ReadWhole("--builtin", parser.value("builtin"), 0, game::kBuiltinLevels - 1);
    if (!n.ok()) return level::Fail(n.reason());
    options.start.builtin = static_cast<int>(n.value());
  }
  // --budget lands in limits.seconds, overriding the default the caller set before this call.
  for (auto [name, target] : {std::pair{"step", &options.start.step}, std::pair{"clock", &options.start.clock},
                              std::pair{"budget", &options.limits.seconds}}) {
    if (!parser.isSet(name)) continue;
    const auto seconds = ReadSeconds(std::string("--") + name, parser.value(name));
    if (!seconds.ok()) return level::Fail(seconds.reason());
    *target = seconds.value();
  }
  // Reads through optionNames, so an option this parser never added, such as --horizon for solve,
  // is left at its default; accepted values run from 1 to highest and are cast to the field's own
  // type.
  const auto whole = [&](const char* name, std::int64_t highest, auto& target) -> level::Result<> {
    if (!parser.optionNames().contains(name)) return level::Done{};
    const auto value = ReadWhole(std::string("--") + name, parser.value(name), 1, highest);
    if (!value.ok()) return level::Fail(value.reason());
    target = static_cast<std::remove_reference_t<decltype(target)>>(value.value());
    return level::Done{};
  };
  const level::Result<game::Assists> assists = ReadAssistOption(parser);
  if (!assists.ok()) return assists.failure();
  options.start.assists = assists.value();
  // Set before --memory is read, so the option overrides it.
  options.memoryMegabytes = kMemoryMegabytes;
  // All three reads run while the list is built; the first failure, in the order states, memory,
  // horizon, is the one reported.
  for (const level::Result<>& read : {whole("states", INT64_MAX, options.limits.states),
                                      whole("memory", kMostMegabytes, options.memoryMegabytes),
                                      whole("horizon", INT32_MAX, options.horizon)})
    if (!read.ok()) return level::Fail(read.reason());
  const auto bytes = static_cast<std::size_t>(options.memoryMegabytes) << 20;
  // The program's own 40 MB comes off the bound, but at least one byte is left: 512 MB gives
  // 536870912 - 41943040 = 494927872 bytes, while --memory 1 gives 1048576 - 1048575 = 1 byte.
  options.limits.memoryBytes = bytes - std::min(bytes - 1, kProgramBytes);
  // hardware_concurrency may report 0; the clamp makes that one thread and caps any count at four.
  options.limits.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
  if (!parser.isSet("level")) return level::Done{};
  const std::string path = QFile::encodeName(parser.value("level")).toStdString();
  level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return level::Fail(file.reason());
  // The level is added to throwaway rules only so that a file the game cannot use is refused now;
  // only its text is kept.
  game::Rules probe = game::MakeRules();
  const level::Result<int> loaded = game::AddCustomLevel(probe, file.value());
  if (!loaded.ok()) return level::Fail(path + ": " + loaded.reason());
  options.start.customLevel = std::move(file.value());
  return level::Done{};
}

void CatchInterrupt(SearchOptions& options) {
  // No flags are set, and no other signal is blocked while the handler runs.
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  // From here a Ctrl+C cancels the search instead of ending the program.
  options.limits.cancel = &interrupted;
}

bool Interrupted() { return interrupted.load(); }

std::string StopWords(game::StopReason reason, const SearchOptions& options) {
  switch (reason) {
    case game::StopReason::kTime: return "the time budget ran out";
    case game::StopReason::kStates: return "the state budget ran out";
    case game::StopReason::kMemory:
      return "the memory bound (" + std::to_string(options.memoryMegabytes) + " MB) was reached";
    case game::StopReason::kCancelled: return "it was interrupted";
    case game::StopReason::kNone: break;
  }
  // Reached for kNone.
  return "every state reached was explored";
}

int NotAdvancing(const SearchOptions& options) {
  // snprintf cuts the message to fit the 160 bytes rather than write past them.
  char text[160];
  std::snprintf(text, sizeof text,
                "the game does not advance at clock %g and step %g: the clock's reading stays the same from frame to "
                "frame, so nothing moves",
                options.start.clock, options.start.step);
  std::fprintf(stderr, "lxt: %s\n", text);
  return kBadUsage;
}

int Solve(const QStringList& args) {
  QCommandLineParser parser;
  AddSearchOptions(parser, false);
  parser.addOption({"keep-lives", "lose no life on the way"});
  parser.addOption({"after", "play SCRIPT first and search from where it ends", "SCRIPT"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  SearchOptions options;
  // Set before the options are read, so --budget overrides it.
  options.limits.seconds = kSolveBudget;
  const level::Result<> read = ReadSearchOptions(parser, options);
  if (!read.ok()) return BadUsage(read.reason());
  if (parser.isSet("after")) {
    level::Result<game::KeyScript> after =
        game::ParseKeyScript(parser.value("after").toStdString(), game::ScriptSource::CommandLine);
    if (!after.ok()) return BadUsage(after.reason());
    options.start.after = std::move(after.value());
  }
  // The search starts from the script's keys only; a menu entry such as a load is refused.
  if (!options.start.after.menu.empty()) return BadUsage("--after takes key entries only");

  CatchInterrupt(options);
  const game::SolveResult result = game::Solve(options.start, options.limits, parser.isSet("keep-lives"));
  if (result.stalled) return NotAdvancing(options);
  // Exhausted means every reachable state was explored with no solution; otherwise the search
  // stopped undecided and the reason says why.
  if (!result.found) {
    const std::string why = result.exhausted ? "every state reached was explored"
                                             : "undecided, " + StopWords(result.stopped, options);
    std::fprintf(stderr, "no script found: %s; %lld states explored, %.1f s\n", why.c_str(),
                 static_cast<long long>(result.states), result.seconds);
    // An interrupted search exits 130, any other failure as a bad level.
    return Interrupted() ? kInterrupted : kBadLevel;
  }
  // Only the script goes to standard output; the counts go to standard error.
  std::printf("%s\n", result.script.c_str());
  std::fprintf(stderr, "solved in %lld frames, %lld states explored, %.1f s\n", static_cast<long long>(result.frames),
               static_cast<long long>(result.states), result.seconds);
  return kOk;
}

int Traps(const QStringList& args) {
  QCommandLineParser parser;
  AddSearchOptions(parser, true);
  if (!ParseArgs(parser, args)) return kBadUsage;
  SearchOptions options;
  options.limits.seconds = kTrapsBudget;
  const level::Result<> read = ReadSearchOptions(parser, options);
  if (!read.ok()) return BadUsage(read.reason());

  CatchInterrupt(options);
  const game::TrapsResult result = game::FindTraps(options.start, options.limits, options.horizon);
  if (result.stalled) return NotAdvancing(options);
  // Each trap, with its cell and the script reaching it, goes to standard output.
  for (const game::Trap& trap : result.traps)
    std::printf("trap at %d,%d after %lld frames: %s\n", trap.col, trap.row, static_cast<long long>(trap.frames),
                trap.script.c_str());
  const std::string coverage = result.covered ? StopWords(game::StopReason::kNone, options)
                                              : "the search stopped before every state reached was explored: " +
                                                    StopWords(result.stopped, options);
  std::fprintf(stderr, "%zu traps, %lld states explored, %.1f s, %s\n", result.traps.size(),
               static_cast<long long>(result.states), result.seconds, coverage.c_str());
  // The order of exits: an interrupt first, then any trap found, then 0 only when every reachable
  // state was explored, else kNotCovered.
  if (Interrupted()) return kInterrupted;
  if (!result.traps.empty()) return kBadLevel;
  return result.covered ? kOk : kNotCovered;
}

}  // namespace lxt
