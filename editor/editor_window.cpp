#include "editor/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "editor/size_dialog.h"
#include "editor/text_exchange.h"
#include "editor/view.h"

namespace editor {

EditorWindow::EditorWindow(EditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      env(std::move(environment)),
      palette(pictures::LoadEditorPictures(false)),
      viewPictures(MakeViewPictures(pictures::LoadEditorPictures(true))) {
  setWindowTitle(QStringLiteral("Level Editor"));
  menu = BuildFileMenu(this);
  controls = BuildControls(this, palette);
  Wire();

  DefineTiles(doc);
  ClearSprites(doc);
  LoadStartupFile(doc, env.programFolder);
  Draw();
}

void EditorWindow::Wire() {
  connect(controls.tiles, &QButtonGroup::idClicked, this, [this](int v) { ChooseTool(false, v); });
  connect(controls.cmdSelnothing, &QPushButton::clicked, this, [this] { ChooseTool(false, kEraser); });
  connect(controls.spritePics, &QButtonGroup::idClicked, this, [this](int t) { ChooseTool(true, t); });
  connect(controls.command1, &QPushButton::clicked, this, [this] { ChooseTool(true, kEraser); });

  connect(controls.view, &LevelView::pressed, this, [this](QPointF at) {
    mouseHeld = true;
    MoveHandler(at);
  });
  connect(controls.view, &LevelView::moved, this, &EditorWindow::MoveHandler);
  connect(controls.view, &LevelView::released, this, [this] { mouseHeld = false; });
  connect(controls.hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    scrollX = float(v);
    Draw();
  });
  connect(controls.vScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    scrollY = float(v);
    Draw();
  });

  connect(menu.fmNew, &QAction::triggered, this, &EditorWindow::RunNewLevel);
  connect(menu.fmSaveAs, &QAction::triggered, this, [this] {
    fileState.currentPath.clear();
    SaveFile(this, doc, fileState, env);
    Draw();
  });
  connect(menu.fmSave, &QAction::triggered, this, [this] {
    SaveFile(this, doc, fileState, env);
    Draw();
  });
  connect(menu.fmOpen, &QAction::triggered, this, [this] {
    Open(this, doc, fileState);
    Draw();
  });

  connect(controls.txtMap, &QPlainTextEdit::textChanged, this, [this] { CleanTextBox(controls.txtMap); });
  connect(controls.cmdImport, &QPushButton::clicked, this, [this] {
    Import(this, doc, controls.txtMap->toPlainText());
    Draw();
  });
  connect(controls.cmdCopyToClipboard, &QPushButton::clicked, this,
          [this] { CopyToClipboard(controls.txtMap->toPlainText()); });
  connect(controls.cmdExport, &QPushButton::clicked, this, [this] { ExportString(this, doc, controls.txtMap); });
  connect(controls.cmdResize, &QPushButton::clicked, this, &EditorWindow::RunNewLevel);
}

void EditorWindow::Draw() {
  editor::Draw(controls.view->image(), doc, viewPictures, scrollX, scrollY);
  controls.lblCamera->setText(CameraText(scrollX, scrollY));
  controls.view->update();
}

void EditorWindow::MoveHandler(QPointF position) {
  if (!mouseHeld) return;
  const int col = CellFromPixel(position.x(), scrollX);
  const int row = CellFromPixel(position.y(), scrollY);
  if (ApplyTool(doc, toolState, col, row)) Draw();
}

void EditorWindow::ChooseTool(bool placingSprites, int selection) {
  toolState = ToolState{placingSprites, static_cast<std::int16_t>(selection)};
}

void EditorWindow::RunNewLevel() {
  NewLevel(this, doc);
  Draw();  // also after a refusal: the emptied sprite list shows at once
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  SaveFile(this, doc, fileState, env);
  event->accept();
}

}  // namespace editor
