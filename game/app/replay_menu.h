// Replays in the game window: the menu items, the file chooser, replay files
// written whole and read strictly, and the best run of each level kept in the
// data folder.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "base/result.h"
#include "game/core/best_run.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"

class QAction;
class QMenu;
class QWidget;

namespace game {

inline constexpr std::array<int, 3> kReplaySpeeds{1, 2, 4};

struct ReplayMenu {
  QAction* saveReplay = nullptr;   // the attempt in progress
  QAction* saveRun = nullptr;      // the whole run since New Game
  QAction* watchReplay = nullptr;
  std::array<QAction*, kReplaySpeeds.size()> speeds{};  // checkable, one at a time
  QAction* showBestRun = nullptr;  // checkable
};

// Game: "S&ave Replay...", "Save W&hole Run...", "Watch R&eplay..." and its
// "Replay Spee&d" (normal, 2x, 4x); View: "Show &Best Run".
ReplayMenu AddReplayMenu(QMenu* gameMenu, QMenu* viewMenu);

// The chooser for a replay file; none when cancelled.
std::optional<QString> AskReplayFile(QWidget* owner, bool save);
// Written whole or not at all.
level::Result<> SaveReplayFile(const QString& path, const Replay& replay);
// A replay that can be played, or why the file holds none.
level::Result<Replay> OpenReplayFile(const QString& path);

// Where in `folder` the best run of a level is kept: built-in levels by
// number, a custom or folder level by a digest of its source's name (as its
// best times are kept), its number and its string.
QString BestRunPath(const QString& folder, int level, const std::string& source, const std::string* customText);
// The best run kept for that level, if its file holds one that can be trusted.
std::optional<Replay> LoadBestRun(const QString& path, const BestRunLevel& level);
// Keeps the attempt as the level's best run when it is one and faster than
// a trusted one kept; says whether it was kept.
bool KeepIfBest(const QString& path, const Replay& attempt, const AttemptOrigin& origin, const BestRunLevel& level);

}  // namespace game
