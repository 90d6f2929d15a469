// The level size dialog, which New asks for the size of a new, empty level,
// and Level Size for the new size of the open level.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace editor {


// Asks for a width and a height. OK (or Enter) with a size that a level can
// have closes it; a refused size says why in a message box and the dialog
// stays. Cancel and Escape close it with no answer.
class LevelSizeDialog : public QDialog {
  Q_OBJECT

 public:
  LevelSizeDialog(QWidget* owner, const QString& width, const QString& height);

  int WidthEntry() const;
  int HeightEntry() const;

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCells();

  QLineEdit* widthBox;
  QLineEdit* heightBox;
  QLabel* cellsText;  // what the numbers give, kept up to date as they are typed
};

// In cells wide and high.
struct LevelSize {
  int width;
  int height;
  bool operator==(const LevelSize&) const = default;
};

// What New offers first, and the size of a new level of a set.
inline constexpr LevelSize kNewLevelSize{51, 21};

// The size two boxes of the highest column and row hold, when they hold one.
std::optional<LevelSize> SizeInBoxes(const QLineEdit* widthBox, const QLineEdit* heightBox);

// The size the dialog accepted, or nothing when it was cancelled. The dialog
// shows and takes the highest column and row, one less than the cells.
std::optional<LevelSize> AskLevelSize(QWidget* owner, LevelSize shown);

}  // namespace editor
