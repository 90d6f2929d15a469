// Start-up and the frame: the order of a frame's steps, the frame step handed
// to physics and movement, and the pacing of the loop.
#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

void RunMenuCommand(World& w, const Rules& r, const MenuCommand& command) {
  switch (command.kind) {
    case MenuCommand::kInfiniteLives: InfiniteLivesCommand(w); break;
    case MenuCommand::kLoadLevel: LoadLevelCommand(w, r, command.level); break;
    case MenuCommand::kNewGame: NewGameCommand(w, r); break;
    case MenuCommand::kRestartLevel: RestartLevelCommand(w, r); break;
    case MenuCommand::kStartLevel: StartLevelCommand(w, r, command.source, command.number); break;
  }
}

}  // namespace

World NewWorld(const Rules& r, int level, int custom) {
  return NewWorld(r, LevelSource{custom, kNoFolder}, custom == kNoCustomLevel ? level : 1);
}

World NewWorld(const Rules& r, LevelSource source, int number) {
  World w;
  w.currentLevel = static_cast<std::int16_t>(number);
  w.customLevel = source.custom;
  w.folder = source.folder;
  Initialise(w, r);
  return w;
}

void Initialise(World& w, const Rules& r) {
  w.lives = kStartLives;
  w.lastSprite = -1;
  w.sprites.assign(1, Sprite{});
  Reset(w, r, false);
}

// Once per whole second of the clock, a second with more frames lengthens the
// pause, one with fewer shortens it.
void AdjustPause(FrameLoop& loop, float reading) {
  ++loop.frameCount;
  const double second = Int(reading);
  if (second == loop.lastSecond) return;
  loop.lastSecond = second;
  if (loop.frameCount > kMostFramesPerSecond) loop.pauseMs += 2;
  if (loop.frameCount < kFewestFramesPerSecond) loop.pauseMs -= 1;
  if (loop.pauseMs < 0) loop.pauseMs = 0;
  loop.frameCount = 0;
}

void MoveFrame(World& w, const Rules& r, const FrameInput& in) {
  FrameLoop& loop = w.loop;
  // This frame's reading is the first after the previous frame's pause.
  if (loop.frame == 0) {
    loop.lastReading = in.clock;
    w.levelStart = in.clock;
  } else {
    AdjustPause(loop, in.clock);
  }
  loop.now = in.clock;
  loop.events.Clear();
  loop.paneBefore = w.pane;
  Keyboard(w, r, in.keys);
  AI(w, r);
  DoPhysics(w, r, loop.factor);
  DoMovement(w, loop.factor);
  if (w.currentLevel == 0) w.pane = Pane::kWelcome;
}

FrameResult EndFrame(World& w, const Rules& r, const FrameInput& in) {
  WinLossCheck(w, r);
  DoChecks(w, r);
  for (const MenuCommand& command : in.menu) RunMenuCommand(w, r, command);
  FrameLoop& loop = w.loop;
  loop.factor = Single(double(loop.now) - double(loop.lastReading));
  if (loop.factor > kMaxFactor) loop.factor = Single(kMaxFactor);
  loop.lastReading = loop.now;
  ++loop.frame;
  FrameResult result;
  result.events = loop.events;
  if (w.pane != loop.paneBefore) result.pane = w.pane;
  result.pauseMs = loop.pauseMs;
  return result;
}

FrameResult RunFrame(World& w, const Rules& r, const FrameInput& in) {
  MoveFrame(w, r, in);
  return EndFrame(w, r, in);
}

}  // namespace game
