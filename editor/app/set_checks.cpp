/*
 * Runs the set's checks one at a time on the global thread pool. Each run gets a fresh
 * SetCheckJob, shared with the worker, and a new generation number. Cancel lets go of the job, and
 * Finished ignores any result whose number is not the current generation. After a result is taken,
 * Finished starts the next waiting level, and an empty queue emits allChecked.
 */
#include "editor/app/set_checks.h"

#include <QThreadPool>
#include <algorithm>

#include "editor/app/level_check.h"
#include "editor/app/worker_link.h"

namespace editor {

struct SetCheckJob : WorkerLink<SetChecks> {};

SetChecks::SetChecks(QObject* parent) : QObject(parent) {}

SetChecks::~SetChecks() { Cancel(); }

void SetChecks::Cancel() {
  if (!running) return;
  running->LetGo();
  running.reset();
}

void SetChecks::Run(std::vector<LevelToCheck> levels) {
  // A level still wanted goes on being checked; the rest wait behind it.
  const auto wanted = std::find_if(levels.begin(), levels.end(),
                                   [&](const LevelToCheck& l) { return running && l.digest == runningDigest; });
  // When the new list still holds the running level, its check goes on, and the level is removed
  // from the list so it is not checked twice.
  const bool keep = wanted != levels.end();
  if (keep) levels.erase(wanted);
  else Cancel();
  waiting.assign(std::make_move_iterator(levels.begin()), std::make_move_iterator(levels.end()));
  // When the running check was kept, its Finished call starts the waiting levels.
  if (!keep) StartNext();
}

void SetChecks::StartNext() {
  if (waiting.empty()) {
    emit allChecked();
    return;
  }
  LevelToCheck next = std::move(waiting.front());
  waiting.pop_front();
  running = std::make_shared<SetCheckJob>();
  running->owner = this;
  runningDigest = next.digest;
  // The lambda holds its own reference to the job, so the job outlives running.reset(). The
  // generation is bumped here on the GUI thread, and the worker carries that value back with its
  // result.
  QThreadPool::globalInstance()->start([job = running, next = std::move(next), id = ++generation] {
    game::SearchStart start;
    start.customLevel = next.level;
    const game::LevelReport report = game::MakeReport(start, CheckLimits(&job->cancel), game::kTrapHorizon);
    const Badge badge = BadgeOf(report, LevelCheck::Step());
    job->Tell([id, digest = next.digest, badge](SetChecks* owner) { owner->Finished(id, digest, badge); });
  });
}

void SetChecks::Finished(std::uint64_t id, const QByteArray& digest, const Badge& badge) {
  // Word from a check cancelled after it was sent.
  if (id != generation) return;
  running.reset();
  emit checked(digest, badge);
  StartNext();
}

}  // namespace editor
