#include "game/app/controls.h"

#include <Qt>

namespace game {

const std::array<ActionInfo, kActionCount> kActionInfo = {{
    {"Walk left", "left", true},
    {"Walk right", "right", true},
    {"Jump", "jump", true},
    {"Pause", "pause", false},
    {"New game", "newGame", false},
    {"Restart level", "restart", false},
    {"Full screen", "fullScreen", false},
    {"Sound on or off", "sound", false},
}};

namespace {

constexpr int kNoPad = kUnbound;

int Combined(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeyCombination(modifiers, key).toCombined(); }

// Keys the game keeps for itself: Escape leaves full screen, C continues, T
// shows the timer, and the menu shortcuts that are not actions.
struct Reserved {
  int key;
  const char* use;
};
const std::array<Reserved, 8> kReserved = {{
    {Qt::Key_Escape, "leaving full screen"},
    {Qt::Key_C, "Continue"},
    {Qt::Key_T, "Show Timer"},
    {Combined(Qt::ControlModifier, Qt::Key_O), "Load Level"},
    {Combined(Qt::ControlModifier, Qt::Key_Q), "Quit"},
    {Combined(Qt::ControlModifier, Qt::Key_Plus), "Zoom In"},
    {Combined(Qt::ControlModifier, Qt::Key_Equal), "Zoom In"},
    {Combined(Qt::ControlModifier, Qt::Key_Minus), "Zoom Out"},
}};

const std::array<const char*, kPadButtons> kPadNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "Left Stick", "Right Stick", "Left Shoulder", "Right Shoulder",
    "D-pad Up", "D-pad Down", "D-pad Left", "D-pad Right"};

bool HasKey(const Controls& c, int action) {
  for (int slot = 0; slot < kKeySlots; ++slot)
    if (c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)] != kUnbound) return true;
  return false;
}

}  // namespace

Controls DefaultControls() {
  Controls c;
  c.cells = {{
      {Qt::Key_Left, Qt::Key_A, 13},
      {Qt::Key_Right, Qt::Key_D, 14},
      {Qt::Key_Up, Qt::Key_Space, 0},
      {Qt::Key_P, kUnbound, 6},
      {Qt::Key_F2, kUnbound, 4},
      {Combined(Qt::ControlModifier, Qt::Key_R), kUnbound, kNoPad},
      {Qt::Key_F11, Combined(Qt::AltModifier, Qt::Key_Return), kNoPad},
      {Qt::Key_M, kUnbound, kNoPad},
  }};
  return c;
}

std::string PadButtonName(int button) {
  if (button < 0 || button >= kPadButtons) return {};
  return kPadNames[static_cast<std::size_t>(button)];
}

// Keys and pad buttons are looked for among their own kind.
Place FindBinding(const Controls& c, int slot, int value) {
  const bool pad = slot == kPadSlot;
  for (int action = 0; action < kActionCount; ++action)
    for (int s = pad ? kPadSlot : 0; s < (pad ? kSlots : kKeySlots); ++s)
      if (c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(s)] == value) return {action, s};
  return {};
}

level::Result<> CheckPlayable(const Controls& c) {
  if (!HasKey(c, kWalkRight)) return level::Fail("Walk right needs a key: without one the levels cannot be played");
  if (!HasKey(c, kJump)) return level::Fail("Jump needs a key: without one the levels cannot be played");
  return level::Done{};
}

level::Result<Controls> Bind(const Controls& c, int action, int slot, int value, Clash clash) {
  if (action < 0 || action >= kActionCount || slot < 0 || slot >= kSlots) return level::Fail("no such control");
  if (slot == kPadSlot && value != kUnbound && (value < 0 || value >= kPadButtons))
    return level::Fail("no such controller button");
  if (slot != kPadSlot)
    for (const Reserved& r : kReserved)
      if (r.key == value) return level::Fail(std::string("the key is kept for ") + r.use);
  Controls bound = c;
  int& here = bound.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
  if (value != kUnbound) {
    const Place other = FindBinding(c, slot, value);
    if (other.action != kUnbound && (other.action != action || other.slot != slot)) {
      if (clash == Clash::kRefuse)
        return level::Fail(std::string("already used for ") + kActionInfo[static_cast<std::size_t>(other.action)].name);
      bound.cells[static_cast<std::size_t>(other.action)][static_cast<std::size_t>(other.slot)] = here;
    }
  }
  here = value;
  const level::Result<> playable = CheckPlayable(bound);
  if (!playable.ok()) return level::Fail(playable.reason());
  return bound;
}

}  // namespace game
