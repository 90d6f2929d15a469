// The window's side of the minimap: View > Minimap shows it over the view,
// each redraw of the view draws it, and a click on it moves the view.
#include <QAction>
#include <QScrollBar>
#include <QSignalBlocker>

#include "editor/app/editor_window.h"
#include "editor/app/view.h"

namespace editor {

namespace {

// The cells the view shows at this cell size, whole or in part.
Area ShownCells(const ViewState& state, QSize view, int cellPixels) {
  return {int(state.scrollX), int(state.scrollY), (view.width() + cellPixels - 1) / cellPixels,
          (view.height() + cellPixels - 1) / cellPixels};
}

}  // namespace

void EditorWindow::WireMinimap() {
  minimap = new Minimap(viewPictures, controls.viewColumn);
  minimap->hide();
  controls.viewColumn->SetStrip(minimap);
  connect(tools.minimap, &QAction::toggled, this, [this](bool on) {
    minimap->setVisible(on);
    Draw();
  });
  connect(minimap, &Minimap::jump, this, [this](Cell cell) {
    const QSize view = controls.view->Image().size();
    const int pixels = CellPixelsAt(viewState.zoom);
    const Cell scroll = CentredScroll(cell, view.width() / pixels, view.height() / pixels);
    for (auto [bar, value] : {std::pair{controls.horizontalScroll, scroll.col}, std::pair{controls.verticalScroll, scroll.row}}) {
      const QSignalBlocker quiet(bar);
      bar->setValue(value);
    }
    Draw();
  });
}

void EditorWindow::ShowMinimap() {
  if (!minimap || minimap->isHidden()) return;
  const Area shown = ShownCells(viewState, controls.view->Image().size(), CellPixelsAt(viewState.zoom));
  minimap->Show(doc, shown, checkPanel ? checkPanel->Marks() : MinimapMarks{});
}

}  // namespace editor
