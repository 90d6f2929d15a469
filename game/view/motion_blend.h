// Smooth motion: the picture between two frames of the game, the camera and
// each sprite drawn part of the way from where the previous frame left them
// to where the latest one did. What appears, or jumps (a new level, a
// restart, a drop shot again from its hydrant), is drawn where it is. Only
// the picture moves; the world is never changed.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/world.h"
#include "game/view/render.h"

namespace game {

// How far between two frames a moment `now` is, 0 to 1, when the latest frame
// ran at `frameAt` and the next runs `length` later (seconds of one clock).
double BlendFraction(double now, double frameAt, double length);

class MotionBlend {
 public:
  // After each frame: the world as it stands is where the picture goes to.
  // The buffers are sized when a level is placed, so a frame allocates nothing.
  void Settle(const World& w);
  // The next Settle starts afresh: the world was replaced as a whole.
  void Forget() { settled_ = false; }
  // The camera and the sprites `fraction` of the way; exactly the world's at
  // 1, and the world's own before any Settle. `w` is the world last settled.
  Pose At(const World& w, double fraction);

 private:
  struct Ends {
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    bool alive = false;
  };
  static SpritePlace Between(const Ends& e, double fraction);
  // The camera, then one per sprite slot.
  std::vector<Ends> ends_;
  std::vector<SpritePlace> shown_;
  std::uint32_t placed_ = 0;  // the world's levelsPlaced at the last Settle
  float step_ = 0;            // the frame step the next frame moves by
  bool settled_ = false;
};

}  // namespace game
