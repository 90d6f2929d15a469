/*
 * Saves and restores everything a frame can change in a State: SaveSnapshot copies the map, the
 * live sprite slots, progression, camera and frame-loop fields, and records the headless platform
 * with its cursor; RestoreSnapshot writes them back and seeks a platform to that cursor, so the
 * next frame reads the same clock and keys as after the save.
 */
#include "game/core/snapshot.h"

#include <algorithm>

namespace game {

void SaveSnapshot(const State& g, HeadlessPlatform& platform, Snapshot& out) {
  out.cells.assign(g.MapCells.begin(), g.MapCells.end());
  out.mapMaxCol = g.mapMaxCol;
  out.mapMaxRow = g.mapMaxRow;
  // Only slots 0 to lastSprite are copied; with lastSprite at -1 none are.
  out.sprites.assign(g.Sprites.begin(), g.Sprites.begin() + (g.lastSprite + 1));
  out.currentLevel = g.currentLevel;
  out.lives = g.lives;
  out.infiniteLives = g.infiniteLives;
  out.frozen = g.frozen;
  out.gameOverShown = g.gameOverShown;
  out.congratulationsShown = g.congratulationsShown;
  out.levelsFinished = g.levelsFinished;
  out.cameraX = g.cameraX;
  out.cameraY = g.cameraY;
  out.cameraTargetX = g.cameraTargetX;
  out.cameraTargetY = g.cameraTargetY;
  out.running = g.running;
  out.factor = g.factor;
  out.lastReading = g.lastReading;
  out.pauseMs = g.pauseMs;
  out.frameCount = g.frameCount;
  out.lastSecond = g.lastSecond;
  out.platform = &platform;
  out.at = platform.At();
}

void RestoreSnapshot(const Snapshot& s, State& g) { RestoreSnapshot(s, g, *s.platform); }

void RestoreSnapshot(const Snapshot& s, State& g, HeadlessPlatform& platform) {
  g.MapCells.assign(s.cells.begin(), s.cells.end());
  g.mapMaxCol = s.mapMaxCol;
  g.mapMaxRow = s.mapMaxRow;
  // Sprites only grows here; any slots past the copied ones keep their contents, and the
  // lastSprite set below marks them free.
  if (g.Sprites.size() < s.sprites.size()) g.Sprites.resize(s.sprites.size());
  std::copy(s.sprites.begin(), s.sprites.end(), g.Sprites.begin());
  // Five saved sprites give lastSprite 4.
  g.lastSprite = static_cast<std::int16_t>(s.sprites.size() - 1);
  g.currentLevel = s.currentLevel;
  g.lives = s.lives;
  g.infiniteLives = s.infiniteLives;
  g.frozen = s.frozen;
  g.gameOverShown = s.gameOverShown;
  g.congratulationsShown = s.congratulationsShown;
  g.levelsFinished = s.levelsFinished;
  g.cameraX = s.cameraX;
  g.cameraY = s.cameraY;
  g.cameraTargetX = s.cameraTargetX;
  g.cameraTargetY = s.cameraTargetY;
  g.running = s.running;
  g.factor = s.factor;
  g.lastReading = s.lastReading;
  g.pauseMs = s.pauseMs;
  g.frameCount = s.frameCount;
  g.lastSecond = s.lastSecond;
  g.platform = &platform;
  // Seeking puts the platform's script back at the saved point.
  platform.Seek(s.at);
}

}  // namespace game
