// Form1, the game window: owns the game's state for the program's lifetime,
// collects the steering keys, runs the menu commands and the frame loop, and
// shows the view zoomed or full screen. The work is done by the routines it
// calls.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <string>

#include "game/app/arrow_keys.h"
#include "game/core/state.h"
#include "game/app/frame_view.h"
#include "game/app/game_menu.h"
#include "game/app/game_settings.h"
#include "game/gamepad/gamepad.h"
#include "game/app/help_menu.h"
#include "game/sound/sound.h"
#include "game/app/sound_menu.h"
#include "game/app/view_menu.h"
#include "game/app/window_platform.h"

namespace game {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // commandLine: the path of a level file, or empty.
  explicit Form1(const std::string& commandLine, QWidget* parent = nullptr);

  // The player's pause (P, Game > Pause). While the game is paused for any
  // reason (this, a menu open, the window inactive) no frame runs and the
  // game's clock stands still.
  void SetPaused(bool paused);
  void TogglePause();
  bool IsPaused() const { return pauseReasons_ != 0; }
  void StartNewGame();
  void RestartLevel();
  void SetZoom(int zoom);
  void SetFullScreen(bool on);

 signals:
  void PausedChanged(bool paused);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class GameWindowProbe;  // the tests' way in: frames on demand, the state, the clock
  enum PauseReason : unsigned { kByPlayer = 1, kMenuOpen = 2, kInactive = 4 };

  void Timer1Tick();
  void StartGame();
  void SetPauseReason(PauseReason reason, bool on);
  void WatchMenu(QMenu* menu);
  void ShowSettings();

  State g;
  ArrowKeys keys;
  sound::Sound sound{"brindlemark"};
  pad::Gamepads pads{"brindlemark"};
  WindowPlatform platform;
  FrameView* TextScrollBox;
  GameMenu gameMenu;
  SoundMenu soundMenu;
  ViewMenu viewMenu;
  HelpMenu helpMenu;
  GameSettings settings;
  QTimer Timer1;
  bool started = false;
  unsigned pauseReasons_ = 0;
};

}  // namespace game
