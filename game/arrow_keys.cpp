/*
 * Press sets both the held and went-down flags, and Release clears only held. Poll ORs the two and
 * then clears went-down. A key pressed and released between two polls therefore reads as pressed
 * exactly once.
 */
#include "game/arrow_keys.h"

#include <Qt>
#include <cstddef>

namespace game {

namespace {
std::size_t Index(Arrow a) { return static_cast<std::size_t>(a); }
}  // namespace

std::optional<Arrow> ArrowOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return Arrow::kLeft;
    case Qt::Key_Up: return Arrow::kUp;
    case Qt::Key_Right: return Arrow::kRight;
    case Qt::Key_Down: return Arrow::kDown;
    default: return std::nullopt;
  }
}

void ArrowKeys::Press(Arrow a) {
  held_[Index(a)] = true;
  wentDown_[Index(a)] = true;
}

void ArrowKeys::Release(Arrow a) { held_[Index(a)] = false; }

void ArrowKeys::ReleaseAll() {
  held_ = {};
  wentDown_ = {};
}

Keys ArrowKeys::Poll() {
  std::array<bool, 4> pressed{};
  // A key tapped and already released is reported by this poll and not by the next.
  for (std::size_t i = 0; i < pressed.size(); ++i) pressed[i] = held_[i] || wentDown_[i];
  wentDown_ = {};
  return Keys{pressed[Index(Arrow::kLeft)], pressed[Index(Arrow::kUp)], pressed[Index(Arrow::kRight)],
              pressed[Index(Arrow::kDown)]};
}

}  // namespace game
