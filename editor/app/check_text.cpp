#include "editor/app/check_text.h"

#include <algorithm>
#include <cstdio>

namespace editor {

namespace {

// Where each stage after the exploration begins, in percent.
int StagePercent(game::ReportStage stage) {
  switch (stage) {
    case game::ReportStage::kExploring: return 0;
    case game::ReportStage::kRoute: return kExploringPercent;
    case game::ReportStage::kTraps: return 70;
    case game::ReportStage::kJumps: return 90;
  }
  return 0;
}

// Why a search left the question open.
std::string WhyUndecided(game::StopReason reason) {
  switch (reason) {
    case game::StopReason::kTime: return "the search ran out of time";
    case game::StopReason::kMemory:
    case game::StopReason::kStates: return "the search ran out of room";
    case game::StopReason::kCancelled:
    case game::StopReason::kNone: break;
  }
  return "the search was stopped";
}

std::string Finishable(const game::LevelReport& report, double step) {
  char play[64];
  std::snprintf(play, sizeof play, "%.1f", double(report.path.size()) * step);
  std::string text = "Finishable: " + std::string(play) + " s of play";
  if (report.jumps.empty()) return text + ", no jumps";
  const auto tightest = std::min_element(report.jumps.begin(), report.jumps.end(),
                                         [](const auto& a, const auto& b) { return a.window() < b.window(); });
  const int frames = tightest->window();
  return text + ", tightest jump " + std::to_string(frames) + (frames == 1 ? " frame" : " frames");
}

}  // namespace

int CheckPercent(const game::ReportProgress& progress) {
  if (progress.stage != game::ReportStage::kExploring) return StagePercent(progress.stage);
  const std::int64_t states = std::min(progress.states, kCheckStates - 1);
  return static_cast<int>(states * kExploringPercent / kCheckStates);
}

std::string ProgressText(int percent) { return "Checking\u2026 " + std::to_string(percent) + " %"; }

std::string VerdictText(const game::LevelReport& report, double step) {
  std::string text;
  if (report.stalled)
    text = "Undecided: the game does not advance";
  else if (report.finishable == game::Finishable::kYes)
    text = Finishable(report, step);
  else if (report.finishable == game::Finishable::kNo)
    text = "Not finishable: nothing reaches the right-hand end";
  else
    text = "Undecided: " + WhyUndecided(report.stopped);
  // A finishable level whose search did not cover every state may still hide a trap.
  if (report.finishable == game::Finishable::kYes && !report.covered)
    text += "; traps undecided: " + WhyUndecided(report.stopped);
  if (const std::size_t traps = report.traps.size(); traps > 0)
    text += "; " + std::to_string(traps) + (traps == 1 ? " place" : " places") + " where a player is stuck for good";
  return text;
}

}  // namespace editor
