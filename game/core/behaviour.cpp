// The behaviours of the non-player sprites: shooters launch their child,
// chasers walk towards the player, patrollers turn at walls and ledges.
#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

// Whether any of the sprite shows in the view, as the camera stands.
bool InView(const World& w, const Sprite& s) {
  return double(s.x) + double(s.width) > double(w.cameraX) && double(s.x) < double(w.cameraX) + kViewCols &&
         double(s.y) + double(s.height) > double(w.cameraY) && double(s.y) < double(w.cameraY) + kViewRows;
}

// Launches the child from the shooter's middle (less the child's whole size)
// towards the player's side, every 2.5 seconds, wherever the child has got to.
void Shoot(World& w, const Rules& r, Sprite& s) {
  if (!(w.loop.now > s.nextShot)) return;
  Sprite& c = w.sprites[s.child];
  c.x = Single(double(s.x) + (double(s.width) / 2 - double(c.width)));
  c.y = Single(double(s.y) + (double(s.height) / 2 - double(c.height)));
  c.vx = r.DefOf(c).speed;
  if (w.Player().x < c.x) c.vx = Single(double(c.vx) * -1);
  s.nextShot = Single(double(w.loop.now) + kShotInterval);
  if (InView(w, s)) w.loop.events.Add(Event::kShot);
}

void Chase(World& w, const Rules& r, Sprite& s) {
  const Sprite& p = w.Player();
  const double dx = double(p.x) - double(s.x);
  const double dy = double(p.y) - double(s.y);
  const float distX = Single(std::fabs(dx));
  if (distX > kChaserDeadZone) {
    if (distX < kChaseRangeX && Single(std::fabs(dy)) < kChaseRangeY)
      s.vx = Single(double(r.DefOf(s).speed) * dx / std::fabs(dx));
  } else {
    s.vx = 0;
  }
}

// Reads the contacts the previous frame's physics left.
void Patrol(const Rules& r, Sprite& s) {
  if (s.vx == 0) s.vx = r.DefOf(s).speed;
  if ((s.contacts & kContactLeft) != 0 && s.vx < 0) s.vx = -s.vx;
  if ((s.contacts & kContactRight) != 0 && s.vx > 0) s.vx = -s.vx;
  if ((s.contacts & kContactBelow) != 0) return;
  s.vx = -s.vx;
  s.x = Single(double(s.x) + double(s.vx) * kStepBack);
}

}  // namespace

void AI(World& w, const Rules& r) {
  const int last = w.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = w.sprites[i];
    if (s.deathStage != kNormal || !s.alive) continue;
    switch (r.DefOf(s).behaviour) {
      case kShooter: Shoot(w, r, s); break;
      case kChaser: Chase(w, r, s); break;
      case kPatroller: Patrol(r, s); break;
      default: break;
    }
  }
}

}  // namespace game
