// The behaviours of the non-player sprites: shooters launch their child,
// chasers walk towards the player, patrollers turn at walls and ledges.
#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

constexpr double kShotInterval = 2.5;  // seconds
constexpr double kChaseRangeX = 6;     // tiles, strict
constexpr double kChaseRangeY = 4;
constexpr double kStepBack = 0.1;  // seconds of travel a patroller steps back off a ledge
constexpr double kViewCols = 16;   // the part of the world the view shows, in tiles
constexpr double kViewRows = 10;

// Whether any of the sprite shows in the view, as the camera stands.
bool InView(const State& g, const Sprite& s) {
  return double(s.x) + double(s.width) > double(g.cameraX) && double(s.x) < double(g.cameraX) + kViewCols &&
         double(s.y) + double(s.height) > double(g.cameraY) && double(s.y) < double(g.cameraY) + kViewRows;
}

// Launches the child from the shooter's middle (less the child's whole size)
// towards the player's side, every 2.5 seconds, wherever the child has got to.
void Shoot(State& g, Sprite& s) {
  if (!(g.platform->Clock() > s.nextShot)) return;
  Sprite& c = g.Sprites[s.child];
  c.x = Single(double(s.x) + (double(s.width) / 2 - double(c.width)));
  c.y = Single(double(s.y) + (double(s.height) / 2 - double(c.height)));
  c.vx = g.DefOf(c).speed;
  if (g.Player().x < c.x) c.vx = Single(double(c.vx) * -1);
  s.nextShot = Single(double(g.platform->Clock()) + kShotInterval);
  if (InView(g, s)) g.events.Add(Event::kShot);
}

void Chase(State& g, Sprite& s) {
  const Sprite& p = g.Player();
  const double dx = double(p.x) - double(s.x);
  const double dy = double(p.y) - double(s.y);
  const float distX = Single(std::fabs(dx));
  if (distX > kChaserDeadZone) {
    if (distX < kChaseRangeX && Single(std::fabs(dy)) < kChaseRangeY)
      s.vx = Single(double(g.DefOf(s).speed) * dx / std::fabs(dx));
  } else {
    s.vx = 0;
  }
}

// Reads the contacts the previous frame's physics left.
void Patrol(State& g, Sprite& s) {
  if (s.vx == 0) s.vx = g.DefOf(s).speed;
  if ((s.contacts & kContactLeft) != 0 && s.vx < 0) s.vx = -s.vx;
  if ((s.contacts & kContactRight) != 0 && s.vx > 0) s.vx = -s.vx;
  if ((s.contacts & kContactBelow) != 0) return;
  s.vx = -s.vx;
  s.x = Single(double(s.x) + double(s.vx) * kStepBack);
}

}  // namespace

void AI(State& g) {
  const int last = g.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = g.Sprites[i];
    if (s.deathStage != kNormal || !s.alive) continue;
    switch (g.DefOf(s).behaviour) {
      case kShooter: Shoot(g, s); break;
      case kChaser: Chase(g, s); break;
      case kPatroller: Patrol(g, s); break;
      default: break;
    }
  }
}

}  // namespace game
