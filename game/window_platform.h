// The platform of the game window: the real clock, the keys the window
// collected, the window's event pump, a real pause, and drawing into the
// view that the window shows.
#pragma once

#include <QElapsedTimer>

#include "game/arrow_keys.h"
#include "game/core/platform.h"
#include "game/render.h"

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

 private:
  const State& g_;
  ArrowKeys& keys_;
  QWidget* viewWidget_;
  QElapsedTimer sinceStart_;
};

}  // namespace game
