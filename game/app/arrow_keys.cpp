/*
 * Maps bound keys and pad buttons to the game's left, right and jump inputs. Bind builds a table
 * with one row per action and key slot, and Press and Release mark rows held. Poll reports an
 * arrow as pressed if any of its rows is held or went down since the last poll.
 */
#include "game/app/arrow_keys.h"

namespace game {

namespace {

std::size_t Index(Arrow a) { return static_cast<std::size_t>(a); }

constexpr std::array<std::pair<int, Arrow>, 3> kSteeringActions = {
    {{kWalkLeft, Arrow::kLeft}, {kWalkRight, Arrow::kRight}, {kJump, Arrow::kUp}}};

}  // namespace

std::array<SteeringKey, kSteeringSlots> SteeringKeys(const Controls& c) {
  std::array<SteeringKey, kSteeringSlots> table{};
  std::size_t row = 0;
  for (const auto& [action, arrow] : kSteeringActions)
    for (int slot = 0; slot < kKeySlots; ++slot)
      table[row++] = {c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)], arrow};
  return table;
}

void ArrowKeys::Bind(const Controls& c) {
  table_ = SteeringKeys(c);
  // Releasing everything drops keys held under the old bindings.
  ReleaseAll();
}

// The key's row in the table, or the table's size when it steers nothing.
std::size_t ArrowKeys::RowOf(int qtKey) const {
  std::size_t row = 0;
  while (row < table_.size() && (qtKey == kUnbound || table_[row].qtKey != qtKey)) ++row;
  return row;
}

bool ArrowKeys::Steers(int qtKey) const { return RowOf(qtKey) < table_.size(); }

void ArrowKeys::Press(int qtKey) {
  const std::size_t row = RowOf(qtKey);
  if (row == table_.size()) return;
  held_[row] = true;
  wentDown_[Index(table_[row].arrow)] = true;
}

void ArrowKeys::Release(int qtKey) {
  const std::size_t row = RowOf(qtKey);
  if (row < table_.size()) held_[row] = false;
}

void ArrowKeys::ReleaseAll() {
  held_ = {};
  wentDown_ = {};
}

Keys ArrowKeys::Poll() {
  // Starting from the keys that went down keeps a tap that is pressed and released between two
  // polls from being lost.
  std::array<bool, 3> pressed = wentDown_;
  for (std::size_t row = 0; row < held_.size(); ++row)
    if (held_[row]) pressed[Index(table_[row].arrow)] = true;
  wentDown_ = {};
  return Keys{pressed[Index(Arrow::kLeft)], pressed[Index(Arrow::kUp)], pressed[Index(Arrow::kRight)], false};
}

bool PadPressed(const Controls& c, int action, std::uint32_t buttons) {
  const int button = c.cells[static_cast<std::size_t>(action)][kPadSlot];
  // Button numbers outside 0 to 31 never read as pressed, which keeps the shift within the 32-bit
  // mask.
  return button >= 0 && button < 32 && (buttons & (1u << button)) != 0;
}

Keys PadKeys(const Controls& c, Keys stick, std::uint32_t buttons) {
  return Keys{stick.left || PadPressed(c, kWalkLeft, buttons), PadPressed(c, kJump, buttons),
              stick.right || PadPressed(c, kWalkRight, buttons), false};
}

}  // namespace game
