#include "editor/app/level_check.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "editor/app/check_text.h"
#include "editor/app/game_check.h"

namespace editor {

// One search, shared by the GUI thread and the worker: the worker reports
// to `owner` only while the owner lives, under the lock the owner's
// destructor takes to let go.
// The status bar hears of the exploration at most every this many states,
// beside every change of its figure or stage.
constexpr std::int64_t kStatesBetweenTells = 1000;

struct CheckJob {
  std::mutex lock;
  LevelCheck* owner = nullptr;
  std::atomic<bool> cancel{false};
};

namespace {

bool SameSprites(const std::vector<EditorSprite>& a, const std::vector<EditorSprite>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const EditorSprite& x, const EditorSprite& y) {
    return x.alive == y.alive && x.x == y.x && x.y == y.y && x.def == y.def;
  });
}

// Runs call(owner) on the owner's thread while the owner lives.
template <typename Call>
void Tell(CheckJob& job, Call call) {
  const std::lock_guard hold(job.lock);
  if (LevelCheck* owner = job.owner)
    QMetaObject::invokeMethod(owner, [owner, call = std::move(call)] { call(owner); }, Qt::QueuedConnection);
}

}  // namespace

LevelCheck::LevelCheck(const Document& document, QuietTimer quietTimer, QObject* parent)
    : QObject(parent), doc(document), quiet(std::move(quietTimer)) {
  ownTimer.setSingleShot(true);
  ownTimer.setInterval(kQuietMs);
  connect(&ownTimer, &QTimer::timeout, this, &LevelCheck::CheckNow);
}

LevelCheck::~LevelCheck() { Cancel(); }

double LevelCheck::Step() { return game::SearchStart{}.step; }

bool LevelCheck::SameAsSeen() const {
  return doc.mapMaxCol == seenMaxCol && doc.mapMaxRow == seenMaxRow && doc.mapCells == seenCells &&
         SameSprites(doc.sprites, seenSprites);
}

void LevelCheck::Notice() {
  if (SameAsSeen()) return;
  seenMaxCol = doc.mapMaxCol;
  seenMaxRow = doc.mapMaxRow;
  seenCells = doc.mapCells;
  seenSprites = doc.sprites;
  Cancel();
  stale_ = result_ != nullptr;
  if (phase_ == Phase::kChecking || phase_ == Phase::kRefused) phase_ = result_ ? Phase::kDone : Phase::kNone;
  if (whileEditing && doc.HasGrid()) {
    if (quiet)
      quiet([this] { CheckNow(); });
    else
      ownTimer.start();
  }
  emit changed();
}

void LevelCheck::SetWhileEditing(bool on) {
  whileEditing = on;
  if (!on) ownTimer.stop();
  if (on && (stale_ || phase_ == Phase::kNone)) CheckNow();
}

void LevelCheck::Cancel() {
  if (!running) return;
  {
    const std::lock_guard hold(running->lock);
    running->owner = nullptr;
  }
  running->cancel = true;
  running.reset();
}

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
  QThreadPool::globalInstance()->start([job = running, level = written.value(), id = generation] {
    game::SearchStart start;
    start.customLevel = level;
    game::SearchLimits limits;
    limits.seconds = kCheckSeconds;
    limits.states = kCheckStates;
    limits.memoryBytes = kCheckMemoryBytes;
    limits.cancel = &job->cancel;
    // One core stays the window's: drawing never queues behind the search.
    limits.threads = std::max(1, QThread::idealThreadCount() - 1);
    game::ReportProgress told{game::ReportStage::kExploring, -kStatesBetweenTells};
    int toldPercent = -1;
    auto result = std::make_shared<CheckResult>();
    result->report = game::MakeReport(start, limits, game::kTrapHorizon, [&](const game::ReportProgress& progress) {
      // The states waiting can grow faster than those explored: the figure never goes back.
      const int percent = std::max(CheckPercent(progress), toldPercent);
      if (percent == toldPercent && progress.stage == told.stage && progress.states < told.states + kStatesBetweenTells)
        return;
      told = progress;
      toldPercent = percent;
      Tell(*job, [id, percent, progress](LevelCheck* owner) { owner->Progress(id, percent, progress); });
    });
    if (result->report.hasRoute && !job->cancel)
      result->sprites = SpritesAlongRoute(start, result->report.routeScript,
                                          static_cast<std::int64_t>(result->report.path.size()));
    Tell(*job, [id, done = std::shared_ptr<const CheckResult>(std::move(result))](LevelCheck* owner) {
      owner->Finished(id, done);
    });
  });
  emit changed();
}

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
      const QString verdict = VerdictText(result_->report, Step());
      return stale_ ? tr("Changed since checked. %1").arg(verdict) : verdict;
    }
  }
  return {};
}

}  // namespace editor
