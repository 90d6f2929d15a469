// The game window's smooth motion: the view drawn again at each refresh of
// the display between two frames of the game. The frames, and so the
// replays and the game itself, are the same with it or without it.
#include <QAction>
#include <algorithm>
#include <cmath>

#include "game/app/game_window.h"

namespace game {

void GameWindow::SetSmoothMotion(bool on) {
  settings.smoothMotion = on;
  SaveSettings();
  if (!SmoothShown()) presentTimer->Stop();
  else if (!IsPaused()) PresentFromNow();
}

// A display no faster than the game shows each frame as it is.
bool GameWindow::SmoothShown() const {
  return refreshHz > kMostFramesPerSecond && menus_.view.smoothMotion->isChecked();
}

// The frame just run is where the pictures go to by the time the next runs.
// The timer fires a little late and the frame takes its time, so the last
// frame's whole length says better when the next one comes than the pause
// asked for; were the blend to end early, its last picture would show twice.
void GameWindow::AfterFrameMotion() {
  motion.Settle(world_);
  const double now = clock.Seconds();
  const double asked = TimerPause() / 1000.0 * clock.Rate();
  frameLength = std::clamp(now - frameAt, asked, 2 * asked);
  frameAt = now;
}

void GameWindow::Present() {
  const Pose pose = motion.At(world_, BlendFraction(clock.Seconds(), frameAt, frameLength));
  DrawFrame(drawing, world_, rules_, *viewTexts, pose);
  // The best run's player keeps his place on the ground the camera shows.
  const QPointF shift((double(world_.cameraX) - pose.cameraX) * kCellPixels,
                      (double(world_.cameraY) - pose.cameraY) * kCellPixels);
  if (!ghost.look.isNull()) view->SetGhost(ghost.look, ghost.at + shift);
  view->ShowNewFrame();
}

// One picture a refresh, kept in step with the display's pace; after a late
// one the pace starts again rather than hurrying to catch up.
void GameWindow::PresentTick() {
  Present();
  const double now = clock.Unstopped();
  const double period = 1 / refreshHz;
  nextPresent += period;
  if (nextPresent <= now) nextPresent = now + period;
  presentTimer->Start(static_cast<int>(std::lround((nextPresent - now) * 1000)));
}

void GameWindow::PresentFromNow() {
  if (!SmoothShown() || closed) return;
  nextPresent = clock.Unstopped();
  PresentTick();
}

}  // namespace game
