// The message pane: an image on the colour key that texts are printed into
// and that is drawn onto the view with the colour key left out, so a cleared
// pane adds nothing to the view.
#pragma once

#include <QImage>
#include <QPoint>

#include "game/core/world.h"
#include "game/view/text_image.h"

namespace game {

inline constexpr int kPaneWidth = 160;
inline constexpr int kPaneHeight = 120;

// Magenta, with the bundled bold font in white.
TextImage MakePane();

// Black dots on every pixel whose column and row add up to an even number:
// drawn onto the view, they dim half of what lies behind the pane.
void FillPane(TextImage& pane);

// Draws what the pane holds: nothing, the welcome, Game Over or the victory.
void DrawPane(TextImage& image, Pane pane);

// Copies source onto target with its top left at `at`, leaving out the
// pixels of the colour key and whatever falls outside target.
void DrawKeyed(QImage& target, QPoint at, const QImage& source);

}  // namespace game
