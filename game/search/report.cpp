// The report: one exploration shared by the route, the traps and the cells
// stood on; the route then played frame by frame, and its jumps shifted.
#include "game/search/report.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/search/exploration.h"
#include "game/search/forgiving.h"
#include "game/search/level_edit.h"
#include "game/search/place.h"
#include "game/search/repairs.h"
#include "game/search/trap_places.h"

namespace game {

namespace {

using search::Stop;


std::vector<std::pair<int, int>> StoodOn(const search::Exploration& explored) {
  std::vector<std::pair<int, int>> cells;  // (row, col) while sorting
  for (const search::Node& n : explored.nodes())
    if (n.stands && n.free) cells.emplace_back(n.row, n.col);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (auto& [first, second] : cells) std::swap(first, second);
  return cells;
}

// What is left of the limits once `stop` has spent its share.
SearchLimits Remaining(const SearchLimits& limits, const Stop& stop, std::size_t held) {
  SearchLimits rest = limits;
  rest.seconds = limits.seconds - stop.Spent();
  rest.memoryBytes = limits.memoryBytes - std::min(limits.memoryBytes, held);
  return rest;
}

// The route from the exploration's earliest finish, or else from the
// solver, whose states also tell the hazards near the player apart; but
// where no way leads to the exit at all, the exploration's word is enough.
search::RoutePlay FindRoute(LevelReport& report, const search::Exploration& explored, const SearchStart& start,
                            Stop& stop) {
  const SearchLimits& rest = stop.limits();
  std::string script;
  if (explored.finish().node >= 0) {
    script = explored.FinishScript();
  } else if (explored.covered() && !explored.exitInReach()) {
    report.finishable = Finishable::kNo;
  } else if (explored.covered()) {
    SearchLimits solving = rest;
    if (rest.states > 0) solving.states = std::max<std::int64_t>(1, rest.states - report.states);
    const SolveResult solved = Solve(start, solving, true);
    report.states += solved.states;
    if (solved.found) script = solved.script;
    else if (solved.exhausted) report.finishable = Finishable::kNo;
    else report.stopped = solved.stopped;
  }
  if (script.empty()) return {};
  const level::Result<KeyScript> keys = ParseKeyScript(script, ScriptSource::CommandLine);
  if (!keys.ok()) return {};
  search::RoutePlay route = search::PlayRoute(start, keys.value(), [&stop] { return stop.Halted(); });
  if (stop.Halted() && stop.Now(report.states) && report.stopped == StopReason::kNone) report.stopped = stop.reason();
  if (!route.finished || route.lifeLost) return {};
  report.finishable = Finishable::kYes;
  report.hasRoute = true;
  report.fastestScript = script;
  report.fastestFrames = static_cast<std::int64_t>(route.path.size());
  report.routeScript = std::move(script);
  report.path = route.path;
  return route;
}

// The most forgiving route in place of the fastest, with its windows; the
// fastest and its windows when the graph gives none (a route the solver found).
void ForgivingRouteOf(LevelReport& report, const search::Exploration& explored, const SearchStart& start,
                      const search::RoutePlay& fastest, Stop& stop, const std::function<void(int, int)>& progress) {
  search::ForgivingRoute forgiving;
  if (!explored.finishes().empty())
    forgiving = search::MostForgivingRoute(explored, start, stop, report.states, progress);
  if (!forgiving.found) {
    report.jumps = search::JumpWindows(start, fastest, stop, report.states);
    return;
  }
  if (forgiving.fastestFrames < report.fastestFrames) {
    report.fastestScript = std::move(forgiving.fastestScript);
    report.fastestFrames = forgiving.fastestFrames;
  }
  report.routeScript = std::move(forgiving.script);
  report.path = std::move(forgiving.play.path);
  report.jumps = std::move(forgiving.jumps);
}

}  // namespace

namespace {

// An empty footprint the size of the level `start` plays, for its games to note into.
std::shared_ptr<search::Footprint> FootprintFor(const SearchStart& start) {
  const level::Result<level::Decoded> decoded = level::Decode(LevelTextOf(start), level::Reader::Game);
  if (!decoded.ok()) return nullptr;
  return std::make_shared<search::Footprint>(decoded.value().width, decoded.value().height);
}

LevelReport Report(const SearchStart& start, const SearchLimits& limits, int horizon,
                   const std::function<void(const ReportProgress&)>& progress);

}  // namespace

LevelReport MakeReport(const SearchStart& start, const SearchLimits& limits, int horizon,
                       const std::function<void(const ReportProgress&)>& progress) {
  SearchStart plain = start;
  plain.footprint = nullptr;
  return Report(plain, limits, horizon, progress);
}

LevelReport MakeKeptReport(const SearchStart& start, const SearchLimits& limits, int horizon,
                           const std::function<void(const ReportProgress&)>& progress) {
  std::shared_ptr<search::Footprint> footprint = FootprintFor(start);
  SearchStart noting = start;
  noting.footprint = footprint.get();
  LevelReport report = Report(noting, limits, horizon, progress);
  report.footprint = std::move(footprint);
  return report;
}

namespace {

LevelReport Report(const SearchStart& start, const SearchLimits& limits, int horizon,
                   const std::function<void(const ReportProgress&)>& progress) {
  const auto tell = [&](ReportStage stage, std::int64_t states, std::int64_t done = 0, std::int64_t of = 0) {
    if (progress) progress({stage, states, done, of});
  };
  LevelReport report;
  SearchLimits exploring = limits;
  exploring.seconds = limits.seconds * search::kExploringShare;
  Stop stop(exploring);
  search::Exploration explored(start, stop);
  explored.Run([&](std::int64_t states, std::int64_t waiting) {
    tell(ReportStage::kExploring, states, states, states + waiting);
  });
  report.states = explored.states();
  report.stalled = explored.stalled();
  report.seconds = stop.Spent();
  if (report.stalled) return report;
  report.width = explored.width();
  report.height = explored.height();
  report.stopped = explored.covered() ? StopReason::kNone : explored.lost();
  report.reach = StoodOn(explored);

  Stop rest(Remaining(limits, stop, explored.Bytes()));
  tell(ReportStage::kRoute, report.states);
  const search::RoutePlay route = FindRoute(report, explored, start, rest);
  if (report.finishable == Finishable::kNo) {
    search::StuckPlace place = search::FurthestPlace(explored);
    report.hasPlace = place.known;
    report.placeCol = place.col;
    report.placeRow = place.row;
    report.blocking = std::move(place.blocking);
  }
  tell(ReportStage::kTraps, report.states);
  search::TrapSearch traps = search::ConfirmedTraps(explored, start, horizon, rest, report.states);
  report.traps = std::move(traps.traps);
  if (!traps.decided && report.stopped == StopReason::kNone) report.stopped = rest.reason();
  if (report.hasRoute) {
    tell(ReportStage::kJumps, report.states);
    ForgivingRouteOf(report, explored, start, route, rest,
                     [&](int tried, int most) { tell(ReportStage::kJumps, report.states, tried, most); });
    if (rest.stopped() && report.stopped == StopReason::kNone) report.stopped = rest.reason();
  }
  // Repairs only of what was decided: their searches never cost the verdict.
  if (report.stopped == StopReason::kNone && (report.finishable == Finishable::kNo || !report.traps.empty())) {
    tell(ReportStage::kRepairs, report.states);
    report.repairs = search::FindRepairs(start, report, horizon, rest, report.states);
  }
  report.covered = report.stopped == StopReason::kNone;
  report.seconds = stop.Spent();
  return report;
}

}  // namespace

}  // namespace game
