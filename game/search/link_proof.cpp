/*
 * Checks that a key script finishes a custom level keeping every life, and measures its tightest
 * jump one takeoff per call so that a caller can spread the work out; CheckProof runs it to the
 * end. The constructor plays the route once, and only a route that holds gets a measure, so any
 * other proof is done at once with its check as first filled in. ProvedLink builds a play link
 * only from a report that settled the level as finishable and holds a route.
 */
#include "game/search/link_proof.h"

#include "game/core/game.h"
#include "game/search/explore.h"
#include "game/search/report.h"
#include "level/play_link.h"

namespace game {

struct ProofInSteps::Work {
  SearchStart start;
  search::RoutePlay route;
  search::Stop stop{SearchLimits{}};
  std::unique_ptr<search::TightestJumpMeasure> measure;  // once it holds
};

ProofInSteps::ProofInSteps(std::string_view levelText, std::string_view script) : work_(std::make_unique<Work>()) {
  Rules rules = MakeRules();
  // Refused here, a custom level would quietly give way to the built-in ones.
  if (!AddCustomLevel(rules, levelText).ok()) return;
  const level::Result<KeyScript> keys = ParseKeyScript(script, ScriptSource::CommandLine);
  // Menu entries or a run longer than any route would not be a route.
  if (!keys.ok() || !keys.value().menu.empty() || ScriptFrames(keys.value()) > kMostRunFrames) return;
  Work& w = *work_;
  w.start.customLevel = levelText;
  w.route = search::PlayRoute(w.start, keys.value());
  check_.frames = static_cast<std::int64_t>(w.route.path.size());
  // Par time is frames times the start's step: 600 frames at a step of 1/60 give 10 seconds.
  check_.parSeconds = static_cast<double>(check_.frames) * w.start.step;
  // A route that loses a life does not hold, even if it still finishes.
  check_.holds = w.route.finished && !w.route.lifeLost;
  if (check_.holds) w.measure = std::make_unique<search::TightestJumpMeasure>(w.start, w.route);
}

ProofInSteps::~ProofInSteps() = default;

bool ProofInSteps::Done() const { return !work_->measure || work_->measure->Done(); }

void ProofInSteps::MeasureNext() {
  if (Done()) return;
  work_->measure->MeasureNext(work_->stop);
  // Tightest reads 0 until the last takeoff is measured without a halt, so hasJumps turns true
  // only then, and stays false for a route with no takeoffs.
  check_.tightestJump = work_->measure->Tightest();
  check_.hasJumps = check_.tightestJump > 0;
}

ProofCheck CheckProof(std::string_view levelText, std::string_view script) {
  ProofInSteps proof(levelText, script);
  while (!proof.Done()) proof.MeasureNext();
  return proof.check();
}

level::Result<std::string> ProvedLink(std::string_view page, std::string_view levelText, const LevelReport& report) {
  // A report that is finishable but has no route is refused with the undecided reason.
  if (report.finishable == Finishable::kNo) return level::Fail("it cannot be finished keeping every life");
  if (report.finishable == Finishable::kUndecided || !report.hasRoute)
    return level::Fail("the check stopped before it could tell whether it can be finished");
  return level::MakePlayLink(page, levelText, report.routeScript);
}

}  // namespace game
