/*
 * Serves the game's Platform calls from the window. Time comes from a timer started at
 * construction, and keys come from the keyboard joined with any pads. Each frame's events play as
 * sounds and run pad commands before Qt's queued events are pumped.
 */
#include "game/window_platform.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <utility>

#include "game/pane.h"

namespace game {

WindowPlatform::WindowPlatform(const State& g, ArrowKeys& keys, QWidget* viewWidget)
    : screen(MakeScreen()), g_(g), keys_(keys), viewWidget_(viewWidget) {
  sinceStart_.start();
}

float WindowPlatform::Clock() { return static_cast<float>(double(sinceStart_.nsecsElapsed()) / 1.0e9); }

Keys WindowPlatform::PollKeys() {
  if (!pads) return keys_.Poll();
  const pad::PadPoll pad = pads->Poll();
  // Start and Back presses are latched across polls and cleared only in ProcessEvents, so a press
  // seen in any poll reaches its handler once.
  padStart_ |= pad.start;
  padBack_ |= pad.back;
  return pad::Combine(keys_.Poll(), pad.keys);
}

void WindowPlatform::ProcessEvents(State& state) {
  if (sound) sound->Play(state.events);
  if (std::exchange(padStart_, false) && onPadStart) onPadStart();
  if (std::exchange(padBack_, false) && onPadBack) onPadBack();
  // Menu commands and closing run here; a modal dialog holds the loop inside.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects deleted later would otherwise wait until the loop returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowPlatform::Pause(int ms) {
  if (g_.running) QThread::msleep(static_cast<unsigned long>(ms));  // closed: end at once
}

void WindowPlatform::DrawFrame(const State& state) { game::DrawFrame(screen, state, Clock()); }

// This only asks Qt to repaint the widget; the paint itself happens when the event loop next runs.
void WindowPlatform::ShowFrame() { viewWidget_->update(); }

// The pane texts go into the screen's welcomePane image, not into the view's pixels.
void WindowPlatform::ClearPane() { Clear(screen.welcomePane); }

void WindowPlatform::DrawGameOver() { DrawGameOverText(screen.welcomePane); }

void WindowPlatform::DrawVictory() { DrawVictoryText(screen.welcomePane); }

}  // namespace game
