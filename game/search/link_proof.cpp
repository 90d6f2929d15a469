#include "game/search/link_proof.h"

#include "game/core/game.h"
#include "game/search/explore.h"
#include "game/search/report.h"
#include "level/play_link.h"

namespace game {

ProofCheck CheckProof(std::string_view levelText, std::string_view script) {
  ProofCheck check;
  Rules rules = MakeRules();
  // Refused here, a custom level would quietly give way to the built-in ones.
  if (!AddCustomLevel(rules, levelText).ok()) return check;
  const level::Result<KeyScript> keys = ParseKeyScript(script, ScriptSource::CommandLine);
  // Menu entries or a run longer than any route would not be a route.
  if (!keys.ok() || !keys.value().menu.empty() || ScriptFrames(keys.value()) > kMostRunFrames) return check;
  SearchStart start;
  start.customLevel = levelText;
  const search::RoutePlay route = search::PlayRoute(start, keys.value());
  check.frames = static_cast<std::int64_t>(route.path.size());
  check.parSeconds = static_cast<double>(check.frames) * start.step;
  check.holds = route.finished && !route.lifeLost;
  if (!check.holds) return check;
  const search::Stop stop{SearchLimits{}};
  check.tightestJump = search::TightestJump(start, route, stop);
  check.hasJumps = check.tightestJump > 0;
  return check;
}

level::Result<std::string> ProvedLink(std::string_view page, std::string_view levelText, const LevelReport& report) {
  if (report.finishable == Finishable::kNo) return level::Fail("it cannot be finished keeping every life");
  if (report.finishable == Finishable::kUndecided || !report.hasRoute)
    return level::Fail("the check stopped before it could tell whether it can be finished");
  return level::MakePlayLink(page, levelText, report.routeScript);
}

}  // namespace game
