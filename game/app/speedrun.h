// What the window gives speedrunners: View > Splits, the panel of the run's
// splits; View > Input Display, the keys each frame polled shown in the
// view's corner (a replay watched shows its own); and Game > Timer Server...,
// the link to a runners' timer program.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "game/app/level_sources.h"
#include "game/app/run_splits.h"
#include "game/app/timer_link.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace game {

class FrameView;
class SplitsPanel;

// Where the speedrunners' items go and what they keep.
struct SpeedrunPlace {
  QMainWindow* window;
  QMenu* gameMenu;
  QMenu* viewMenu;
  FrameView& view;
  QString dataFolder;
  QString settingsFile;
  bool playTest = false;
};

class Speedrun {
 public:
  // "S&plits" and "Input &Display", checkable, added to the view menu;
  // "Ti&mer Server..." to the game menu.
  explicit Speedrun(const SpeedrunPlace& place);
  ~Speedrun();

  // The link to the timer server kept in the settings, its retries timed by
  // `makeTimer`; `say` puts a line in the status note.
  void StartLink(const TimerLink::MakeTimer& makeTimer, std::function<void(const QString&)> say);
  // The chooser of Game > Timer Server...; the choice kept and used.
  void AskServer(QWidget* owner);
  void SetPaused(bool paused);

  // The run that begins with the game, before its first frame.
  void Begin(const World& w, const Rules& r, const LevelSources& sources);
  // After a frame: the splits followed, the keys shown.
  void AfterFrame(const SplitFrame& f, const FrameInput& input, const World& w, const Rules& r,
                  const LevelSources& sources);

  QAction* splitsAction() const { return splits_; }
  QAction* inputDisplayAction() const { return inputDisplay_; }
  QAction* timerServerAction() const { return timerServer_; }
  const SplitsPanel& panel() const { return *panel_; }
  const RunSplits& runSplits() const { return run_; }

 private:
  void ShowRows(const World& w, const Rules& r);

  FrameView& view_;
  QString settingsFile_;
  RunSplits run_;
  std::unique_ptr<TimerLink> link_;  // none until StartLink
  SplitsPanel* panel_;
  QAction* splits_;
  QAction* inputDisplay_;
  QAction* timerServer_;
  int shownKeys_ = -1;  // the keys of the latest frame
};

}  // namespace game
