// Composes the game's view: the background, the visible tiles, the visible
// sprites, the lives row and, on top, the message pane. Shared by the window,
// lxt and the browser, so all draw the same pixels.
#pragma once

#include <span>

#include "game/core/world.h"
#include "game/view/frame.h"
#include "game/view/prepared.h"

namespace game {

// The texts prepared when the program was built: English.
const ViewTexts& PreparedTexts();

// Where the camera and the sprites are drawn, in tiles, when not where the
// world has them (the window's smooth motion): one place per sprite slot,
// or none for the sprites' own places.
struct SpritePlace {
  double x = 0;
  double y = 0;
};
struct Pose {
  double cameraX = 0;
  double cameraY = 0;
  std::span<const SpritePlace> sprites;
};

// Draws the whole frame from the world, its texts from `texts`; the walking
// pictures follow the clock reading of the world's frame. Allocates nothing.
void DrawFrame(Frame& frame, const World& w, const Rules& r, const ViewTexts& texts = PreparedTexts());
// The same with the camera and every sprite placed as `pose` says.
void DrawFrame(Frame& frame, const World& w, const Rules& r, const ViewTexts& texts, const Pose& pose);

}  // namespace game
