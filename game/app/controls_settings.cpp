/*
 * Moves the controls between the settings file and memory, one text entry per action and slot
 * under controls/<action setting>/<slot key>. Keys are written in Qt's portable text and read back
 * through QKeySequence, pad buttons as their number, and an empty slot as none. Reading starts
 * from the defaults and applies each readable entry through Bind with swapping, keeping only what
 * Bind accepts.
 */
#include "game/app/controls_settings.h"

#include <QKeySequence>

namespace game {

namespace {

const std::array<const char*, kSlots> kSlotKeys = {"key1", "key2", "pad"};
// Pad text longer than this counts as damaged without being parsed.
constexpr int kMostPadText = 4;

QString Key(int action, int slot) {
  return QStringLiteral("controls/%1/%2")
      .arg(QLatin1String(kActionInfo[static_cast<std::size_t>(action)].setting),
           QLatin1String(kSlotKeys[static_cast<std::size_t>(slot)]));
}

// The value a slot's text gives; nothing when the text is damaged.
std::optional<int> ReadSlot(int action, int slot, const QString& text) {
  if (text == QLatin1String("none")) return kUnbound;
  if (slot == kPadSlot) {
    bool ok = false;
    const int button = text.size() <= kMostPadText ? text.toInt(&ok) : -1;
    if (!ok || button < 0 || button >= kPadButtons) return std::nullopt;
    return button;
  }
  const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
  // Only a single key combination is accepted: text such as "Ctrl+A, B", or text Qt cannot parse,
  // is damaged.
  if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) return std::nullopt;
  const int value = keys[0].toCombined();
  // A key that steers is held alone.
  if (kActionInfo[static_cast<std::size_t>(action)].steers && keys[0].keyboardModifiers() != Qt::NoModifier)
    return std::nullopt;
  return value;
}

}  // namespace

Controls ReadControls(const appkit::SettingsFile& s) {
  Controls c = DefaultControls();
  for (int action = 0; action < kActionCount; ++action)
    for (int slot = 0; slot < kSlots; ++slot) {
      const QVariant text = s.value(Key(action, slot));
      if (!text.isValid()) continue;
      const std::optional<int> value = ReadSlot(action, slot, text.toString());
      if (!value) continue;
      // Applied one slot at a time over what has been read so far, so a value bound elsewhere
      // swaps in reading order. A slot Bind refuses keeps what it had.
      const level::Result<Controls> bound = Bind(c, action, slot, *value, Clash::kSwap);
      if (bound.ok()) c = bound.value();
    }
  return c;
}

void WriteControls(appkit::SettingsFile& s, const Controls& c) {
  QVariantMap values;
  for (int action = 0; action < kActionCount; ++action)
    for (int slot = 0; slot < kSlots; ++slot) {
      const int value = c.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
      QString text = QStringLiteral("none");
      if (value != kUnbound)
        text = slot == kPadSlot
                   ? QString::number(value)
                   : QKeySequence(QKeyCombination::fromCombined(value)).toString(QKeySequence::PortableText);
      values.insert(Key(action, slot), text);
    }
  // Every slot is written in one call, with an explicit none for each empty one.
  s.setValues(values);
}

QString SlotText(int slot, int value) {
  if (value == kUnbound) return {};
  if (slot == kPadSlot) return PadButtonName(value);
  // NativeText names the key as the platform shows it, while the file uses PortableText.
  return QKeySequence(QKeyCombination::fromCombined(value)).toString(QKeySequence::NativeText);
}

}  // namespace game
