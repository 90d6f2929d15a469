// The tests' way into the game window: frames on demand through the window's
// own frame routine instead of its timer, its world, view and menus, and the
// source its clock reads.
#pragma once

#include <functional>
#include <utility>

#include "game/app/game_window.h"
#include "game/core/game.h"

namespace game {

class GameWindowProbe {
 public:
  explicit GameWindowProbe(GameWindow& window) : window_(window) {}

  // Stops the frame timer, so that only the test runs frames, then runs n
  // frames as the timer's ticks run them.
  void RunFrames(int n) {
    window_.frameTimer.stop();
    for (int i = 0; i < n; ++i) window_.RunOneFrame();
  }

  const World& world() const { return window_.world; }
  // For a test to place the player where a scene begins, between frames.
  World& changeWorld() { return window_.world; }
  const Rules& rules() const { return window_.rules; }
  const QImage& view() const { return window_.drawingImage; }
  FrameView& frameView() { return *window_.view; }
  const GameMenu& menu() const { return window_.gameMenu; }
  const ViewMenu& viewMenu() const { return window_.viewMenu; }
  const HelpMenu& helpMenu() const { return window_.helpMenu; }
  const SoundMenu& soundItems() const { return window_.soundMenu; }
  const ReplayMenu& replayMenu() const { return window_.replayMenu; }
  // Whether a replay is being watched, and the ghost as the view shows it
  // (null when none) with its place in view pixels.
  bool Watching() const { return window_.watching.has_value(); }
  const QImage& Ghost() const { return window_.view->ghost_; }
  QPointF GhostAt() const { return window_.view->ghostAt_; }
  // A tick of the frame timer.
  void Tick() { window_.OnFrameTimer(); }
  // Whether a frame is due: the timer runs; and the pause it was armed with.
  bool FrameDue() const { return window_.frameTimer.isActive(); }
  int TimerInterval() const { return window_.frameTimer.interval(); }
  // A pad's buttons, as a frame's poll finds them.
  void PadButtons(const pad::PadPoll& pad) { window_.PadButtons(pad); }
  // What hides the mouse pointer in full screen.
  QTimer& PointerTimer() { return window_.view->pointerTimer_; }
  // The note and the victory line over the view; null when none.
  const QImage& Note() const { return window_.view->note_; }
  const QImage& VictoryLine() const { return window_.view->victoryLine_; }
  // The level's time at the top right (empty: none) and the welcome level's
  // continue hint (null: none).
  const QString& TimerText() const { return window_.view->timerText_; }
  const QImage& ContinueHint() const { return window_.view->continueHint_; }
  const QImage& FinishLine() const { return window_.view->finishLine_; }
  // The death beat: a tick of its timer, whether it runs, and the falling
  // player as the view shows it (null when none).
  void BeatTick() { window_.DeathBeatTick(); }
  bool InDeathBeat() const { return window_.beatStart >= 0; }
  const QImage& Falling() const { return window_.view->falling_; }
  QPointF FallingAt() const { return window_.view->fallingAt_; }
  bool ShowsPaused() const { return window_.view->paused_; }
  // The game's clock as the frames read it.
  float Clock() const { return static_cast<float>(window_.clock.Seconds()); }
  // From now on the game's clock reads `seconds` (counted from its value now).
  void UseClockSource(std::function<double()> seconds) { window_.clock = StoppableClock(std::move(seconds)); }

 private:
  GameWindow& window_;
};

}  // namespace game
