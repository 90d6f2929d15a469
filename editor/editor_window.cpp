#include "editor/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "editor/size_dialog.h"
#include "editor/text_exchange.h"
#include "editor/view.h"

namespace editor {

namespace {

const char* ToolStepName(const ToolState& tool) {
  if (tool.placingSprites) return tool.selection == kEraser ? "Erase Sprites" : "Place Sprites";
  return tool.selection == kEraser ? "Erase Tiles" : "Paint";
}

enum class CloseAnswer { SaveAs, Discard, Cancel };

// Asked when closing finds a level that cannot be written where it belongs.
CloseAnswer AskBeforeClosing(QWidget* owner, const QString& fileName) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Close Level"),
                  fileName.isEmpty() ? QStringLiteral("This level has not been saved to a file.")
                                     : QStringLiteral("This level could not be written to %1.").arg(fileName),
                  QMessageBox::NoButton, owner);
  box.setInformativeText(fileName.isEmpty() ? QStringLiteral("Save it to a file before closing?")
                                            : QStringLiteral("Save it under another name before closing?"));
  QPushButton* saveAs = box.addButton(QStringLiteral("Save &As..."), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Close &Without Saving"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == saveAs) return CloseAnswer::SaveAs;
  return box.clickedButton() == discard ? CloseAnswer::Discard : CloseAnswer::Cancel;
}

}  // namespace

EditorWindow::EditorWindow(EditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      env(std::move(environment)),
      palette(pictures::LoadEditorPictures(false)),
      viewPictures(MakeViewPictures(pictures::LoadEditorPictures(true))) {
  menu = BuildFileMenu(this);
  editMenu = BuildEditMenu(this);
  controls = BuildControls(this, palette);
  Wire();

  DefineTiles(doc);
  ClearSprites(doc);
  LoadStartupFile(doc, env.dataFolder);
  Draw();
  ShowState();
}

void EditorWindow::Wire() {
  connect(controls.tiles, &QButtonGroup::idClicked, this, [this](int v) { ChooseTool(false, v); });
  connect(controls.cmdSelnothing, &QPushButton::clicked, this, [this] { ChooseTool(false, kEraser); });
  connect(controls.spritePics, &QButtonGroup::idClicked, this, [this](int t) { ChooseTool(true, t); });
  connect(controls.command1, &QPushButton::clicked, this, [this] { ChooseTool(true, kEraser); });

  connect(controls.view, &LevelView::pressed, this, &EditorWindow::StartDrag);
  connect(controls.view, &LevelView::moved, this, &EditorWindow::MoveHandler);
  connect(controls.view, &LevelView::released, this, &EditorWindow::FinishDrag);
  connect(controls.hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    scrollX = float(v);
    Draw();
  });
  connect(controls.vScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    scrollY = float(v);
    Draw();
  });

  connect(menu.fmNew, &QAction::triggered, this, &EditorWindow::RunNewLevel);
  connect(menu.fmSaveAs, &QAction::triggered, this, [this] { Save(true); });
  connect(menu.fmSave, &QAction::triggered, this, [this] { Save(false); });
  connect(menu.fmOpen, &QAction::triggered, this, &EditorWindow::RunOpen);
  connect(menu.fmQuit, &QAction::triggered, this, &QWidget::close);
  connect(editMenu.emUndo, &QAction::triggered, this, [this] { UndoOrRedo(true); });
  connect(editMenu.emRedo, &QAction::triggered, this, [this] { UndoOrRedo(false); });

  KeepTextBoxFlowing(controls.txtMap);
  LeaveUndoToTheWindow(controls.txtMap);
  connect(controls.cmdImport, &QPushButton::clicked, this,
          [this] { RunStep("Import String", [this] { Import(this, doc, BoxLevelString(controls.txtMap)); }); });
  connect(controls.cmdCopyToClipboard, &QPushButton::clicked, this,
          [this] { CopyToClipboard(BoxLevelString(controls.txtMap)); });
  connect(controls.cmdExport, &QPushButton::clicked, this, [this] { ExportString(this, doc, controls.txtMap); });
  connect(controls.cmdResize, &QPushButton::clicked, this, &EditorWindow::RunNewLevel);
}

void EditorWindow::Draw() {
  editor::Draw(controls.view->image(), doc, viewPictures, scrollX, scrollY);
  controls.lblCamera->setText(CameraText(scrollX, scrollY));
  controls.view->update();
}

QString EditorWindow::FileName() const { return QString::fromStdString(history.fileName); }

// The title names the file and marks a document that differs from it; the
// Edit menu names the steps it would take back.
void EditorWindow::ShowState() {
  const QString name = FileName().isEmpty() ? QStringLiteral("Untitled") : QFileInfo(FileName()).fileName();
  setWindowTitle(name + QStringLiteral("[*] - Level Editor"));
  setWindowModified(IsModified(history));
  const auto caption = [](const char* verb, std::string_view step) {
    const QString stepName = QString::fromUtf8(step.data(), qsizetype(step.size()));
    return step.empty() ? QString::fromLatin1(verb) : QStringLiteral("%1 %2").arg(QLatin1String(verb), stepName);
  };
  editMenu.emUndo->setText(caption("&Undo", UndoName(history)));
  editMenu.emUndo->setEnabled(!UndoName(history).empty());
  editMenu.emRedo->setText(caption("&Redo", RedoName(history)));
  editMenu.emRedo->setEnabled(!RedoName(history).empty());
}

void EditorWindow::RunStep(const char* name, const std::function<void()>& change) {
  FinishDrag();
  BeginStep(history, doc, name);
  change();
  EndStep(history, doc);
  Draw();
  ShowState();
}

// One drag, from press to release, is one step whatever it touches.
void EditorWindow::StartDrag(QPointF position) {
  if (mouseHeld) return;
  mouseHeld = true;
  BeginStep(history, doc, ToolStepName(toolState));
  MoveHandler(position);
}

void EditorWindow::MoveHandler(QPointF position) {
  if (!mouseHeld) return;
  const int col = CellFromPixel(position.x(), scrollX);
  const int row = CellFromPixel(position.y(), scrollY);
  if (ApplyTool(doc, toolState, col, row)) Draw();
}

void EditorWindow::FinishDrag() {
  if (!mouseHeld) return;
  mouseHeld = false;
  EndStep(history, doc);
  ShowState();
}

void EditorWindow::UndoOrRedo(bool undo) {
  FinishDrag();  // the rest of the drag must not paint into a state it did not start from
  if (undo ? Undo(history, doc) : Redo(history, doc)) Draw();
  ShowState();
}

void EditorWindow::ChooseTool(bool placingSprites, int selection) {
  toolState = ToolState{placingSprites, static_cast<std::int16_t>(selection)};
}

void EditorWindow::RunNewLevel() {
  RunStep("New Level", [this] {
    if (NewLevel(this, doc)) history.fileName.clear();
  });
}

void EditorWindow::RunOpen() {
  bool opened = false;
  RunStep("Open", [this, &opened] {
    const QString path = Open(this, doc);
    if (path.isEmpty()) return;
    history.fileName = path.toStdString();
    opened = true;
  });
  if (!opened) return;
  MarkClean(history);
  ShowState();
}

bool EditorWindow::Save(bool askForName) {
  FinishDrag();
  const Saved saved = SaveFile(this, doc, askForName ? QString() : FileName(), fileState, env);
  if (!saved.path.isEmpty()) history.fileName = saved.path.toStdString();
  if (saved.written) MarkClean(history);
  ShowState();
  return saved.written;
}

// A level with a file name is written on closing. One that cannot be written
// keeps the window open until the user chooses; an editor with nothing that
// differs from what it started with closes at once.
bool EditorWindow::MayClose() {
  FinishDrag();
  if (FileName().isEmpty() && !IsModified(history)) return true;
  if (!FileName().isEmpty() && Save(false)) return true;
  for (;;) {
    switch (AskBeforeClosing(this, FileName())) {
      case CloseAnswer::SaveAs:
        if (Save(true)) return true;
        break;
      case CloseAnswer::Discard:
        return true;
      case CloseAnswer::Cancel:
        return false;
    }
  }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (MayClose())
    event->accept();
  else
    event->ignore();
}

}  // namespace editor
