// Painting without a mouse: while the level view has the focus, Shift and
// the arrows move a cell cursor, framed in the view, and Space uses the tool
// in hand on its cell as a click there would. The view scrolls to keep the
// cursor in sight; a click of the mouse in the view puts the cursor away.
#include <QAction>
#include <QScrollBar>

#include <algorithm>

#include "editor/app/editor_window.h"
#include "editor/app/view.h"

namespace editor {

namespace {

// The scroll that keeps `cell` in a view of `shown` whole cells from `scroll`.
int ScrollShowing(int scroll, int cell, int shown) {
  if (cell < scroll) return cell;
  if (cell >= scroll + shown) return cell - std::max(shown, 1) + 1;
  return scroll;
}

}  // namespace

void EditorWindow::WireKeyCursor() {
  const auto viewKey = [this](QKeySequence key, auto run) {
    auto* action = new QAction(controls.view);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    controls.view->addAction(action);
    connect(action, &QAction::triggered, this, run);
  };
  const std::pair<Qt::Key, Cell> moves[] = {
      {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
  for (const auto& [key, step] : moves)
    viewKey(QKeySequence(Qt::SHIFT | key), [this, step] { MoveKeyCursor(step); });
  viewKey(QKeySequence(Qt::Key_Space), [this] {
    if (!doc.HasGrid()) return;
    if (!viewState.cursor) return MoveKeyCursor({0, 0});
    gestures.Press(*viewState.cursor, Qt::LeftButton, {});
    gestures.Release(*viewState.cursor, Qt::LeftButton);
  });
  connect(controls.view, &LevelView::pressed, this, [this] {
    if (!viewState.cursor) return;
    viewState.cursor.reset();
    Draw();
  });
}

void EditorWindow::MoveKeyCursor(Cell step) {
  if (!doc.HasGrid()) return;
  // It starts at the view's top-left cell.
  const Cell from = viewState.cursor.value_or(Cell{int(viewState.scrollX), int(viewState.scrollY)});
  const Cell to{std::clamp(from.col + step.col, 0, int(doc.mapMaxCol)), std::clamp(from.row + step.row, 0, int(doc.mapMaxRow))};
  viewState.cursor = to;
  const int cell = CellPixelsAt(viewState.zoom);
  const QSize shown = controls.view->Image().size() / cell;
  controls.horizontalScroll->setValue(ScrollShowing(controls.horizontalScroll->value(), to.col, shown.width()));
  controls.verticalScroll->setValue(ScrollShowing(controls.verticalScroll->value(), to.row, shown.height()));
  Draw();
}

}  // namespace editor
