// The input display: the keys each frame polled (left, jump, right) as three
// small boxes in the view's bottom right corner, a held key lit. Drawn when
// the frame is shown, never into the frame.
#pragma once

#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>

namespace game {

struct KeyBox {
  std::uint8_t bit;  // the key's bit in a replay frame's keys
  QPointF at;        // top left, view pixels
};
// Left, jump, right.
const std::array<KeyBox, 3>& InputBoxes();
// The box of key i of InputBoxes, held or not; made once.
const QImage& KeyBoxPicture(std::size_t i, bool held);

}  // namespace game
