// The pictures the game's view is drawn from, prepared when the program is
// built: the tiles and sprites as stored, the lives icon, and every text the
// view can show (the message pane's four states and "Infinite") rasterised
// once from the bundled font, so drawing a frame needs no font or Qt.
#pragma once

#include <array>

#include "game/core/world.h"
#include "game/view/frame.h"

namespace game::prepared {

inline constexpr int kPaneWidth = 160;
inline constexpr int kPaneHeight = 120;

// A picture with the place in the view where it belongs.
struct Placed {
  int x = 0;
  int y = 0;
  Picture picture;
};

extern const std::array<Picture, 6> kTiles;
extern const std::array<Picture, 11> kSprites;
extern const Picture kLifeIcon;  // sprite picture 2 at 10 x 10, nearest pixels
extern const Placed kInfinite;   // black, where the lives row would be
// Indexed by Pane, each placed within the kPaneWidth x kPaneHeight pane;
// the cleared pane is empty.
extern const std::array<Placed, 4> kPanes;

}  // namespace game::prepared

namespace game {

// The view's texts as DrawFrame draws them: the pane's four states, indexed
// by Pane, and "Infinite". The English ones are kPanes and kInfinite.
struct ViewTexts {
  std::array<prepared::Placed, 4> panes;
  prepared::Placed infinite;
};

}  // namespace game
