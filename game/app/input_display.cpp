/*
 * Places three key boxes (left, jump, right) in the view's bottom right corner and draws their
 * pictures once. InputBoxes works out the positions from the view size and keeps them in a static
 * array. KeyBoxPicture builds all six pictures (each box unheld and held) on its first call.
 * Picture index i follows InputBoxes' order, and Arrow maps 0 to left, 1 to up and any other value
 * to right.
 */
#include "game/app/input_display.h"

#include <QPainter>
#include <QPolygonF>

#include "game/core/replay.h"
#include "game/view/frame.h"

namespace game {

namespace {

// The box's side, outline included.
constexpr int kBox = 13;     // view pixels
constexpr int kMargin = 3;
constexpr int kGap = 2;

// A triangle pointing left, up or right within the box.
QPolygonF Arrow(std::size_t i) {
  switch (i) {
    case 0:
      return QPolygonF({{9.5, 3}, {9.5, 10}, {3.5, 6.5}});
    case 1:
      return QPolygonF({{3, 9.5}, {10, 9.5}, {6.5, 3.5}});
    default:
      return QPolygonF({{3.5, 3}, {3.5, 10}, {9.5, 6.5}});
  }
}

// A held box is light with a dark arrow; an unheld one is translucent dark with a light arrow.
QImage MakeBox(std::size_t i, bool held) {
  QImage box(kBox, kBox, QImage::Format_ARGB32_Premultiplied);
  box.fill(held ? QColor(255, 255, 255, 230) : QColor(0, 0, 0, 140));
  QPainter p(&box);
  p.setPen(held ? QColor(40, 40, 40) : QColor(200, 200, 200));
  // The outline is drawn at kBox - 1 so that it stays inside the 13-pixel image.
  p.drawRect(0, 0, kBox - 1, kBox - 1);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(held ? QColor(20, 20, 20) : QColor(200, 200, 200));
  p.drawPolygon(Arrow(i));
  return box;
}

}  // namespace

// The bottom right corner: the lives are shown in the bottom left.
const std::array<KeyBox, 3>& InputBoxes() {
  constexpr double y = kViewHeight - kMargin - kBox;
  // For example, x = width - 3 - 39 - 4 = width - 46; the boxes start at x, x + 15 and x + 30, and
  // the last one ends at width - 3, one margin in.
  constexpr double x = kViewWidth - kMargin - 3 * kBox - 2 * kGap;
  static const std::array<KeyBox, 3> boxes{{{kKeyLeft, QPointF(x, y)},
                                            {kKeyUp, QPointF(x + kBox + kGap, y)},
                                            {kKeyRight, QPointF(x + 2 * (kBox + kGap), y)}}};
  return boxes;
}

const QImage& KeyBoxPicture(std::size_t i, bool held) {
  static const std::array<std::array<QImage, 2>, 3> pictures = [] {
    std::array<std::array<QImage, 2>, 3> made;
    for (std::size_t k = 0; k < made.size(); ++k) made[k] = {MakeBox(k, false), MakeBox(k, true)};
    return made;
  }();
  // i must be 0, 1 or 2, the index of the box in InputBoxes.
  return pictures[i][held ? 1 : 0];
}

}  // namespace game
