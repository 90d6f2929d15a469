// The player's keys, the movement of every sprite and the camera.
#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

constexpr double kHalfViewWidth = kViewCols / 2;
constexpr double kHalfViewHeight = kViewRows / 2;

// The camera heads for a point ahead of the player. The clamps run in this
// order, so on a narrow or low map the far-edge clamp wins and the target
// goes below 0.
void AimCamera(World& w) {
  const Sprite& p = w.Player();
  if (p.deathStage == kNormal) {
    w.cameraTargetX = Single(double(p.x) - kHalfViewWidth + double(p.vx) * kLookAhead);
    w.cameraTargetY = Single(double(p.y) - kHalfViewHeight + double(p.vy) * kLookAhead + 0.5);
  }
  if (w.cameraTargetX <= 0) w.cameraTargetX = 0;
  if (double(w.cameraTargetX) + kViewCols > w.mapMaxCol) w.cameraTargetX = static_cast<float>(w.mapMaxCol - kViewCols);
  if (w.cameraTargetY <= 0) w.cameraTargetY = 0;
  if (double(w.cameraTargetY) + kHalfViewHeight > w.mapMaxRow) w.cameraTargetY = static_cast<float>(w.mapMaxRow - kViewRows / 2);
}

void Jump(World& w, Sprite& p) {
  // The ground is still touched in the frame after a jump, which renews it: one jump, not two.
  if (p.vy >= 0) w.loop.events.Add(Event::kJump);
  p.vy = -kJumpSpeed;
}

// A jump that forgives the frames around a floor: pressed up to N frames
// after walking off one, or up to N before landing on one. A jump spends
// both counts, so it is neither made again in the air nor repeated on landing.
void ForgivingJump(World& w, Sprite& p, bool up, bool onFloor) {
  JumpGrace& g = w.grace;
  const int n = w.assists.forgiveness;
  if (onFloor && p.vy >= 0) g.offFloor = 0;  // standing, not rising from a jump or a spring
  else if (g.offFloor < kGraceSpent) ++g.offFloor;
  if (up) g.sinceUp = 0;
  else if (g.sinceUp < kGraceSpent) ++g.sinceUp;
  if ((onFloor || g.offFloor <= n) && g.sinceUp <= n) {
    Jump(w, p);
    g = {};
  }
}

}  // namespace

void Keyboard(World& w, const Rules& r, Keys keys) {
  if (w.frozen) return;
  Sprite& p = w.Player();
  const float speed = r.spriteDefs[kPlayer].speed;
  if (!keys.left && !keys.right) {
    p.vx = 0;
  } else if (keys.left && !keys.right) {
    p.vx = -speed;
    p.facingRight = 0;
  } else if (keys.right && !keys.left) {
    p.vx = speed;
    p.facingRight = 1;
  }
  const bool onFloor = (p.contacts & kContactBelow) != 0;
  if (w.assists.forgiveness != 0) ForgivingJump(w, p, keys.up, onFloor);
  else if (keys.up && onFloor) Jump(w, p);
}

void DoMovement(World& w, float factor) {
  const int last = w.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = w.sprites[i];
    if (!s.alive) continue;
    if (s.vx != 0) s.facingRight = s.vx > 0 ? 1 : 0;
    s.x = Single(double(s.x) + double(s.vx) * double(factor));
    s.y = Single(double(s.y) + double(s.vy) * double(factor));
  }
  AimCamera(w);
  w.cameraX = Single(double(w.cameraX) + (double(w.cameraTargetX) - double(w.cameraX)) * kSmoothing);
  w.cameraY = Single(double(w.cameraY) + (double(w.cameraTargetY) - double(w.cameraY)) * kSmoothing);
}

}  // namespace game
