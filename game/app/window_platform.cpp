/*
 * Implements the platform for the game window, which the frame loop calls to read the clock, poll
 * keys, run events, pause and draw. The clock is a StoppableClock over sinceStart's elapsed
 * seconds. PollKeys latches pad Start and Back presses, and ProcessEvents consumes them after
 * playing the frame's sounds. It then pumps Qt events and keeps blocking while the clock is
 * stopped. Frames are drawn into screen and shown on the widget given to ShowOn.
 */
#include "game/app/window_platform.h"

#include <QCoreApplication>
#include <QThread>
#include <utility>

#include "game/view/pane.h"

namespace game {

namespace {
// Returns the timer already running, so sinceStart counts from construction.
QElapsedTimer Started() {
  QElapsedTimer timer;
  timer.start();
  return timer;
}
}  // namespace

// sinceStart is declared before clock, so it is started before clock exists. The lambda reads it
// through this each time.
WindowPlatform::WindowPlatform(const State& g, ArrowKeys& keys)
    : screen(MakeScreen()),
      sinceStart(Started()),
      clock([this] { return double(sinceStart.nsecsElapsed()) / 1.0e9; }),
      g_(g),
      keys_(keys) {}

float WindowPlatform::Clock() { return static_cast<float>(clock.Seconds()); }

Keys WindowPlatform::PollKeys() {
  // Without pads, only the keyboard counts.
  if (!pads) return keys_.Poll();
  const pad::PadPoll pad = pads->Poll();
  // The or keeps a press latched across polls until ProcessEvents takes it.
  padStart_ |= pad.start;
  padBack_ |= pad.back;
  return pad::Combine(keys_.Poll(), pad.keys);
}

void WindowPlatform::ProcessEvents(State& state) {
  if (sound) sound->Play(state.events);
  // The flag is cleared before the callback, so one press runs it once.
  if (std::exchange(padStart_, false) && onPadStart) onPadStart();
  if (std::exchange(padBack_, false) && onPadBack) onPadBack();
  // Menu commands and closing run here; a modal dialog holds the loop inside.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects deleted later would otherwise wait until the loop returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Waits for events instead of returning, until the clock restarts or the game stops running.
  while (clock.Stopped() && g_.running) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WindowPlatform::Pause(int ms) {
  if (g_.running) QThread::msleep(static_cast<unsigned long>(ms));  // closed: end at once
}

void WindowPlatform::DrawFrame(const State& state) { game::DrawFrame(screen, state, Clock()); }

void WindowPlatform::ShowFrame() {
  // With no widget set, the drawn frame is not shown.
  if (viewWidget_) viewWidget_->ShowNewFrame();
}

void WindowPlatform::ClearPane() { Clear(screen.welcomePane); }

void WindowPlatform::DrawGameOver() { DrawGameOverText(screen.welcomePane); }

void WindowPlatform::DrawVictory() { DrawVictoryText(screen.welcomePane); }

}  // namespace game
