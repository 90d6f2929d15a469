// The player's keys, the movement of every sprite and the camera.
#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

constexpr double kViewWidth = 16;  // tiles
constexpr double kHalfViewWidth = 8;
constexpr double kHalfViewHeight = 5;
constexpr double kLookAhead = 0.2;  // seconds of the player's velocity the camera leads by
constexpr double kSmoothing = 0.2;  // share of the remaining distance covered each frame

// The camera heads for a point ahead of the player. The clamps run in this
// order, so on a narrow or low map the far-edge clamp wins and the target
// goes below 0.
void AimCamera(State& g) {
  const Sprite& p = g.Player();
  if (p.deathStage == kNormal) {
    g.cameraTargetX = Single(double(p.x) - kHalfViewWidth + double(p.vx) * kLookAhead);
    g.cameraTargetY = Single(double(p.y) - kHalfViewHeight + double(p.vy) * kLookAhead + 0.5);
  }
  if (g.cameraTargetX <= 0) g.cameraTargetX = 0;
  if (double(g.cameraTargetX) + kViewWidth > g.mapMaxCol) g.cameraTargetX = static_cast<float>(g.mapMaxCol - 16);
  if (g.cameraTargetY <= 0) g.cameraTargetY = 0;
  if (double(g.cameraTargetY) + kHalfViewHeight > g.mapMaxRow) g.cameraTargetY = static_cast<float>(g.mapMaxRow - 5);
}

}  // namespace

void Keyboard(State& g) {
  if (g.frozen) return;
  const Keys keys = g.platform->PollKeys();
  Sprite& p = g.Player();
  const float speed = g.SpriteDefs[kPlayer].speed;
  if (!keys.left && !keys.right) {
    p.vx = 0;
  } else if (keys.left && !keys.right) {
    p.vx = -speed;
    p.facingRight = 0;
  } else if (keys.right && !keys.left) {
    p.vx = speed;
    p.facingRight = 1;
  }
  if (keys.up && (p.contacts & kContactBelow) != 0) {
    // The ground is still touched in the frame after a jump, which renews it: one jump, not two.
    if (p.vy >= 0) g.events.Add(Event::kJump);
    p.vy = -kJumpSpeed;
  }
}

void DoMovement(State& g, float factor) {
  const int last = g.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = g.Sprites[i];
    if (!s.alive) continue;
    if (s.vx != 0) s.facingRight = s.vx > 0 ? 1 : 0;
    s.x = Single(double(s.x) + double(s.vx) * double(factor));
    s.y = Single(double(s.y) + double(s.vy) * double(factor));
  }
  AimCamera(g);
  g.cameraX = Single(double(g.cameraX) + (double(g.cameraTargetX) - double(g.cameraX)) * kSmoothing);
  g.cameraY = Single(double(g.cameraY) + (double(g.cameraTargetY) - double(g.cameraY)) * kSmoothing);
}

}  // namespace game
