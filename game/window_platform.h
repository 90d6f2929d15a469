// The platform of the game window: the real clock, the keys the window
// collected, the window's event pump, a real pause, and drawing into the
// view that the window shows.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "game/arrow_keys.h"
#include "game/core/platform.h"
#include "game/gamepad/gamepad.h"
#include "game/render.h"
#include "game/sound/sound.h"

class QWidget;

namespace game {

class WindowPlatform : public Platform {
 public:
  // viewWidget shows screen's view; the pause is skipped once g stops running.
  WindowPlatform(const State& g, ArrowKeys& keys, QWidget* viewWidget);

  // Seconds since the program started, single precision.
  float Clock() override;
  Keys PollKeys() override;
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

 private:
  const State& g_;
  ArrowKeys& keys_;
  QWidget* viewWidget_;
  QElapsedTimer sinceStart_;
  bool padStart_ = false;
  bool padBack_ = false;
};

}  // namespace game
