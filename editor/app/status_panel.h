// The window's bottom edge: the check's verdict on a line of its own, then
// the status line with the zoom beside it. Both lines wrap rather than cut
// their text, at any width the window takes.
#pragma once

#include <QLabel>

class QMainWindow;

namespace editor {

// A label that wraps its text and asks for the height the text takes at its
// width, so the status bar grows to show it whole.
class WrappingLine : public QLabel {
 public:
  explicit WrappingLine(QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The hints carry the height; a layout asking for heights at other
  // widths would let the window grow from a passing narrow width.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Height() const;
};

struct StatusPanel {
  QLabel* verdict;  // the check's verdict
  QLabel* status;   // the pointer's cell, the level, the tool and the last note
  QLabel* zoom;
};

StatusPanel BuildStatusPanel(QMainWindow* window);

}  // namespace editor
