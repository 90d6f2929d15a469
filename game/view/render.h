// Composes the game's view: the background, the visible tiles, the visible
// sprites, the lives row and, on top, the message pane. Shared by the window
// and lxt, so both draw the same pixels.
#pragma once

#include <QImage>
#include <array>

#include "game/core/world.h"
#include "game/view/text_image.h"

namespace game {

inline constexpr int kViewWidth = 320;
inline constexpr int kViewHeight = 200;
inline constexpr int kCellPixels = 20;  // a tile, a cell of the world

// The view, the message pane and the pictures they are drawn from.
struct Screen {
  TextImage view;
  TextImage pane;
  std::array<QImage, 6> tiles;        // colour key transparent
  std::array<QImage, 11> spritePics;  // colour key transparent
  QImage lifeIcon;                    // sprite picture 2 at 10 x 10
  Pane shownPane = Pane::kCleared;    // what pane holds
};

// The view on the sky colour and a cleared pane. Needs a QGuiApplication.
Screen MakeScreen();

// Draws the frame from the world; the walking pictures follow the clock
// reading of the world's frame.
void DrawFrame(Screen& screen, const World& w, const Rules& r);
// Level 0: the welcome text, drifting with the camera at half its speed.
void DrawWelcome(Screen& screen, const World& w);
// Makes the pane hold `pane`, drawing it only when it holds something else.
void ShowPane(Screen& screen, Pane pane);

}  // namespace game
