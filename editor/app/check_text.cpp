/*
 * Turns the level check's progress and final report into one status-bar line. CheckPercent maps
 * each search stage onto its own slice of the percent scale through SpanOf, and ProgressText joins
 * that percent with StageWords' description of the stage. VerdictText builds the verdict from the
 * report's flags in a fixed order: the main verdict, a note on undecided traps, the trap count,
 * then the repairs. Every text goes through Words::tr under the CheckText context, so it follows
 * the chosen language.
 */
#include "editor/app/check_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace editor {

namespace {

// Exists only to give the free functions here a tr() with the CheckText translation context.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(CheckText)
};

// Where each stage begins and ends, in percent: the route's sweep, which
// can take as long as the exploration, has the most after it.
struct StageSpan {
  int from;
  int to;
};
// The spans follow one another, each stage starting where the one before ends; a value outside the
// enum gets the empty span {0, 0}.
StageSpan SpanOf(game::ReportStage stage) {
  switch (stage) {
    case game::ReportStage::kExploring: return {0, kExploringPercent};
    case game::ReportStage::kRoute: return {kExploringPercent, 62};
    case game::ReportStage::kTraps: return {62, 70};
    case game::ReportStage::kJumps: return {70, 95};
    case game::ReportStage::kRepairs: return {95, 99};
  }
  return {0, 0};
}

// Only the exploring stage carries a count, written with the locale's digit grouping.
QString StageWords(game::ReportStage stage, std::int64_t states) {
  switch (stage) {
    case game::ReportStage::kExploring:
      return Words::tr("exploring the level, %1 states").arg(QLocale().toString(static_cast<qlonglong>(states)));
    case game::ReportStage::kRoute: return Words::tr("playing the route");
    case game::ReportStage::kTraps: return Words::tr("confirming the traps");
    case game::ReportStage::kJumps: return Words::tr("finding the most forgiving route");
    case game::ReportStage::kRepairs: return Words::tr("looking for repairs");
  }
  return {};
}

// Why a search left the question open.
QString WhyUndecided(game::StopReason reason) {
  // kMemory and kStates share one wording; kCancelled, kNone and any other value fall through to
  // the generic "stopped".
  switch (reason) {
    case game::StopReason::kTime: return Words::tr("the search ran out of time");
    case game::StopReason::kMemory:
    case game::StopReason::kStates: return Words::tr("the search ran out of room");
    case game::StopReason::kCancelled:
    case game::StopReason::kNone: break;
  }
  return Words::tr("the search was stopped");
}

// A path of 1686 frames at a step of 1/60 s gives 28.1 s; the jump form passes frames as %n, so
// the translation picks the plural from the frame count.
QString Finishable(const game::LevelReport& report, double step) {
  const double seconds = double(report.path.size()) * step;
  if (report.jumps.empty()) return Words::tr("Finishable: %1 s of play, no jumps").arg(PlaySeconds(seconds));
  const int frames = TightestJump(report);
  return Words::tr("Finishable: %1 s of play, tightest jump %n frame(s)", nullptr, frames).arg(PlaySeconds(seconds));
}

}  // namespace

// Jumps are compared by window(); an empty list yields end() and so 0, which Finishable treats as
// "no jumps".
int TightestJump(const game::LevelReport& report) {
  const auto tightest = std::min_element(report.jumps.begin(), report.jumps.end(),
                                         [](const auto& a, const auto& b) { return a.window() < b.window(); });
  return tightest == report.jumps.end() ? 0 : tightest->window();
}

// Group separators are left out, so 1234.5 reads "1234.5" and never "1,234.5".
QString PlaySeconds(double seconds) {
  QLocale language;
  language.setNumberOptions(QLocale::OmitGroupSeparator);
  return language.toString(seconds, 'f', 1);
}

// Exploring with 1,500,000 states while done/of is only 0.2 takes the larger share, 0.5, giving 0
// + 30 = 30. In the route stage, done 1 of 2 gives 60 + min(1, 1) = 61. The minimum with the
// span's width less one keeps each stage below its end, so a full share in kRepairs shows 98.
int CheckPercent(const game::ReportProgress& progress) {
  const StageSpan span = SpanOf(progress.stage);
  // done is clamped into 0..of, and an of of 0 or less counts as no progress, avoiding a division
  // by zero.
  double share = progress.of > 0 ? double(std::clamp(progress.done, std::int64_t{0}, progress.of)) / double(progress.of) : 0;
  if (progress.stage == game::ReportStage::kExploring)
    share = std::max(share, double(std::min(progress.states, kCheckStates)) / double(kCheckStates));
  return span.from + std::min(static_cast<int>(share * (span.to - span.from)), span.to - span.from - 1);
}

QString ProgressText(int percent, game::ReportStage stage, std::int64_t states) {
  return Words::tr("Checking\u2026 %1 %: %2").arg(percent).arg(StageWords(stage, states));
}

// The main verdict is chosen in this order: a stalled game first, even over a finishable one, then
// yes, then no, and otherwise undecided with its stop reason.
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
  // %n lets the translation choose singular or plural from the trap count.
  if (const int traps = int(report.traps.size()); traps > 0)
    text += Words::tr("; %n place(s) where a player is stuck for good", nullptr, traps);
  // What was found wrong gets its repairs, or is said to have none.
  if (report.covered && (report.finishable == game::Finishable::kNo || !report.traps.empty())) {
    // Repairs are reported only when the search covered every state and found the level
    // unfinishable or trapped; an empty list means no repair of one or two cells was found.
    const int repairs = int(report.repairs.size());
    text += repairs == 0 ? Words::tr("; no repair of one or two cells found")
                         : Words::tr("; %n repair(s) offered in the Level menu", nullptr, repairs);
  }
  return text;
}

}  // namespace editor
