// Game > Controls...: each action with two keys and a pad button, each set by
// clicking it and pressing the key or button. A key already used elsewhere
// is named, and swapped or refused as the player answers; a change that
// leaves no key to walk right or jump is refused with a message.
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "game/app/controls.h"

class QLabel;
class QTableWidget;

namespace game {

class ControlsDialog : public QDialog {
  Q_OBJECT

 public:
  // padPresses: the pad buttons that went down since it was last asked.
  ControlsDialog(QWidget* owner, const Controls& current, std::function<std::uint32_t()> padPresses);

  const Controls& controls() const { return controls_; }
  // Waits for the press that sets the slot.
  void Capture(int action, int slot);
  // Asks whether to swap with the action that already uses the key; a box
  // unless replaced.
  std::function<bool(const QString& question)> askSwap;
  // One look at the pads while a pad slot waits for its button.
  void PollPads();
  void ResetToDefaults();
  void ClearSelected();
  QString Message() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Set(int value);
  void Show();

  Controls controls_;
  std::function<std::uint32_t()> padPresses_;
  QTableWidget* table_;
  QLabel* message_;
  QTimer padTimer_;
  int action_ = kUnbound;  // the slot waiting for a press; kUnbound: none
  int slot_ = kUnbound;
};

}  // namespace game
