// Form1, the game window: owns the game's state for the program's lifetime,
// collects the arrow keys, runs the menu commands and the frame loop, and
// shows the view. The work is done by the routines it calls.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <string>

#include "game/arrow_keys.h"
#include "game/core/state.h"
#include "game/frame_view.h"
#include "game/game_menu.h"
#include "game/gamepad/gamepad.h"
#include "game/sound/sound.h"
#include "game/sound_menu.h"
#include "game/window_platform.h"

namespace game {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // commandLine: the path of a level file, or empty.
  explicit Form1(const std::string& commandLine, QWidget* parent = nullptr);

  const State& state() const { return g; }
  const QImage& view() const { return platform.screen.TextScrollBox.image; }
  const GameMenu& menu() const { return gameMenu; }
  const SoundMenu& soundItems() const { return soundMenu; }
  // For tests: starts the game at once instead of after the start timer (if
  // it has not started), then runs up to n frames, fewer if the window closes.
  void RunFrames(int n);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1Tick();

  State g;
  ArrowKeys keys;
  sound::Sound sound{"brindlemark"};
  pad::Gamepads pads{"brindlemark"};
  FrameView* TextScrollBox;
  WindowPlatform platform;
  GameMenu gameMenu;
  SoundMenu soundMenu;
  QTimer Timer1;
  bool started = false;
};

}  // namespace game
