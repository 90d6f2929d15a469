#include "game/view/motion_blend.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A sprite that lands more than this far from where its velocity took it
// was moved by the rules, not by its motion: physics never pushes so far.
constexpr double kSpriteJumpTiles = 1;
// The camera follows by a share of the distance left; it moves further in
// one frame only when it is placed anew.
constexpr double kCameraJumpTiles = kViewRows / 2.0;

bool Jumped(double from, double to, double velocity, double step, double limit) {
  return std::fabs(to - from - velocity * step) > limit;
}

}  // namespace

double BlendFraction(double now, double frameAt, double length) {
  if (!(length > 0)) return 1;
  return std::clamp((now - frameAt) / length, 0.0, 1.0);
}

void MotionBlend::Settle(const World& w) {
  const bool fresh = !settled_ || w.loop.levelsPlaced != placed_ || ends_.size() != w.sprites.size() + 1;
  if (fresh) {
    ends_.resize(w.sprites.size() + 1);
    shown_.resize(w.sprites.size());
  }
  Ends& camera = ends_[0];
  const bool cameraJumped = fresh || Jumped(camera.toX, w.cameraX, 0, 0, kCameraJumpTiles) ||
                            Jumped(camera.toY, w.cameraY, 0, 0, kCameraJumpTiles);
  camera = {cameraJumped ? w.cameraX : camera.toX, cameraJumped ? w.cameraY : camera.toY, w.cameraX, w.cameraY, true};
  for (std::size_t i = 0; i < w.sprites.size(); ++i) {
    const Sprite& s = w.sprites[i];
    Ends& e = ends_[i + 1];
    const bool jumped = fresh || !e.alive || Jumped(e.toX, s.x, s.vx, step_, kSpriteJumpTiles) ||
                        Jumped(e.toY, s.y, s.vy, step_, kSpriteJumpTiles);
    e = {jumped ? s.x : e.toX, jumped ? s.y : e.toY, s.x, s.y, s.alive};
  }
  placed_ = w.loop.levelsPlaced;
  step_ = w.loop.factor;
  settled_ = true;
}

// Measured back from the end, so that a whole step lands exactly on it.
SpritePlace MotionBlend::Between(const Ends& e, double fraction) {
  const double rest = 1 - fraction;
  return {e.toX - (e.toX - e.fromX) * rest, e.toY - (e.toY - e.fromY) * rest};
}

Pose MotionBlend::At(const World& w, double fraction) {
  if (!settled_) return {w.cameraX, w.cameraY, {}};
  for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i] = Between(ends_[i + 1], fraction);
  const SpritePlace camera = Between(ends_[0], fraction);
  return {camera.x, camera.y, shown_};
}

}  // namespace game
