// The level size dialog and NewLevel, which asks it for the size of a new,
// empty level.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace editor {

struct Document;

class LevelSizeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LevelSizeDialog(QWidget* owner);

  int LevelWidth() const;
  int LevelHeight() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* txtWidth;
  QLineEdit* txtHeight;
};

// Asks for a size. On OK with a size the level string can hold, the document
// becomes an empty level whose highest column and row are the entries, and
// the result is true. Otherwise nothing changes, a refused size says why, and
// the result is false.
bool NewLevel(QWidget* owner, Document& doc);

}  // namespace editor
