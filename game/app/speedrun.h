// What the window gives speedrunners: View > Splits, the panel of the run's
// splits, and View > Input Display, the keys each frame polled shown in the
// view's corner (a replay watched shows its own).
#pragma once

#include <QString>

#include "game/app/level_sources.h"
#include "game/app/run_splits.h"

class QAction;
class QMainWindow;
class QMenu;

namespace game {

class FrameView;
class SplitsPanel;

class Speedrun {
 public:
  // "&Splits" and "&Input Display", checkable, added to `viewMenu`.
  Speedrun(QMainWindow* window, QMenu* viewMenu, FrameView& view, QString dataFolder, bool playTest);

  // The run that begins with the game, before its first frame.
  void Begin(const World& w, const Rules& r, const LevelSources& sources);
  // After a frame: the splits followed, the keys shown.
  void AfterFrame(const SplitFrame& f, const FrameInput& input, const World& w, const Rules& r,
                  const LevelSources& sources);

  QAction* splitsAction() const { return splits_; }
  QAction* inputDisplayAction() const { return inputDisplay_; }
  const SplitsPanel& panel() const { return *panel_; }
  const RunSplits& runSplits() const { return run_; }

 private:
  void ShowRows(const World& w, const Rules& r);

  FrameView& view_;
  RunSplits run_;
  SplitsPanel* panel_;
  QAction* splits_;
  QAction* inputDisplay_;
  int shownKeys_ = -1;  // the keys of the latest frame
};

}  // namespace game
