#include "game/app/arrow_keys.h"

#include <Qt>

namespace game {

const std::array<SteeringKey, 8> kSteeringKeys = {{
    {Qt::Key_Left, Arrow::kLeft},
    {Qt::Key_Up, Arrow::kUp},
    {Qt::Key_Right, Arrow::kRight},
    {Qt::Key_Down, Arrow::kDown},
    {Qt::Key_A, Arrow::kLeft},
    {Qt::Key_D, Arrow::kRight},
    {Qt::Key_W, Arrow::kUp},
    {Qt::Key_Space, Arrow::kUp},
}};

namespace {

std::size_t Index(Arrow a) { return static_cast<std::size_t>(a); }

// The key's row in kSteeringKeys, or the table's size when it steers nothing.
std::size_t RowOf(int qtKey) {
  std::size_t row = 0;
  while (row < kSteeringKeys.size() && kSteeringKeys[row].qtKey != qtKey) ++row;
  return row;
}

}  // namespace

bool Steers(int qtKey) { return RowOf(qtKey) < kSteeringKeys.size(); }

void ArrowKeys::Press(int qtKey) {
  const std::size_t row = RowOf(qtKey);
  if (row == kSteeringKeys.size()) return;
  held_[row] = true;
  wentDown_[Index(kSteeringKeys[row].arrow)] = true;
}

void ArrowKeys::Release(int qtKey) {
  const std::size_t row = RowOf(qtKey);
  if (row < kSteeringKeys.size()) held_[row] = false;
}

void ArrowKeys::ReleaseAll() {
  held_ = {};
  wentDown_ = {};
}

Keys ArrowKeys::Poll() {
  std::array<bool, 4> pressed = wentDown_;
  for (std::size_t row = 0; row < held_.size(); ++row)
    if (held_[row]) pressed[Index(kSteeringKeys[row].arrow)] = true;
  wentDown_ = {};
  return Keys{pressed[Index(Arrow::kLeft)], pressed[Index(Arrow::kUp)], pressed[Index(Arrow::kRight)],
              pressed[Index(Arrow::kDown)]};
}

}  // namespace game
