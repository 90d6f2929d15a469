// The window's side of the piece library: View > Pieces shows the panel,
// Edit > Add Selection to Pieces (also in the selection's own menu) asks
// for a name, and a piece double-clicked or dragged into the view floats
// as a paste does; a drop places it.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "editor/app/editor_window.h"
#include "editor/app/view.h"
#include "editor/document/piece_text.h"

namespace editor {

void EditorWindow::WirePieces() {
  const QString folder = env.piecesFolder.isEmpty() ? QDir(env.dataFolder).filePath(QStringLiteral("Pieces"))
                                                    : env.piecesFolder;
  piecesPanel = new PiecesPanel(this, folder, viewPictures);
  addDockWidget(Qt::RightDockWidgetArea, piecesPanel);
  piecesPanel->hide();
  QAction* shown = piecesPanel->toggleViewAction();
  shown->setText(tr("Pi&eces"));
  shown->setObjectName(QStringLiteral("piecesAction"));
  menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"))->addAction(shown);
  connect(selectMenu.addToPieces, &QAction::triggered, this, &EditorWindow::AddSelectionToPieces);
  connect(piecesPanel, &PiecesPanel::failed, this, &EditorWindow::ShowFailure);
  connect(piecesPanel, &PiecesPanel::floatPiece, this,
          [this](const QString& text) { gestures.Paste(text.toStdString(), PasteCell()); });
  connect(controls.view, &LevelView::pieceEntered, this,
          [this](QPointF position, const QString& text) { gestures.Paste(text.toStdString(), CellAt(position)); });
  connect(controls.view, &LevelView::pieceMoved, this, [this](QPointF position) { gestures.Move(CellAt(position)); });
  connect(controls.view, &LevelView::pieceDropped, this, [this](QPointF position) {
    gestures.Move(CellAt(position));
    gestures.Press(CellAt(position), Qt::LeftButton, {});  // places the floating piece
  });
  connect(controls.view, &LevelView::pieceLeft, this, [this] {
    if (viewState.floating) gestures.Escape();
  });
}

void EditorWindow::AddSelectionToPieces() {
  gestures.End();
  const Piece piece = CopyArea(doc, viewState.selection);
  if (piece.width <= 0 || piece.height <= 0) return gestures.Tell(tr("Nothing is selected"));
  piecesPanel->show();
  piecesPanel->Add(piece);
}

void EditorWindow::ShowSelectionMenu(QPointF position) {
  auto* own = new QMenu(this);
  own->setObjectName(QStringLiteral("selectionMenu"));
  own->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : {selectMenu.cut, selectMenu.copy, selectMenu.deleteAction, selectMenu.flip})
    own->addAction(action);
  own->addSeparator();
  own->addAction(selectMenu.addToPieces);
  own->popup(controls.view->mapToGlobal(position.toPoint()));
}

}  // namespace editor
