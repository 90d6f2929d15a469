// Start-up and the frame loop: the order of a frame's steps, the frame step
// handed to physics and movement, and the pacing of the loop.
#include <utility>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "level/level_file.h"

namespace game {

namespace {

constexpr double kMaxFactor = 0.25;  // no frame moves the world by more than a quarter second
constexpr int kFirstPauseMs = 10;
constexpr int kMostFramesPerSecond = 30;
constexpr int kFewestFramesPerSecond = 20;

// Aims the loop at 20 to 30 frames per clock second: once per whole second of
// the clock, a second with more frames lengthens the pause, one with fewer
// shortens it.
void AdjustPause(State& g) {
  ++g.frameCount;
  const double second = Int(g.platform->Clock());
  if (second == g.lastSecond) return;
  g.lastSecond = second;
  if (g.frameCount > kMostFramesPerSecond) g.pauseMs += 2;
  if (g.frameCount < kFewestFramesPerSecond) g.pauseMs -= 1;
  if (g.pauseMs < 0) g.pauseMs = 0;
  g.frameCount = 0;
}

}  // namespace

level::Result<> LoadLevelFile(State& g, const std::string& path) {
  level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return level::Fail(file.reason());
  level::Result<> loaded = LoadLevelText(g, std::move(file.value()));
  if (!loaded.ok()) return level::Fail(path + ": " + loaded.reason());
  return loaded;
}

level::Result<> LoadLevelText(State& g, std::string text) {
  level::Result<> loaded = LoadMap(g, text);
  if (!loaded.ok()) return loaded;
  g.currentLevel = 1;
  g.customLevel = std::move(text);
  return loaded;
}

void Initialise(State& g) {
  DefineTiles(g);
  DefineSprites(g);
  DefineLevels(g);
  g.lives = 2;
  g.lastSprite = -1;
  g.Sprites.assign(1, Sprite{});
  Reset(g, false);
}

void StartGameLoop(State& g) {
  Initialise(g);
  g.running = true;
  g.frameCount = 0;
  g.lastSecond = 0;
  g.pauseMs = kFirstPauseMs;
  g.factor = 0;
  g.lastReading = g.platform->Clock();
}

void RunFrame(State& g) {
  Platform& platform = *g.platform;
  g.events.Clear();
  Keyboard(g);
  AI(g);
  DoPhysics(g, g.factor);
  DoMovement(g, g.factor);
  platform.DrawFrame(g);
  WinLossCheck(g);
  DoChecks(g);
  platform.ShowFrame();
  platform.ProcessEvents(g);
  const float reading = platform.Clock();
  g.factor = Single(double(reading) - double(g.lastReading));
  if (g.factor > kMaxFactor) g.factor = Single(kMaxFactor);
  platform.Pause(g.pauseMs);
  AdjustPause(g);
  g.lastReading = reading;
}

void GameLoop(State& g) {
  StartGameLoop(g);
  while (g.running) RunFrame(g);
}

}  // namespace game
