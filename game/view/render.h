// Composes the game's view: the background, the visible tiles, the visible
// sprites, the lives row and, on top, the message pane. Shared by the window,
// lxt and the browser, so all draw the same pixels.
#pragma once

#include "game/core/world.h"
#include "game/view/frame.h"
#include "game/view/prepared.h"

namespace game {

// The texts prepared when the program was built: English.
const ViewTexts& PreparedTexts();

// Draws the whole frame from the world, its texts from `texts`; the walking
// pictures follow the clock reading of the world's frame. Allocates nothing.
void DrawFrame(Frame& frame, const World& w, const Rules& r, const ViewTexts& texts = PreparedTexts());

}  // namespace game
