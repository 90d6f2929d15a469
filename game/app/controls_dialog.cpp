/*
 * Edits a working copy of the controls in a table with one row per action and one column per slot.
 * A click, or Enter or Space on the current cell, starts a capture. The next key press, seen
 * through the event filter, or the next pad button, seen through a polling timer, goes to Set. Set
 * asks before swapping with another action, runs Bind, and shows either the new binding or the
 * reason it was refused. Every change redraws the whole table from the copy.
 */
#include "game/app/controls_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/app/controls_settings.h"

namespace game {

namespace {

// Roughly 33 looks a second while a pad slot waits.
constexpr int kPadPollMs = 30;

// Pressed alone, these only begin a combination, so they do not end a wait.
bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// Keys that start a capture on the current cell when nothing is waiting.
bool IsCaptureKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

ControlsDialog::ControlsDialog(QWidget* owner, const Controls& current, std::function<std::uint32_t()> padPresses)
    : QDialog(owner),
      controls_(current),
      padPresses_(std::move(padPresses)),
      table_(new QTableWidget(kActionCount, kSlots, this)),
      message_(new QLabel(this)) {
  setObjectName(QStringLiteral("controlsDialog"));
  setWindowTitle(tr("Controls"));
  // The default question is a Yes/No message box; a replaced askSwap can answer without showing
  // one.
  askSwap = [this](const QString& question) {
    return QMessageBox::question(this, tr("Controls"), question) == QMessageBox::Yes;
  };
  table_->setObjectName(QStringLiteral("controlsTable"));
  table_->setHorizontalHeaderLabels({tr("Key"), tr("Other key"), tr("Pad")});
  QStringList names;
  for (int action = 0; action < kActionCount; ++action) names << ActionName(action);
  table_->setVerticalHeaderLabels(names);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setMinimumWidth(420);
  // Tall enough to show every row without scrolling: the rows' total height, the header and a
  // small margin.
  table_->setMinimumHeight(table_->verticalHeader()->length() + table_->horizontalHeader()->height() + 4);
  // Lets the dialog see key presses on the table before the table uses them to move the selection.
  table_->installEventFilter(this);
  table_->setAccessibleName(tr("Controls"));
  table_->setAccessibleDescription(
      tr("Each action's key, other key and pad button. Enter or Space on a cell, or a click, waits for its new key."));
  connect(table_, &QTableWidget::cellClicked, this, &ControlsDialog::Capture);
  message_->setObjectName(QStringLiteral("controlsMessage"));
  message_->setWordWrap(true);
  message_->setText(tr("Click a control, then press its key or pad button."));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* clear = buttons->addButton(tr("C&lear"), QDialogButtonBox::ActionRole);
  QPushButton* reset = buttons->addButton(tr("&Reset to Defaults"), QDialogButtonBox::ResetRole);
  reset->setObjectName(QStringLiteral("resetButton"));
  for (QPushButton* b :
       {clear, reset, buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)})
    b->setAutoDefault(false);  // Return is a key to bind, not a button press
  connect(clear, &QPushButton::clicked, this, &ControlsDialog::ClearSelected);
  connect(reset, &QPushButton::clicked, this, &ControlsDialog::ResetToDefaults);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(message_);
  layout->addWidget(buttons);

  // Started only by Capture on a pad slot; stopped by Set, by Capture on a key slot and by
  // ResetToDefaults.
  padTimer_.setInterval(kPadPollMs);
  connect(&padTimer_, &QTimer::timeout, this, &ControlsDialog::PollPads);
  Show();
}

QString ControlsDialog::Message() const { return message_->text(); }

// Rebuilds every cell from controls_ and shows a prompt in the waiting cell. The items are new on
// each call, and setItem hands them to the table.
void ControlsDialog::Show() {
  for (int action = 0; action < kActionCount; ++action)
    for (int slot = 0; slot < kSlots; ++slot) {
      const int value = controls_.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
      QString text = SlotText(slot, value);
      if (action == action_ && slot == slot_) text = slot == kPadSlot ? tr("Press a button...") : tr("Press a key...");
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignCenter);
      // A screen reader hears which action and which column, and "none" for an empty cell.
      item->setData(Qt::AccessibleTextRole, tr("%1, %2: %3")
                                                .arg(ActionName(action), table_->horizontalHeaderItem(slot)->text(),
                                                     text.isEmpty() ? tr("none") : text));
      table_->setItem(action, slot, item);
    }
}

void ControlsDialog::Capture(int action, int slot) {
  action_ = action;
  slot_ = slot;
  if (slot == kPadSlot) {
    padPresses_();  // what went down before the click does not count
    padTimer_.start();
  } else {
    padTimer_.stop();
  }
  table_->setCurrentCell(action, slot);
  message_->setText(slot == kPadSlot ? tr("Press a pad button for %1 (Escape: keep it).").arg(ActionName(action))
                                     : tr("Press a key for %1 (Escape: keep it).").arg(ActionName(action)));
  Show();
}

// Binds the lowest-numbered button among those pressed since the last look. A mask of 0b1010 binds
// button 1, and button 3 from the same look is dropped.
void ControlsDialog::PollPads() {
  if (slot_ != kPadSlot) return;
  const std::uint32_t pressed = padPresses_();
  for (int b = 0; b < kPadButtons; ++b)
    if (pressed & (1u << b)) return Set(b);
}

// Enter or Space on a cell waits for its key, as a click does. A key while
// waiting is the binding; Escape keeps the slot as it was.
bool ControlsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != table_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // With nothing waiting, Enter or Space on a selected cell starts its capture instead of reaching
  // the table.
  if (action_ == kUnbound && IsCaptureKey(key->key()) && table_->currentRow() >= 0 && table_->currentColumn() >= 0) {
    Capture(table_->currentRow(), table_->currentColumn());
    return true;
  }
  // When nothing is waiting, or a pad slot is waiting, keys go on to the table's usual handling.
  if (action_ == kUnbound || slot_ == kPadSlot) return QDialog::eventFilter(watched, event);
  // Swallowed, so a held key's repeats or a lone modifier do not end the wait.
  if (key->isAutoRepeat() || IsModifier(key->key())) return true;
  if (key->key() == Qt::Key_Escape) {
    action_ = slot_ = kUnbound;
    message_->setText(tr("Kept as it was."));
    Show();
    return true;
  }
  const bool steers = kActionInfo[static_cast<std::size_t>(action_)].steers;
  // Steering actions are stored without modifiers, the same rule ReadSlot applies when loading.
  // Other actions keep their modifiers without the keypad flag, so a key binds alike whether or
  // not it sits on the keypad.
  const QKeyCombination combination(steers ? Qt::NoModifier : key->modifiers() & ~Qt::KeypadModifier,
                                    Qt::Key(key->key()));
  Set(combination.toCombined());
  return true;
}

// Ends the wait first, so every outcome (refused, swap declined, or bound) leaves no slot waiting.
void ControlsDialog::Set(int value) {
  const int action = action_;
  const int slot = slot_;
  action_ = slot_ = kUnbound;
  padTimer_.stop();
  const QString name = value == kUnbound ? tr("Nothing") : SlotText(slot, value);
  // Clearing never clashes, so no lookup is needed.
  const Place other = value == kUnbound ? Place{} : FindBinding(controls_, slot, value);
  Clash clash = Clash::kRefuse;
  // Another cell already has the value: the player chooses, and declining leaves controls_
  // untouched.
  if (other.action != kUnbound && (other.action != action || other.slot != slot)) {
    const QString used = tr("%1 is already used for %2.").arg(name, ActionName(other.action));
    if (!askSwap(used + QLatin1Char(' ') + tr("Swap the two?"))) {
      message_->setText(used + QLatin1Char(' ') + tr("Nothing changed."));
      return Show();
    }
    clash = Clash::kSwap;
  }
  // Bind may still refuse a reserved key, or a change that leaves Walk right or Jump without a
  // key.
  const level::Result<Controls> bound = Bind(controls_, action, slot, value, clash);
  if (!bound.ok()) {
    message_->setText(
        tr("%1 for %2 refused: %3.").arg(name, ActionName(action), QString::fromStdString(bound.reason())));
    return Show();
  }
  controls_ = bound.value();
  message_->setText(tr("%1: %2.").arg(ActionName(action), name));
  Show();
}

// Clearing goes through Set like a press, so clearing the only key for Walk right or Jump is
// refused with a message.
void ControlsDialog::ClearSelected() {
  const int action = table_->currentRow();
  const int slot = table_->currentColumn();
  if (action < 0 || slot < 0) return;
  action_ = action;
  slot_ = slot;
  Set(kUnbound);
}

// Also drops any waiting capture and stops pad polling.
void ControlsDialog::ResetToDefaults() {
  controls_ = DefaultControls();
  action_ = slot_ = kUnbound;
  padTimer_.stop();
  message_->setText(tr("The default controls."));
  Show();
}

}  // namespace game
