// The platform of the game window: the real clock, which stands still while
// the game is paused, the keys the window collected, the window's event pump
// (where a pause holds the loop), a real pause between frames, and drawing
// into the view that the window shows.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "game/app/arrow_keys.h"
#include "game/core/platform.h"
#include "game/app/frame_view.h"
#include "game/gamepad/gamepad.h"
#include "game/view/render.h"
#include "game/sound/sound.h"
#include "game/app/stoppable_clock.h"

namespace game {

class WindowPlatform : public Platform {
 public:
  // The pause is skipped once g stops running.
  WindowPlatform(const State& g, ArrowKeys& keys);
  // The widget that shows screen's view.
  void ShowOn(FrameView* viewWidget) { viewWidget_ = viewWidget; }

  // Seconds since the program started, less the time paused; single precision.
  float Clock() override;
  Keys PollKeys() override;
  // Runs the pending events; while the clock is stopped (paused) it goes on
  // waiting for events, so no frame runs, until the pause ends or the window
  // closes.
  void ProcessEvents(State& state) override;
  void Pause(int ms) override;
  void DrawFrame(const State& state) override;
  void ShowFrame() override;
  void ClearPane() override;
  void DrawGameOver() override;
  void DrawVictory() override;

  Screen screen;
  // Set by the window: the frames' events are played here, and the pads'
  // keys join the keyboard's.
  sound::Sound* sound = nullptr;
  pad::Gamepads* pads = nullptr;
  // Run in the pending-events step when a pad's Start or Back went down.
  std::function<void()> onPadStart;
  std::function<void()> onPadBack;
  QElapsedTimer sinceStart;  // started on construction
  StoppableClock clock;      // the game's time: sinceStart less the pauses

 private:
  const State& g_;
  ArrowKeys& keys_;
  bool padStart_ = false;
  bool padBack_ = false;
  FrameView* viewWidget_ = nullptr;
};

}  // namespace game
