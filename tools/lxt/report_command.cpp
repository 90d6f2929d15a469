// lxt report: the route, its jumps' windows, the traps and the cells stood
// on, from one search, as one JSON line.
#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "game/files/level_set.h"
#include "game/search/report.h"
#include "json_out.h"
#include "search_options.h"

namespace lxt {

namespace {

// Default search time in seconds for a report, set before the options are read.
constexpr double kReportBudget = 120;

// Writes "route": null when no route was found. Otherwise it writes the script, a frame count
// equal to the number of path points, and each point as an [x, y] pair.
void AppendRoute(JsonLine& out, const game::LevelReport& report) {
  out.Key("route");
  if (!report.hasRoute) {
    out.Null();
    return;
  }
  out.BeginObject().Key("script").String(report.routeScript);
  out.Key("frames").Int(static_cast<std::int64_t>(report.path.size()));
  out.Key("path").BeginArray();
  for (const game::RoutePoint& p : report.path) out.BeginArray().Float(p.x).Float(p.y).EndArray();
  out.EndArray().EndObject();
}

// Null without a route, as for the route; otherwise the fastest script and its frame count.
void AppendFastest(JsonLine& out, const game::LevelReport& report) {
  out.Key("fastest");
  if (!report.hasRoute) {
    out.Null();
    return;
  }
  out.BeginObject().Key("script").String(report.fastestScript).Key("frames").Int(report.fastestFrames).EndObject();
}

// Writes jumps, traps, reach, place and blocking in that order. reach and blocking are [col, row]
// pairs, and place is null unless hasPlace.
void AppendFindings(JsonLine& out, const game::LevelReport& report) {
  out.Key("jumps").BeginArray();
  for (const game::JumpWindow& j : report.jumps)
    out.BeginObject().Key("frame").Int(j.frame).Key("col").Int(j.col).Key("row").Int(j.row)
        .Key("window").Int(j.window()).Key("earliest").Int(j.earliest).Key("latest").Int(j.latest).EndObject();
  out.EndArray().Key("traps").BeginArray();
  for (const game::Trap& t : report.traps)
    out.BeginObject().Key("col").Int(t.col).Key("row").Int(t.row).Key("frames").Int(t.frames)
        .Key("script").String(t.script).EndObject();
  out.EndArray().Key("reach").BeginArray();
  for (const auto& [col, row] : report.reach) out.BeginArray().Int(col).Int(row).EndArray();
  out.EndArray().Key("place");
  if (report.hasPlace) out.BeginObject().Key("col").Int(report.placeCol).Key("row").Int(report.placeRow).EndObject();
  else out.Null();
  out.Key("blocking").BeginArray();
  for (const auto& [col, row] : report.blocking) out.BeginArray().Int(col).Int(row).EndArray();
  out.EndArray();
}

// A change that removes a sprite shows the string -sprite as its value instead of a number. fixes
// is "trap" for kTrap and "finishable" otherwise.
void AppendRepairs(JsonLine& out, const game::LevelReport& report) {
  out.Key("repairs").BeginArray();
  for (const game::Repair& repair : report.repairs) {
    out.BeginObject().Key("cells").BeginArray();
    for (const game::CellChange& c : repair.cells) {
      out.BeginObject().Key("col").Int(c.col).Key("row").Int(c.row).Key("value");
      if (c.removesSprite) out.String("-sprite");
      else out.Int(c.value);
      out.EndObject();
    }
    out.EndArray().Key("fixes").String(repair.fixes == game::RepairFixes::kTrap ? "trap" : "finishable").EndObject();
  }
  out.EndArray();
}

// One level's line, after "file" when it is one of a folder's; its exit code.
int PrintReport(const game::LevelReport& report, const SearchOptions& options, const std::string* file) {
  // A stalled search prints nothing here, and NotAdvancing decides the code.
  if (report.stalled) return NotAdvancing(options);
  JsonLine out;
  out.BeginObject();
  if (file != nullptr) out.Key("file").String(*file);
  out.Key("width").Int(report.width).Key("height").Int(report.height).Key("finishable");
  // Null when undecided; otherwise true only for kYes.
  if (report.finishable == game::Finishable::kUndecided) out.Null();
  else out.Bool(report.finishable == game::Finishable::kYes);
  AppendRoute(out, report);
  AppendFastest(out, report);
  AppendFindings(out, report);
  AppendRepairs(out, report);
  out.Key("covered").Bool(report.covered).Key("states").Int(report.states);
  // Narrowed to float because Float prints the shortest text that reads back to that float.
  out.Key("seconds").Float(static_cast<float>(report.seconds)).EndObject();
  Print(out);
  // No trap is known for sure only when every state was covered.
  return report.finishable == game::Finishable::kYes && report.traps.empty() && report.covered ? kOk : kBadLevel;
}

// Levels reported at once: a report's last stages run on one thread, and a
// second level keeps the other core busy meanwhile.
constexpr std::size_t kLevelsAtOnce = 2;

// One level of a folder: read and reported by a worker, printed in play order.
struct FolderLevel {
  // Starts as a failure; a worker replaces it and sets done, both under the mutex.
  level::Result<game::LevelReport> report = level::Fail("not reported");
  bool done = false;
};

// Reports on a copy of the shared start whose custom level is this file's text. A read failure
// becomes this level's reason.
level::Result<game::LevelReport> ReportOf(const SearchOptions& options, const std::string& folder,
                                          const std::string& name) {
  level::Result<std::string> text = game::ReadSetLevel(folder, name);
  if (!text.ok()) return level::Fail(text.reason());
  game::SearchStart start = options.start;
  start.customLevel = std::move(text.value());
  return game::MakeReport(start, options.limits, options.horizon);
}

// Every level of the folder in play order; a file that is no level gets its
// reason and the others go on.
int ReportFolder(const SearchOptions& options, const std::string& folder) {
  // An unreadable folder is a usage error, and an empty one is a bad level.
  const level::Result<std::vector<std::string>> names = game::ListLevelFolder(folder);
  if (!names.ok()) return BadUsage(names.reason());
  if (names.value().empty()) return BadLevel(folder + ": the folder holds no .lxt file");
  std::vector<FolderLevel> levels(names.value().size());
  std::mutex mutex;
  std::condition_variable reported;
  std::size_t next = 0;
  bool quit = false;
  // Each worker claims the next index under the lock, reports without the lock, then stores the
  // result and wakes the printer. Setting quit stops further claims, but a report that is already
  // running still finishes.
  const auto work = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        const std::lock_guard lock(mutex);
        if (quit || next == levels.size()) return;
        i = next++;
      }
      level::Result<game::LevelReport> report = ReportOf(options, folder, names.value()[i]);
      const std::lock_guard lock(mutex);
      levels[i].report = std::move(report);
      levels[i].done = true;
      reported.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  // At most two workers, and only one for a single level. The jthreads join when workers is
  // destroyed, so any return waits for the running reports.
  for (std::size_t k = 0; k < std::min(kLevelsAtOnce, levels.size()); ++k) workers.emplace_back(work);
  // Stops new claims and passes the code through; the return that follows then waits for the
  // running reports in the joins.
  const auto stopAll = [&](int code) {
    const std::lock_guard lock(mutex);
    quit = true;
    return code;
  };
  int code = kOk;
  // Prints strictly in play order: level i waits for its own result even when later levels are
  // done.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    FolderLevel& one = levels[i];
    {
      std::unique_lock lock(mutex);
      // The predicate reads done under the lock, so a notify that comes before the wait is not
      // missed.
      reported.wait(lock, [&] { return one.done; });
    }
    const std::string shown = game::ShownName(names.value()[i]);
    // A level that could not be read or reported prints its file and reason and makes the folder's
    // code kBadLevel, and the folder goes on.
    if (!one.report.ok()) {
      JsonLine out;
      out.BeginObject().Key("file").String(shown).Key("error").String(one.report.reason()).EndObject();
      Print(out);
      code = kBadLevel;
      continue;
    }
    const int level = PrintReport(one.report.value(), options, &shown);
    one.report = level::Fail("printed");  // a report's route and reach are let go once printed
    // Any code other than kOk or kBadLevel ends the whole folder at once with that code.
    if (level != kOk && level != kBadLevel) return stopAll(level);
    if (level != kOk) code = level;
    // Checked after each printed level, so an interrupt stops the folder between levels.
    if (Interrupted()) return stopAll(kInterrupted);
  }
  return code;
}

}  // namespace

int Report(const QStringList& args) {
  QCommandLineParser parser;
  AddSearchOptions(parser, true);
  parser.addOption({"folder", "report on every level file of DIR, in play order", "DIR"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  SearchOptions options;
  options.limits.seconds = kReportBudget;
  const level::Result<> read = ReadSearchOptions(parser, options, true);
  if (!read.ok()) return BadUsage(read.reason());

  CatchInterrupt(options);
  // With --folder, the folder's levels are reported instead of the single level from the options.
  if (parser.isSet("folder")) return ReportFolder(options, QFile::encodeName(parser.value("folder")).toStdString());
  const int code = PrintReport(game::MakeReport(options.start, options.limits, options.horizon), options, nullptr);
  return Interrupted() ? kInterrupted : code;
}

}  // namespace lxt
