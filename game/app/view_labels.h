// The labels the window shows over the view ("Paused", the notes, the
// level's time, the finish line): white bold text on black in the view's
// own pixels, at the text size chosen. A label too wide for the view is
// wrapped at its spaces, and drawn smaller when even so it would not fit,
// so that no label ever leaves the view.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "game/app/controls.h"

namespace game {

// Text sizes a player may choose, percent of the labels' own size.
inline constexpr std::array<int, 3> kTextSizes = {100, 150, 200};

// The labels naming the keys the controls bind: "Paused · P to go on",
// "F2: new game" (null when New Game has nothing bound).
struct ViewLabels {
  QImage paused;
  QImage newGameHint;
};
ViewLabels MakeViewLabels(const Controls& controls, int textSize = kTextSizes[0]);
QImage MakeLabel(const QString& text, int textSize = kTextSizes[0]);

// Where a label of `size` goes in the view: its middle at `row`, across the
// middle or against the right edge; below `clearOf` when it would cover it;
// always wholly inside the view.
QRect PlaceLabel(QSize size, int row, bool right, const QRect& clearOf = {});

}  // namespace game
