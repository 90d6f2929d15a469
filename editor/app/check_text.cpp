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
    case game::ReportStage::kRepairs: return 95;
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
  // English takes its form from the entry chosen here; a translation picks its
  // own by the count from either entry.
  return (frames == 1 ? Words::tr("Finishable: %1 s of play, tightest jump %n frame", nullptr, frames)
                      : Words::tr("Finishable: %1 s of play, tightest jump %n frames", nullptr, frames))
      .arg(PlaySeconds(seconds));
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
    text += traps == 1 ? Words::tr("; %n place where a player is stuck for good", nullptr, traps)
                       : Words::tr("; %n places where a player is stuck for good", nullptr, traps);
  // What was found wrong gets its repairs, or is said to have none.
  if (report.covered && (report.finishable == game::Finishable::kNo || !report.traps.empty())) {
    const int repairs = int(report.repairs.size());
    text += repairs == 0 ? Words::tr("; no repair of one or two cells found")
            : repairs == 1 ? Words::tr("; %n repair offered in the Level menu", nullptr, repairs)
                           : Words::tr("; %n repairs offered in the Level menu", nullptr, repairs);
  }
  return text;
}

}  // namespace editor
