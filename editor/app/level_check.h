// Check Level: the game's own search run on the level being edited, in a
// worker thread, restarted after a quiet period when the level changes (but
// for an edit none of the last check's frames came near: that result
// stands and is shown at once). The
// GUI thread never waits for a search: a newer level cancels the one running
// and lets it finish on its own; its result is dropped.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/route_sprites.h"
#include "editor/document/document.h"
#include "game/search/report.h"

namespace editor {

// Calls `fire` once the quiet period after the last call has passed; a new
// call replaces the one waiting.
using QuietTimer = std::function<void(std::function<void()> fire)>;

// A check's bounds: what a check of any level up to 999 x 32 cells may hold,
// and how long it may search before it says it could not decide.
inline constexpr std::size_t kCheckMemoryBytes = std::size_t{160} << 20;
inline constexpr double kCheckSeconds = 120;
inline constexpr int kQuietMs = 500;

// The bounds above, for a search that stops when `cancel` is set.
game::SearchLimits CheckLimits(const std::atomic<bool>* cancel);

struct CheckJob;

// What one check found: the report, and the other sprites along its route.
struct CheckResult {
  game::LevelReport report;
  std::vector<SpritePath> sprites;
  std::string level;  // the level string checked
};

class LevelCheck : public QObject {
  Q_OBJECT

 public:
  enum class Phase : std::uint8_t { kNone, kRefused, kChecking, kDone };

  // quiet empty: a timer of its own, kQuietMs after the last change.
  LevelCheck(const Document& doc, QuietTimer quiet, QObject* parent = nullptr);
  ~LevelCheck() override;

  // Looks at the document after anything that may have changed it: a level
  // that differs from the one last seen makes the result stale, cancels the
  // search running and, when checking while editing, waits for quiet.
  void Notice();
  // Checks the level as it is now.
  void CheckNow();
  void SetWhileEditing(bool on);
  bool WhileEditing() const { return whileEditing; }

  Phase phase() const { return phase_; }
  // The last result; it may be of an earlier level (stale) while a new check runs.
  const CheckResult* result() const { return result_.get(); }
  bool stale() const { return stale_; }
  int percent() const { return percent_; }
  // What the status bar says.
  QString Text() const;
  // The clock and step the check plays the level on.
  static double Step();

 signals:
  void changed();

 private:
  bool SameAsSeen() const;
  void Cancel();
  // Publishes the last result again when the edits since cannot have changed
  // what a new check would find: at once, with no quiet period and no search.
  bool Reuse();
  // The quiet period's end: checks unless the result shown is of the level now.
  void CheckWhenStale();

 public:  // for the worker's messages, run on this object's thread
  void Progress(std::uint64_t generation, int percent, const game::ReportProgress& progress);
  void Finished(std::uint64_t generation, std::shared_ptr<const CheckResult> result);

 private:
  const Document& doc;
  QuietTimer quiet;
  QTimer ownTimer;
  bool whileEditing = true;
  // The level as last seen.
  std::int16_t seenMaxCol = -1;
  std::int16_t seenMaxRow = -1;
  std::vector<std::uint8_t> seenCells;
  std::vector<EditorSprite> seenSprites;

  Phase phase_ = Phase::kNone;
  std::string refusal;
  int percent_ = 0;
  game::ReportProgress progress_;
  bool stale_ = false;
  std::shared_ptr<const CheckResult> result_;
  std::uint64_t generation = 0;
  std::shared_ptr<CheckJob> running;
};

}  // namespace editor
