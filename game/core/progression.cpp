// Deaths, lives and the order of levels: falling out, losing all health and
// walking off the right-hand end, and the commands of the game menu.
#include "game/core/chosen_start.h"
#include "game/core/game.h"
#include "game/core/numbers.h"

#include <algorithm>
#include <utility>

namespace game {

// Checks run in this order: falling below the map or reaching zero health calls Lose, and Lose
// counts a life only once per death even if both hold; then being within kExitMargin of the
// right-hand end starts or finishes the exit.
void WinLossCheck(World& w, const Rules& r) {
  if (double(w.Player().y) > w.mapMaxRow) Lose(w);
  if (w.Player().health == 0) Lose(w);
  if (double(w.Player().x) > w.mapMaxCol - kExitMargin) Win(w, r);
}

// Health becomes kUnhurtable so HurtSprite leaves the player alone, and frozen stops Keyboard; the
// stunned stage set here is what DoChecks then hands to DeathSequence.
void Lose(World& w) {
  Sprite& p = w.Player();
  p.health = kUnhurtable;
  w.frozen = true;
  if (p.deathStage != kNormal) return;  // one life per death, however long it lasts
  p.deathStage = kStunned;
  w.loop.events.Add(Event::kDeath);
  if (!w.infiniteLives) w.lives = static_cast<std::int16_t>(w.lives - 1);
}

// Win runs in two phases: while the player is left of mapMaxCol the exit walk goes on, and its
// event is added only on the first frame, before frozen is set; once the player reaches the end,
// the next level is placed.
void Win(World& w, const Rules& r) {
  Sprite& p = w.Player();
  if (double(p.x) < w.mapMaxCol) {
    if (!w.frozen) w.loop.events.Add(Event::kExitWalk);
    w.frozen = true;  // the exit walk: physics and movement carry the player on
    p.vx = r.spriteDefs[kPlayer].speed;
    return;
  }
  Reset(w, r, true);
  w.frozen = false;
}

// Worked case: a folder of 3 levels gives passage 4. Finishing level 3 raises currentLevel to 4,
// which equals the passage, so it becomes 5, the victory level is placed and FinalWin runs; later
// Resets at 5 only repeat FinalWin.
void Reset(World& w, const Rules& r, bool nextLevel) {
  w.pane = Pane::kCleared;
  const std::int16_t passage = VictoryPassage(w, r);
  if (w.currentLevel < passage && nextLevel) {
    ++w.currentLevel;
    ++w.levelsFinished;
    w.finishedIn = Single(LevelTime(w));
  }
  w.levelStart = w.loop.now;
  if (w.currentLevel >= passage) {
    if (w.currentLevel == passage) {
      w.currentLevel = static_cast<std::int16_t>(passage + 1);
      const ChosenStart start = StartOf(w, r);
      PlaceLevel(w, r, r.builtinLevels[kVictoryPassage], start.col, start.row);
    }
    FinalWin(w);
    return;
  }
  w.cameraX = w.cameraY = w.cameraTargetX = w.cameraTargetY = 0;
  // Folder levels are numbered from 1, so level n is slot n - 1 of the folder.
  if (w.folder != kNoFolder)
    w.customLevel = r.folders[static_cast<std::size_t>(w.folder)][static_cast<std::size_t>(w.currentLevel - 1)];
  const ChosenStart start = StartOf(w, r);
  PlaceLevel(w, r,
             w.customLevel == kNoCustomLevel ? r.builtinLevels[static_cast<std::size_t>(w.currentLevel)]
                                             : *r.customLevels[static_cast<std::size_t>(w.customLevel)],
             start.col, start.row);
  w.frozen = false;
}

std::int16_t VictoryPassage(const World& w, const Rules& r) {
  return static_cast<std::int16_t>(LastLevel(r, w.Source()) + 1);
}

// Only the built-in levels start at 0, the level MoveFrame shows with the welcome pane.
int FirstLevel(LevelSource source) {
  return source.folder == kNoFolder && source.custom == kNoCustomLevel ? 0 : 1;
}

int LastLevel(const Rules& r, LevelSource source) {
  if (source.folder == kNoFolder) return kVictoryPassage - 1;
  return static_cast<int>(r.folders[static_cast<std::size_t>(source.folder)].size());
}

// A folder must exist and hold at least one level; without a folder, either no custom level or a
// valid index into customLevels.
bool HasSource(const Rules& r, LevelSource source) {
  if (source.folder != kNoFolder)
    return source.folder >= 0 && static_cast<std::size_t>(source.folder) < r.folders.size() &&
           !r.folders[static_cast<std::size_t>(source.folder)].empty();
  return source.custom == kNoCustomLevel ||
         (source.custom >= 0 && static_cast<std::size_t>(source.custom) < r.customLevels.size());
}

void FinalWin(World& w) {
  if (!w.congratulationsShown) {
    w.pane = Pane::kVictory;
    w.congratulationsShown = true;
    w.loop.events.Add(Event::kVictory);
  }
  w.Player().vx = 0;
  w.Player().vy = 0;
}

// Once a sprite's health reaches zero it becomes kUnhurtable, so the kill is marked once; a player
// already stunned by Lose keeps that stage.
void DoChecks(World& w, const Rules& r) {
  const int last = w.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = w.sprites[i];
    if (double(s.y) > w.mapMaxRow) s.health = 0;
    if (s.x < kLeftBound || double(s.x) > w.mapMaxCol + kRightMargin) s.health = 0;
    if (s.health == 0) {
      if (s.deathStage == kNormal) s.deathStage = kKilled;
      s.health = kUnhurtable;
    }
    if (s.deathStage != kNormal) DeathSequence(w, r, i);  // nothing to do for the others
  }
}

// The stages run killed, stunned, falling away, gone. Other sprites wait for deathTime before each
// step, while the player moves on every frame.
void DeathSequence(World& w, const Rules& r, int spriteID) {
  Sprite& s = w.sprites[spriteID];
  // Only sprites other than the player wait; the player's stages follow frame by frame.
  if (spriteID > 0 && s.deathTime > w.loop.now) return;
  switch (s.deathStage) {
    case kKilled:
      s.vx = 0;
      s.deathTime = Single(double(w.loop.now) + kStunnedTime);
      s.deathStage = kStunned;
      s.health = kUnhurtable;
      break;
    case kStunned:
      s.vx = 0;
      s.collides = 0;
      s.vy = Single((spriteID == 0 ? kPlayerHop : kOtherHop) * double(kJumpSpeed));
      s.deathStage = kFallingAway;
      s.deathTime = Single(double(w.loop.now) + kFallingTime);
      break;
    case kFallingAway:
      s.alive = false;
      if (spriteID != 0) break;
      if (w.lives <= 0 && !w.gameOverShown) {
        w.pane = Pane::kGameOver;
        w.gameOverShown = true;
        w.loop.events.Add(Event::kGameOver);
      }
      if (w.lives > 0) Reset(w, r, false);  // the same level again
      break;
    default:
      break;
  }
}

void InfiniteLivesCommand(World& w) { w.infiniteLives = true; }

// `custom` must index customLevels. Lives, infinite lives and the camera are left as they were,
// except that lives return to kStartLives after Game Over.
void LoadLevelCommand(World& w, const Rules& r, int custom) {
  PlaceLevel(w, r, *r.customLevels[static_cast<std::size_t>(custom)]);
  w.currentLevel = 1;
  w.customLevel = custom;
  w.folder = kNoFolder;
  w.levelStart = w.loop.now;
  // The loaded level is played: no old text over it, and after Game Over a
  // fresh start rather than a player who cannot move.
  w.pane = Pane::kCleared;
  if (w.lives <= 0) w.lives = kStartLives;
  w.gameOverShown = false;
  w.frozen = false;
}

void NewGameCommand(World& w, const Rules& r) { StartLevelCommand(w, r, LevelSource{}, 0); }

// A source the rules do not have is ignored, and the number is clamped into the source's range: 5
// on a two-level folder plays level 2. The new world starts with kStartLives but keeps infinite
// lives, assists and the loop's pacing.
void StartLevelCommand(World& w, const Rules& r, LevelSource source, int number) {
  if (!HasSource(r, source)) return;
  World fresh = NewWorld(r, source, std::clamp(number, FirstLevel(source), LastLevel(r, source)));
  fresh.infiniteLives = w.infiniteLives;
  fresh.assists = w.assists;
  fresh.loop = w.loop;
  ++fresh.loop.levelsPlaced;  // the level is placed anew
  fresh.levelStart = w.loop.now;
  w = std::move(fresh);
}

// A restart costs a life; on the last one it becomes a death, so the death sequence and Game Over
// run as usual.
void RestartLevelCommand(World& w, const Rules& r) {
  if (w.frozen || w.Player().deathStage != kNormal || w.currentLevel >= VictoryPassage(w, r)) return;
  if (!w.infiniteLives && w.lives <= 1) return Lose(w);
  if (!w.infiniteLives) w.lives = static_cast<std::int16_t>(w.lives - 1);
  Reset(w, r, false);
}

}  // namespace game
