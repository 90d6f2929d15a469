#include "editor/app/check_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(CheckText)
};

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
QString WhyUndecided(game::StopReason reason) {
  switch (reason) {
    case game::StopReason::kTime: return Words::tr("the search ran out of time");
    case game::StopReason::kMemory:
    case game::StopReason::kStates: return Words::tr("the search ran out of room");
    case game::StopReason::kCancelled:
    case game::StopReason::kNone: break;
  }
  return Words::tr("the search was stopped");
}

QString Finishable(const game::LevelReport& report, double step) {
  const double seconds = double(report.path.size()) * step;
  if (report.jumps.empty()) return Words::tr("Finishable: %1 s of play, no jumps").arg(PlaySeconds(seconds));
  const auto tightest = std::min_element(report.jumps.begin(), report.jumps.end(),
                                         [](const auto& a, const auto& b) { return a.window() < b.window(); });
  const int frames = tightest->window();
  return Words::tr("Finishable: %1 s of play, tightest jump %n frame(s)", nullptr, frames).arg(PlaySeconds(seconds));
}

}  // namespace

QString PlaySeconds(double seconds) {
  QLocale language;
  language.setNumberOptions(QLocale::OmitGroupSeparator);
  return language.toString(seconds, 'f', 1);
}

int CheckPercent(const game::ReportProgress& progress) {
  if (progress.stage != game::ReportStage::kExploring) return StagePercent(progress.stage);
  const std::int64_t states = std::min(progress.states, kCheckStates - 1);
  return static_cast<int>(states * kExploringPercent / kCheckStates);
}

QString ProgressText(int percent) { return Words::tr("Checking\u2026 %1 %").arg(percent); }

QString VerdictText(const game::LevelReport& report, double step) {
  QString text;
  if (report.stalled)
    text = Words::tr("Undecided: the game does not advance");
  else if (report.finishable == game::Finishable::kYes)
    text = Finishable(report, step);
  else if (report.finishable == game::Finishable::kNo)
    text = Words::tr("Not finishable: nothing reaches the right-hand end");
  else
    text = Words::tr("Undecided: %1").arg(WhyUndecided(report.stopped));
  // A finishable level whose search did not cover every state may still hide a trap.
  if (report.finishable == game::Finishable::kYes && !report.covered)
    text += Words::tr("; traps undecided: %1").arg(WhyUndecided(report.stopped));
  if (const int traps = int(report.traps.size()); traps > 0)
    text += Words::tr("; %n place(s) where a player is stuck for good", nullptr, traps);
  return text;
}

}  // namespace editor
