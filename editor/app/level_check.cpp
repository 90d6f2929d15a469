/*
 * Runs the game's search on the edited level in a thread-pool task and carries its progress and
 * verdict back to the GUI thread through a CheckJob shared by both. Notice compares the document
 * with the copy last seen. On a change it cancels the running job, then either republishes the
 * last result (when the old report still stands for the new level) or marks it stale and waits for
 * quiet, after which CheckWhenStale calls CheckNow. Each CheckNow raises generation, and the
 * worker stamps its messages with the value it started under. Progress and Finished drop anything
 * from a cancelled or earlier search.
 */
#include "editor/app/level_check.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

#include "editor/app/check_text.h"
#include "editor/app/game_check.h"
#include "editor/app/worker_link.h"
#include "game/search/reuse.h"

namespace editor {

// The status bar hears of the exploration at most every this many states,
// beside every change of its figure or stage.
constexpr std::int64_t kStatesBetweenTells = 1000;

// One search, shared by the GUI thread and the worker.
struct CheckJob : WorkerLink<LevelCheck> {};

namespace {

// Equal only when both lists have the same length and each pair matches in alive, x, y and def;
// other fields of a sprite never count as a change.
bool SameSprites(const std::vector<EditorSprite>& a, const std::vector<EditorSprite>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const EditorSprite& x, const EditorSprite& y) {
    return x.alive == y.alive && x.x == y.x && x.y == y.y && x.def == y.def;
  });
}

}  // namespace

LevelCheck::LevelCheck(const Document& document, QuietTimer quietTimer, QObject* parent)
    : QObject(parent), doc(document), quiet(std::move(quietTimer)) {
  ownTimer.setSingleShot(true);
  ownTimer.setInterval(kQuietMs);
  connect(&ownTimer, &QTimer::timeout, this, &LevelCheck::CheckWhenStale);
}

LevelCheck::~LevelCheck() { Cancel(); }

// With 8 cores the search gets 7 threads; with 1, max keeps it at 1.
game::SearchLimits CheckLimits(const std::atomic<bool>* cancel) {
  game::SearchLimits limits;
  limits.seconds = kCheckSeconds;
  limits.states = kCheckStates;
  limits.memoryBytes = kCheckMemoryBytes;
  limits.cancel = cancel;
  // One core stays the window's: drawing never queues behind the search.
  limits.threads = std::max(1, QThread::idealThreadCount() - 1);
  return limits;
}

// The step of a default SearchStart, the same one every check uses, since CheckNow sets only its
// customLevel.
double LevelCheck::Step() { return game::SearchStart{}.step; }

bool LevelCheck::SameAsSeen() const {
  return doc.mapMaxCol == seenMaxCol && doc.mapMaxRow == seenMaxRow && doc.mapCells == seenCells &&
         SameSprites(doc.sprites, seenSprites);
}

// The seen copy is updated first, so a repeated Notice with no edit returns at the first line.
void LevelCheck::Notice() {
  if (SameAsSeen()) return;
  seenMaxCol = doc.mapMaxCol;
  seenMaxRow = doc.mapMaxRow;
  seenCells = doc.mapCells;
  seenSprites = doc.sprites;
  Cancel();
  if (whileEditing && Reuse()) return;
  // Stale only when there is a result to be stale; with none, Text stays empty.
  stale_ = result_ != nullptr;
  // A search or refusal of the old level no longer applies: with a result the phase falls back to
  // Done, so Text shows it as changed since checked; without one it falls back to None.
  if (phase_ == Phase::kChecking || phase_ == Phase::kRefused) phase_ = result_ ? Phase::kDone : Phase::kNone;
  if (whileEditing && doc.HasGrid()) {
    if (quiet)
      quiet([this] { CheckWhenStale(); });
    else
      ownTimer.start();
  }
  emit changed();
}

void LevelCheck::CheckWhenStale() {
  // An edit undone while waiting can make the last result stand again.
  if (phase_ == Phase::kDone && !stale_) return;
  CheckNow();
}

bool LevelCheck::Reuse() {
  if (!result_ || !doc.HasGrid()) return false;
  const level::Result<std::string> written = PlayableString(doc);
  if (!written.ok()) return false;
  game::SearchStart was;
  was.customLevel = result_->level;
  game::SearchStart now;
  now.customLevel = written.value();
  if (!game::ReportStands(result_->report, was, now)) return false;
  // The frames of the report, and so its footprint, are those of the level now.
  auto kept = std::make_shared<CheckResult>(*result_);
  kept->level = written.value();
  result_ = std::move(kept);
  ownTimer.stop();
  ++generation;
  stale_ = false;
  phase_ = Phase::kDone;
  emit changed();
  return true;
}

void LevelCheck::SetWhileEditing(bool on) {
  whileEditing = on;
  if (!on) ownTimer.stop();
  if (on && (stale_ || phase_ == Phase::kNone)) CheckNow();
}

void LevelCheck::Cancel() {
  if (!running) return;
  running->LetGo();
  running.reset();
}

// Generation rises before anything else, so every message of the search just cancelled fails the
// test in Progress and Finished.
void LevelCheck::CheckNow() {
  ownTimer.stop();
  Cancel();
  ++generation;
  if (!doc.HasGrid()) {
    phase_ = Phase::kNone;
    emit changed();
    return;
  }
  // What the game would refuse is said at once, with no search.
  const level::Result<std::string> written = PlayableString(doc);
  if (!written.ok()) {
    phase_ = Phase::kRefused;
    refusal = written.reason();
    emit changed();
    return;
  }
  phase_ = Phase::kChecking;
  percent_ = 0;
  progress_ = {};
  running = std::make_shared<CheckJob>();
  running->owner = this;
  // The task captures the job, the level string and the generation by value and never reads this
  // object; all it says back goes through job->Tell.
  QThreadPool::globalInstance()->start([job = running, level = written.value(), id = generation] {
    game::SearchStart start;
    start.customLevel = level;
    const game::SearchLimits limits = CheckLimits(&job->cancel);
    // told starts kStatesBetweenTells below zero so the first report passes the state test: at 0
    // states, 0 < -1000 + 1000 is false.
    game::ReportProgress told{game::ReportStage::kExploring, -kStatesBetweenTells};
    int toldPercent = -1;
    auto result = std::make_shared<CheckResult>();
    result->level = level;
    result->report = game::MakeKeptReport(start, limits, game::kTrapHorizon, [&](const game::ReportProgress& progress) {
      // The states waiting can grow faster than those explored: the figure never goes back.
      const int percent = std::max(CheckPercent(progress), toldPercent);
      // Skipped only when percent, stage and state count all show too little change: with told at
      // 5000 states, the next tell comes at 6000 unless the percent or stage moves first.
      if (percent == toldPercent && progress.stage == told.stage && progress.states < told.states + kStatesBetweenTells)
        return;
      told = progress;
      toldPercent = percent;
      job->Tell([id, percent, progress](LevelCheck* owner) { owner->Progress(id, percent, progress); });
    });
    // Route sprites are worked out only for a report with a route from a search not cancelled,
    // over the route's path entries.
    if (result->report.hasRoute && !job->cancel)
      result->sprites = SpritesAlongRoute(start, result->report.routeScript,
                                          static_cast<std::int64_t>(result->report.path.size()));
    job->Tell([id, done = std::shared_ptr<const CheckResult>(std::move(result))](LevelCheck* owner) {
      owner->Finished(id, done);
    });
  });
  emit changed();
}

// Dropped when from another generation or when the phase has left Checking, as after Notice set
// Done or None.
void LevelCheck::Progress(std::uint64_t id, int percent, const game::ReportProgress& progress) {
  if (id != generation || phase_ != Phase::kChecking) return;
  percent_ = percent;
  progress_ = progress;
  emit changed();
}

void LevelCheck::Finished(std::uint64_t id, std::shared_ptr<const CheckResult> result) {
  if (id != generation) return;
  running.reset();
  result_ = std::move(result);
  stale_ = false;
  phase_ = Phase::kDone;
  emit changed();
}

QString LevelCheck::Text() const {
  switch (phase_) {
    case Phase::kNone: return {};
    case Phase::kRefused:
      return tr("Cannot be checked: %1").arg(QString::fromStdString(refusal));
    case Phase::kChecking: return ProgressText(percent_, progress_.stage, progress_.states);
    case Phase::kDone: {
      // Done always has a result: Finished and Reuse set one with it, and Notice picks Done only
      // when result_ is set.
      const QString verdict = VerdictText(result_->report, Step());
      return stale_ ? tr("Changed since checked. %1").arg(verdict) : verdict;
    }
  }
  return {};
}

}  // namespace editor
