// The tests' way into the game window: frames on demand instead of the
// window's own loop, its state, view and menus, and the source its clock
// reads.
#pragma once

#include <functional>
#include <utility>

#include "game/core/game.h"
#include "game/app/game_window.h"

namespace game {

class GameWindowProbe {
 public:
  explicit GameWindowProbe(Form1& form) : form_(form) {}

  // Starts the game at once instead of after the start timer (if it has not
  // started), then runs up to n frames, fewer if the window closes.
  void RunFrames(int n) {
    if (!form_.started) {
      form_.started = true;
      form_.Timer1.stop();
      StartGameLoop(form_.g);
    }
    for (int i = 0; i < n && form_.g.running; ++i) RunFrame(form_.g);
  }

  State& state() { return form_.g; }
  const QImage& view() const { return form_.platform.screen.TextScrollBox.image; }
  FrameView& frameView() { return *form_.TextScrollBox; }
  const GameMenu& menu() const { return form_.gameMenu; }
  const ViewMenu& viewMenu() const { return form_.viewMenu; }
  const HelpMenu& helpMenu() const { return form_.helpMenu; }
  const SoundMenu& soundItems() const { return form_.soundMenu; }
  // A pad's Start and Back, as a frame's pending events act on them.
  void PadStart() { form_.platform.onPadStart(); }
  void PadBack() { form_.platform.onPadBack(); }
  // The game's clock as the frames read it.
  float Clock() { return form_.platform.Clock(); }
  // From now on the game's clock reads `seconds` (counted from its value now).
  void UseClockSource(std::function<double()> seconds) { form_.platform.clock = StoppableClock(std::move(seconds)); }

 private:
  Form1& form_;
};

}  // namespace game
