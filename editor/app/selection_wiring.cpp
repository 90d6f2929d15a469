// The window's side of the selection: the select tool, the clipboard, the
// outline's march and Replace Tile, wired to the gestures that do the work.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include "editor/app/editor_window.h"
#include "editor/app/replace_dialog.h"
#include "editor/app/text_exchange.h"

namespace editor {

namespace {

constexpr int kMarchMilliseconds = 120;  // per pixel the dashes move

}  // namespace

// Connects the selection menu, the select button and the auto-grass toggle to the gestures. When
// the environment supplies its own march through env.marching, no timer is made and
// ShowOutlineMarching passes StepMarch to it. Otherwise a repeating timer calls StepMarch every
// kMarchMilliseconds.
void EditorWindow::WireSelection() {
  connect(controls.selectButton, &QPushButton::clicked, this, &EditorWindow::ChooseSelectTool);
  connect(selectMenu.selectTool, &QAction::triggered, this, &EditorWindow::ChooseSelectTool);
  connect(selectMenu.selectAll, &QAction::triggered, this, [this] { gestures.SelectAll(); });
  connect(selectMenu.selectNone, &QAction::triggered, this, [this] { gestures.Escape(); });
  connect(selectMenu.copy, &QAction::triggered, this, [this] {
    // Copy and Cut reach the clipboard only when the gestures return text.
    if (const std::optional<std::string> text = gestures.Copy()) CopyToClipboard(QString::fromStdString(*text));
  });
  connect(selectMenu.cut, &QAction::triggered, this, [this] {
    if (const std::optional<std::string> text = gestures.Cut()) CopyToClipboard(QString::fromStdString(*text));
  });
  connect(selectMenu.paste, &QAction::triggered, this,
          [this] { gestures.Paste(QGuiApplication::clipboard()->text().toStdString(), PasteCell()); });
  connect(selectMenu.deleteAction, &QAction::triggered, this, [this] { gestures.Delete(); });
  connect(selectMenu.flip, &QAction::triggered, this, [this] { gestures.Flip(); });
  connect(selectMenu.replaceTile, &QAction::triggered, this, [this] {
    // The gesture in progress is ended before HasSelection is asked and the modal dialog opens.
    gestures.End();
    if (const std::optional<ReplaceChoice> choice = AskReplaceTile(this, gestures.HasSelection(), lastReplace)) {
      // The pair is remembered only when the dialog is accepted; a cancelled dialog keeps the last
      // pair for next time.
      lastReplace = *choice;
      gestures.Replace(choice->from, choice->to, choice->wholeLevel);
    }
  });
  connect(selectMenu.applyGrass, &QAction::triggered, this, [this] { gestures.ApplyGrass(); });
  connect(tools.autoGrass, &QAction::toggled, this, [this](bool on) { toolState.autoGrass = on; });
  if (env.marching) return;
  marchTimer = new QTimer(this);
  marchTimer->setInterval(kMarchMilliseconds);
  connect(marchTimer, &QTimer::timeout, this, &EditorWindow::StepMarch);
}

void EditorWindow::ChooseSelectTool() {
  toolState.selecting = true;
  toolState.filling = false;
  MarkTool();
}

void EditorWindow::StepMarch() {
  // The phase cycles from 0 to 2*kMarchDash-1. With kMarchDash at 4, it runs 0, 1, …, 7 and back
  // to 0.
  viewState.marchPhase = (viewState.marchPhase + 1) % (2 * kMarchDash);
  Draw();
}

void EditorWindow::ShowOutlineMarching(bool on) {
  if (env.marching) return env.marching(on, [this] { StepMarch(); });
  // marchTimer exists only when env.marching is unset, and that is the only case that reaches this
  // line.
  if (on)
    marchTimer->start();
  else
    marchTimer->stop();
}

Cell EditorWindow::PasteCell() const {
  // Paste lands on the cell under the pointer. When there is no pointer position, it lands on the
  // scroll position's cell, with the int casts truncating any fraction of a cell.
  if (pointerAt) return CellAt(*pointerAt);
  return {int(viewState.scrollX), int(viewState.scrollY)};
}

}  // namespace editor
