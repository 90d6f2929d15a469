// Deaths, lives and the order of levels: falling out, losing all health and
// walking off the right-hand end, and the commands of the game menu.
#include "game/core/game.h"
#include "game/core/numbers.h"

#include <utility>

namespace game {

namespace {

constexpr double kExitMargin = 8;    // tiles before the last column where the exit walk starts
constexpr double kLeftBound = -10;   // tiles; a sprite further out is killed
constexpr double kRightMargin = 40;  // tiles beyond the last column
constexpr double kStunnedTime = 1;   // seconds before a killed sprite hops
constexpr double kFallingTime = 3;   // seconds a sprite falls away before it is removed
constexpr double kPlayerHop = -1.5;  // times jumpSpeed
constexpr double kOtherHop = -0.5;

}  // namespace

void WinLossCheck(State& g) {
  if (double(g.Player().y) > g.mapMaxRow) Lose(g);
  if (g.Player().health == 0) Lose(g);
  if (double(g.Player().x) > g.mapMaxCol - kExitMargin) Win(g);
}

void Lose(State& g) {
  Sprite& p = g.Player();
  p.health = kUnhurtable;
  g.frozen = true;
  if (p.deathStage != kNormal) return;  // one life per death, however long it lasts
  p.deathStage = kStunned;
  g.events.Add(Event::kDeath);
  if (!g.infiniteLives) g.lives = static_cast<std::int16_t>(g.lives - 1);
}

void Win(State& g) {
  Sprite& p = g.Player();
  if (double(p.x) < g.mapMaxCol) {
    if (!g.frozen) g.events.Add(Event::kExitWalk);
    g.frozen = true;  // the exit walk: physics and movement carry the player on
    p.vx = g.SpriteDefs[kPlayer].speed;
    return;
  }
  Reset(g, true);
  g.frozen = false;
}

void Reset(State& g, bool nextLevel) {
  g.platform->ClearPane();
  if (g.currentLevel < kVictoryPassage && nextLevel) {
    ++g.currentLevel;
    ++g.levelsFinished;
  }
  if (g.currentLevel >= kVictoryPassage) {
    if (g.currentLevel == kVictoryPassage) {
      g.currentLevel = kVictoryLevel;
      static_cast<void>(LoadMap(g, g.finalLevel));  // built in: it decodes
    }
    FinalWin(g);
    return;
  }
  g.cameraX = g.cameraY = g.cameraTargetX = g.cameraTargetY = 0;
  // Built-in levels decode, and a custom level is kept only once it has loaded.
  static_cast<void>(LoadMap(g, g.customLevel.empty() ? g.Levels[g.currentLevel] : g.customLevel));
  g.frozen = false;
}

void FinalWin(State& g) {
  if (!g.congratulationsShown) {
    g.platform->DrawVictory();
    g.congratulationsShown = true;
    g.events.Add(Event::kVictory);
  }
  g.Player().vx = 0;
  g.Player().vy = 0;
}

void DoChecks(State& g) {
  const int last = g.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = g.Sprites[i];
    if (double(s.y) > g.mapMaxRow) s.health = 0;
    if (s.x < kLeftBound || double(s.x) > g.mapMaxCol + kRightMargin) s.health = 0;
    if (s.health == 0) {
      if (s.deathStage == kNormal) s.deathStage = kKilled;
      s.health = kUnhurtable;
    }
    DeathSequence(g, i);
  }
}

void DeathSequence(State& g, int spriteID) {
  Sprite& s = g.Sprites[spriteID];
  // Only sprites other than the player wait; the player's stages follow frame by frame.
  if (spriteID > 0 && s.deathTime > g.platform->Clock()) return;
  switch (s.deathStage) {
    case kKilled:
      s.vx = 0;
      s.deathTime = Single(double(g.platform->Clock()) + kStunnedTime);
      s.deathStage = kStunned;
      s.health = kUnhurtable;
      break;
    case kStunned:
      s.vx = 0;
      s.collides = 0;
      s.vy = Single((spriteID == 0 ? kPlayerHop : kOtherHop) * double(kJumpSpeed));
      s.deathStage = kFallingAway;
      s.deathTime = Single(double(g.platform->Clock()) + kFallingTime);
      break;
    case kFallingAway:
      s.alive = false;
      if (spriteID != 0) break;
      if (g.lives <= 0 && !g.gameOverShown) {
        g.platform->DrawGameOver();
        g.gameOverShown = true;
        g.events.Add(Event::kGameOver);
      }
      if (g.lives > 0) Reset(g, false);  // the same level again
      break;
    default:
      break;
  }
}

void InfiniteLivesCommand(State& g) { g.infiniteLives = true; }

level::Result<> LoadLevelCommand(State& g, const std::string& chosenPath) {
  if (chosenPath.size() <= 1) return level::Done{};  // the chooser was cancelled
  return LoadLevelFile(g, chosenPath);
}

void NewGameCommand(State& g) {
  State fresh;
  fresh.platform = g.platform;
  fresh.infiniteLives = g.infiniteLives;
  fresh.running = g.running;
  fresh.factor = g.factor;
  fresh.lastReading = g.lastReading;
  fresh.pauseMs = g.pauseMs;
  fresh.frameCount = g.frameCount;
  fresh.lastSecond = g.lastSecond;
  Initialise(fresh);
  g = std::move(fresh);
}

void RestartLevelCommand(State& g) {
  if (g.frozen || g.Player().deathStage != kNormal || g.currentLevel >= kVictoryPassage) return;
  if (!g.infiniteLives && g.lives <= 1) return Lose(g);
  if (!g.infiniteLives) g.lives = static_cast<std::int16_t>(g.lives - 1);
  Reset(g, false);
}

}  // namespace game
