// lxt report: the route, its jumps' windows, the traps and the cells stood
// on, from one search, as one JSON line.
#include <QCommandLineParser>
#include <QFile>

#include <string>
#include <vector>

#include "commands.h"
#include "game/files/level_set.h"
#include "game/search/report.h"
#include "json_out.h"
#include "search_options.h"

namespace lxt {

namespace {

constexpr double kReportBudget = 120;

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

void AppendFastest(JsonLine& out, const game::LevelReport& report) {
  out.Key("fastest");
  if (!report.hasRoute) {
    out.Null();
    return;
  }
  out.BeginObject().Key("script").String(report.fastestScript).Key("frames").Int(report.fastestFrames).EndObject();
}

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
int ReportLevel(const SearchOptions& options, const std::string* file) {
  const game::LevelReport report = game::MakeReport(options.start, options.limits, options.horizon);
  if (report.stalled) return NotAdvancing(options);
  JsonLine out;
  out.BeginObject();
  if (file != nullptr) out.Key("file").String(*file);
  out.Key("width").Int(report.width).Key("height").Int(report.height).Key("finishable");
  if (report.finishable == game::Finishable::kUndecided) out.Null();
  else out.Bool(report.finishable == game::Finishable::kYes);
  AppendRoute(out, report);
  AppendFastest(out, report);
  AppendFindings(out, report);
  AppendRepairs(out, report);
  out.Key("covered").Bool(report.covered).Key("states").Int(report.states);
  out.Key("seconds").Float(static_cast<float>(report.seconds)).EndObject();
  Print(out);
  // No trap is known for sure only when every state was covered.
  return report.finishable == game::Finishable::kYes && report.traps.empty() && report.covered ? kOk : kBadLevel;
}

// Every level of the folder in play order; a file that is no level gets its
// reason and the others go on.
int ReportFolder(SearchOptions& options, const std::string& folder) {
  const level::Result<std::vector<std::string>> names = game::ListLevelFolder(folder);
  if (!names.ok()) return BadUsage(names.reason());
  if (names.value().empty()) return BadLevel(folder + ": the folder holds no .lxt file");
  int code = kOk;
  for (const std::string& name : names.value()) {
    const std::string shown = game::ShownName(name);
    level::Result<std::string> text = game::ReadSetLevel(folder, name);
    if (!text.ok()) {
      JsonLine out;
      out.BeginObject().Key("file").String(shown).Key("error").String(text.reason()).EndObject();
      Print(out);
      code = kBadLevel;
      continue;
    }
    options.start.customLevel = std::move(text.value());
    const int level = ReportLevel(options, &shown);
    if (level != kOk && level != kBadLevel) return level;
    if (level != kOk) code = level;
    if (Interrupted()) return kInterrupted;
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
  if (parser.isSet("folder")) return ReportFolder(options, QFile::encodeName(parser.value("folder")).toStdString());
  const int code = ReportLevel(options, nullptr);
  return Interrupted() ? kInterrupted : code;
}

}  // namespace lxt
