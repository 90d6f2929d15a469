/*
 * Maps the keys bound to walking and jumping onto three arrows. SteeringKeys flattens those
 * actions' key slots into a table, Press and Release mark table rows held, and Poll merges held
 * rows with presses since the last poll.
 */
#include "game/input/arrow_keys.h"

#include <utility>

namespace game {

namespace {

std::size_t Index(Arrow a) { return static_cast<std::size_t>(a); }

constexpr std::array<std::pair<int, Arrow>, 3> kSteeringActions = {
    {{kWalkLeft, Arrow::kLeft}, {kWalkRight, Arrow::kRight}, {kJump, Arrow::kUp}}};

}  // namespace

std::array<SteeringKey, kSteeringSlots> SteeringKeys(const Controls& c) {
  std::array<SteeringKey, kSteeringSlots> table{};
  std::size_t row = 0;
  // Rows go action by action, kKeySlots keys each. With two slots, rows 0–1 walk left, 2–3 walk
  // right and 4–5 jump; the pad slot is left out.
  for (const auto& [action, arrow] : kSteeringActions)
    for (int slot = 0; slot < kKeySlots; ++slot)
      table[row++] = {c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)], arrow};
  return table;
}

void ArrowKeys::Bind(const Controls& c) {
  table_ = SteeringKeys(c);
  ReleaseAll();
}

// The key's row in the table, or the table's size when it steers nothing.
std::size_t ArrowKeys::RowOf(int key) const {
  std::size_t row = 0;
  while (row < table_.size() && (key == kUnbound || table_[row].key != key)) ++row;
  return row;
}

bool ArrowKeys::Steers(int key) const { return RowOf(key) < table_.size(); }

void ArrowKeys::Press(int key) {
  const std::size_t row = RowOf(key);
  if (row == table_.size()) return;
  held_[row] = true;
  wentDown_[Index(table_[row].arrow)] = true;
}

void ArrowKeys::Release(int key) {
  const std::size_t row = RowOf(key);
  if (row < table_.size()) held_[row] = false;
}

void ArrowKeys::ReleaseAll() {
  held_ = {};
  wentDown_ = {};
}

Keys ArrowKeys::Poll() {
  std::array<bool, 3> pressed = wentDown_;
  for (std::size_t row = 0; row < held_.size(); ++row)
    if (held_[row]) pressed[Index(table_[row].arrow)] = true;
  wentDown_ = {};
  return Keys{pressed[Index(Arrow::kLeft)], pressed[Index(Arrow::kUp)], pressed[Index(Arrow::kRight)], false};
}

}  // namespace game
