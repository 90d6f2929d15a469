/*
 * Keeps the table of actions with their setting names, the keys the game reserves for itself and
 * the pad button names, and enforces the rules for changing a binding. Bind works on a copy of the
 * controls. It refuses an out-of-range action or slot, a bad pad button or a reserved key, and
 * resolves a clash with another cell by swapping or refusing. It then runs CheckPlayable on the
 * result, so no accepted change leaves Walk right or Jump without a key. Names are kept in English
 * and translated only when asked for.
 */
#include "game/app/controls.h"

#include <QCoreApplication>
#include <QString>
#include <Qt>

namespace game {

namespace {

// Supplies tr() in the Controls context, the same context the QT_TRANSLATE_NOOP entries below are
// marked with, so lookups find them.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(Controls)
};

}  // namespace

// The settings file keeps Qt's numbers: the shared table must use the same.
static_assert(key::kSpace == Qt::Key_Space && key::kEscape == Qt::Key_Escape && key::kReturn == Qt::Key_Return &&
              key::kEnter == Qt::Key_Enter && key::kLeft == Qt::Key_Left && key::kUp == Qt::Key_Up &&
              key::kRight == Qt::Key_Right && key::kDown == Qt::Key_Down && key::F(1) == Qt::Key_F1 &&
              key::F(11) == Qt::Key_F11 && key::Character('a') == Qt::Key_A && key::Character('7') == Qt::Key_7);
// The modifier bits are checked too, because a stored key value is a Qt key combined with its
// modifiers.
static_assert(key::kShift == Qt::ShiftModifier && key::kControl == Qt::ControlModifier &&
              key::kAlt == Qt::AltModifier && key::kMeta == Qt::MetaModifier);

// Indexed by action number, so the entries follow the action constants. steers marks the three
// held actions, whose keys are bound without modifiers.
const std::array<ActionInfo, kActionCount> kActionInfo = {{
    {QT_TRANSLATE_NOOP("Controls", "Walk left"), "left", true},
    {QT_TRANSLATE_NOOP("Controls", "Walk right"), "right", true},
    {QT_TRANSLATE_NOOP("Controls", "Jump"), "jump", true},
    {QT_TRANSLATE_NOOP("Controls", "Pause"), "pause", false},
    {QT_TRANSLATE_NOOP("Controls", "New game"), "newGame", false},
    {QT_TRANSLATE_NOOP("Controls", "Restart level"), "restart", false},
    {QT_TRANSLATE_NOOP("Controls", "Full screen"), "fullScreen", false},
    {QT_TRANSLATE_NOOP("Controls", "Sound on or off"), "sound", false},
}};

namespace {

// Packs modifiers and key into the single int the cells hold, so a reserved shortcut compares
// equal to a bound value.
int Combined(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeyCombination(modifiers, key).toCombined(); }

// Keys the game keeps for itself: Escape leaves full screen, C continues, T
// shows the timer, and the menu shortcuts that are not actions.
struct Reserved {
  int key;
  const char* use;
};
const std::array<Reserved, 8> kReserved = {{
    {Qt::Key_Escape, QT_TRANSLATE_NOOP("Controls", "leaving full screen")},
    {Qt::Key_C, QT_TRANSLATE_NOOP("Controls", "Continue")},
    {Qt::Key_T, QT_TRANSLATE_NOOP("Controls", "Show Timer")},
    {Combined(Qt::ControlModifier, Qt::Key_O), QT_TRANSLATE_NOOP("Controls", "Load Level")},
    {Combined(Qt::ControlModifier, Qt::Key_Q), QT_TRANSLATE_NOOP("Controls", "Quit")},
    {Combined(Qt::ControlModifier, Qt::Key_Plus), QT_TRANSLATE_NOOP("Controls", "Zoom In")},
    {Combined(Qt::ControlModifier, Qt::Key_Equal), QT_TRANSLATE_NOOP("Controls", "Zoom In")},
    {Combined(Qt::ControlModifier, Qt::Key_Minus), QT_TRANSLATE_NOOP("Controls", "Zoom Out")},
}};

// The letters are printed on the buttons; the words are translated.
const std::array<const char*, kPadButtons> kPadNames = {
    "A", "B", "X", "Y",  //
    QT_TRANSLATE_NOOP("Controls", "Back"), QT_TRANSLATE_NOOP("Controls", "Guide"),
    QT_TRANSLATE_NOOP("Controls", "Start"), QT_TRANSLATE_NOOP("Controls", "Left Stick"),
    QT_TRANSLATE_NOOP("Controls", "Right Stick"), QT_TRANSLATE_NOOP("Controls", "Left Shoulder"),
    QT_TRANSLATE_NOOP("Controls", "Right Shoulder"), QT_TRANSLATE_NOOP("Controls", "D-pad Up"),
    QT_TRANSLATE_NOOP("Controls", "D-pad Down"), QT_TRANSLATE_NOOP("Controls", "D-pad Left"),
    QT_TRANSLATE_NOOP("Controls", "D-pad Right")};

// Looks only at the first kKeySlots slots of the row, so a pad button alone does not give an
// action a key.
bool HasKey(const Controls& c, int action) {
  for (int slot = 0; slot < kKeySlots; ++slot)
    if (c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)] != kUnbound) return true;
  return false;
}

}  // namespace

QString ActionName(int action) { return Words::tr(kActionInfo[static_cast<std::size_t>(action)].name); }

QString PadButtonName(int button) {
  // An out-of-range button gives an empty name instead of reading past the table.
  if (button < 0 || button >= kPadButtons) return {};
  return Words::tr(kPadNames[static_cast<std::size_t>(button)]);
}

level::Result<> CheckPlayable(const Controls& c) {
  if (!HasKey(c, kWalkRight))
    return level::Fail(Words::tr("Walk right needs a key: without one the levels cannot be played").toStdString());
  if (!HasKey(c, kJump))
    return level::Fail(Words::tr("Jump needs a key: without one the levels cannot be played").toStdString());
  return level::Done{};
}

level::Result<Controls> Bind(const Controls& c, int action, int slot, int value, Clash clash) {
  if (action < 0 || action >= kActionCount || slot < 0 || slot >= kSlots)
    return level::Fail(Words::tr("no such control").toStdString());
  // Pad values are button numbers; kUnbound passes through so the slot can be cleared.
  if (slot == kPadSlot && value != kUnbound && (value < 0 || value >= kPadButtons))
    return level::Fail(Words::tr("no such controller button").toStdString());
  // Compared as whole combined values: Ctrl+O is refused, while O alone is not.
  if (slot != kPadSlot)
    for (const Reserved& r : kReserved)
      if (r.key == value) return level::Fail(Words::tr("the key is kept for %1").arg(Words::tr(r.use)).toStdString());
  Controls bound = c;
  int& here = bound.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
  if (value != kUnbound) {
    // Looked up in the controls before the change, so the other cell still holds the value.
    // Finding this very cell is not a clash.
    const Place other = FindBinding(c, slot, value);
    if (other.action != kUnbound && (other.action != action || other.slot != slot)) {
      if (clash == Clash::kRefuse)
        return level::Fail(Words::tr("already used for %1").arg(ActionName(other.action)).toStdString());
      // Runs before here = value, while here still holds the old value, which may be kUnbound.
      // Binding Space to Walk left while Jump has it hands Walk left's old key to Jump.
      bound.cells[static_cast<std::size_t>(other.action)][static_cast<std::size_t>(other.slot)] = here;
    }
  }
  here = value;
  // Checked after the whole change, so a swap that takes away Jump's only key is refused as well.
  const level::Result<> playable = CheckPlayable(bound);
  if (!playable.ok()) return playable.failure();
  return bound;
}

}  // namespace game
