// A copy of all that a frame can change, taken at the end of a frame and put
// back later, so that a search can try several keys from the same frame. The
// definitions and level strings are left out: only start-up and the Load
// Level command change them, and a search gives no menu commands.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/headless.h"
#include "game/core/state.h"

namespace game {

struct Snapshot {
  std::vector<std::uint8_t> cells;  // finishing a level loads the next one
  std::int16_t mapMaxCol = 0;
  std::int16_t mapMaxRow = 0;
  std::vector<Sprite> sprites;  // slots 0 to lastSprite
  std::int16_t currentLevel = 0;
  std::int16_t lives = 0;
  bool infiniteLives = false;
  bool frozen = false;
  bool gameOverShown = false;
  bool congratulationsShown = false;
  int levelsFinished = 0;
  float cameraX = 0;
  float cameraY = 0;
  float cameraTargetX = 0;
  float cameraTargetY = 0;
  bool running = false;
  float factor = 0;
  float lastReading = 0;
  int pauseMs = 0;
  int frameCount = 0;
  double lastSecond = 0;
  HeadlessPlatform* platform = nullptr;  // travels with the state, with its cursor
  HeadlessPlatform::Cursor at;
};

// Copies into `out`, reusing its room. g.platform must be `platform`.
void SaveSnapshot(const State& g, HeadlessPlatform& platform, Snapshot& out);
// Puts the game and its platform back where the snapshot was taken.
void RestoreSnapshot(const Snapshot& s, State& g);
// The same onto another game's platform playing the same script: a search
// running on several threads, each with its own game.
void RestoreSnapshot(const Snapshot& s, State& g, HeadlessPlatform& platform);

}  // namespace game
