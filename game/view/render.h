// Composes the game's view: the background, the visible tiles, the visible
// sprites, the lives row and, on top, the message pane. Shared by the window
// and lxt, so both draw the same pixels.
#pragma once

#include <QImage>
#include <array>

#include "game/core/state.h"
#include "game/view/text_image.h"

namespace game {

inline constexpr int kViewWidth = 320;
inline constexpr int kViewHeight = 200;

// The view, the message pane and the pictures they are drawn from.
struct Screen {
  TextImage TextScrollBox;  // the view
  TextImage welcomePane;
  std::array<QImage, 6> tiles;        // colour key transparent
  std::array<QImage, 11> spritePics;  // colour key transparent
  QImage lifeIcon;                    // sprite picture 2 at 10 x 10
};

// The view on the sky colour and a cleared pane. Needs a QGuiApplication.
Screen MakeScreen();

// Draws the frame from the state; clock is the reading the walking pictures
// follow.
void DrawFrame(Screen& screen, const State& g, float clock);
// Level 0: the welcome text, drifting with the camera at half its speed.
void DrawWelcome(Screen& screen, const State& g);

}  // namespace game
