/*
 * Runs the level editor's main window. The constructor builds the menus, controls, status panel,
 * check panel and set panel, wires their signals, loads the start level and starts the periodic
 * recovery copy. Pointer and wheel events from the view become cells through CellAt and go to
 * gestures, which edits doc and history and calls back to redraw, to show state and to change
 * tools. Draw sets the scroll bars' ranges from the level and zoom before rendering the view, so
 * every change that can move the view ends in it. ShowState and MarkTool keep the title, the Edit
 * menu and the tool buttons matching history and toolState.
 */
#include "editor/app/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

#include "appkit/language.h"
#include "appkit/level_problem.h"
#include "editor/app/status_text.h"
#include "editor/document/view_geometry.h"
#include "editor/app/level_guard.h"
#include "editor/app/play_link.h"
#include "editor/app/play_test.h"
#include "editor/app/repair_apply.h"
#include "editor/app/revert_dialog.h"
#include "editor/app/set_panel.h"
#include "editor/app/status_panel.h"
#include "editor/app/size_dialog.h"
#include "editor/app/text_exchange.h"
#include "editor/app/view.h"
#include "editor/app/window_settings.h"

// The texts name their context in full: lupdate reads this folder without its
// include paths, so it cannot see that the window's class is in a namespace.
namespace editor {

namespace {

// Two notches move the bar 6 cells.
constexpr int kWheelCells = 3;  // cells scrolled per wheel notch
constexpr int kNoteMillis = 10'000;         // how long a note stays in the status bar

// The message shared by Export and Copy Play Link when the document cannot be written as a string.
QString NotWritable(const std::string& reason) {
  return EditorWindow::tr("This level cannot be written as a level string: %1").arg(QString::fromStdString(reason));
}

}  // namespace

// GestureHost is handed doc, history, toolState and viewState together with callbacks for
// redrawing, showing state, switching tools and starting or stopping the marching outlines.
EditorWindow::EditorWindow(EditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent),
      env(std::move(environment)),
      palette(EditorArt()),
      viewPictures(MakeViewPictures(palette)),
      recent(env.settingsFile),
      recovery(env.dataFolder),
      gestures(GestureHost{doc, history, toolState, viewState, [this] { Draw(); }, [this] { ShowState(); },
                           [this](std::optional<ToolState> picked) {
                             // A tool picked by a gesture is applied through ChooseTool, and any
                             // active flood fill is switched off afterwards.
                             if (picked) ChooseTool(picked->placingSprites, picked->selection);
                             if (toolState.filling) ToggleFill(false);
                           },
                           [this](bool on) { ShowOutlineMarching(on); }}) {
  setAcceptDrops(true);
  menu = BuildFileMenu(this);
  editMenu = BuildEditMenu(this);
  tools = BuildToolMenus(this);
  selectMenu = BuildSelectMenu(this);
  controls = BuildControls(this, palette);
  const StatusPanel bottom = BuildStatusPanel(this);
  statusText = bottom.status;
  zoomText = bottom.zoom;
  // The check panel's play callback starts a play test with the options the panel passes and
  // reports any failure under Play.
  checkPanel = new CheckPanel(this, bottom.verdict, doc, env, [this](const QStringList& options) {
    ShowIfFailed(tr("Play"), PlayTest(doc, FileName(), env.programFolder, playFolder, env.launch, options));
  });
  connect(checkPanel, &CheckPanel::redraw, this, &EditorWindow::Draw);
  connect(checkPanel, &CheckPanel::applyRepair, this, [this](const game::Repair& repair) {
    // The repair runs through gestures.RunStep under the step name "Apply Repair", marked for
    // translation in the EditStep context.
    gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Apply Repair"), [&] { ApplyRepair(doc, repair); });
  });
  setPanel = new SetPanel(this, env, {[this](const QString& path) { return OpenPath(path); },
                                      [this](const auto& renames) { FollowRenames(renames); },
                                      [this](const QString& title, const QString& text) { ShowFailure(title, text); }});
  // The language menu goes at the end of the View menu, found by its object name; its note stays
  // in the status bar for kNoteMillis.
  QMenu* viewMenu = menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
  viewMenu->addSeparator();
  appkit::AddLanguageMenu(viewMenu, EditorSettings(env.settingsFile).fileName(),
                          [this](const QString& note) { statusBar()->showMessage(note, kNoteMillis); });
  Wire();
  WireTools();
  WireSelection();
  WireMinimap();
  WirePieces();
  WireKeyCursor();
  RestoreWindowSettings();

  // Sprites are cleared before either the level named at start or the default startup file is
  // loaded.
  ClearSprites(doc);
  if (env.openAtStart.isEmpty())
    LoadStartupFile(doc, env.dataFolder);
  else
    OpenAtStart(env.openAtStart);
  MarkTool();
  Draw();
  ShowState();
  // The environment can supply its own interval hook; otherwise a timer owned by the window keeps
  // a recovery copy every kRecoveryInterval seconds.
  if (env.everyRecoveryInterval) {
    env.everyRecoveryInterval([this] { KeepRecovery(); });
  } else {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &EditorWindow::KeepRecovery);
    timer->start(kRecoveryInterval * 1000);
  }
  // Recoveries are offered only once the start level has been drawn and its state shown.
  OfferRecoveries();
}

void EditorWindow::Wire() {
  // Palette clicks choose a tile or a sprite; the erase buttons choose the eraser for the matching
  // layer.
  connect(controls.tiles, &QButtonGroup::idClicked, this, [this](int v) { ChooseTool(false, v); });
  connect(controls.eraseTilesButton, &QPushButton::clicked, this, [this] { ChooseTool(false, kEraser); });
  connect(controls.spritePics, &QButtonGroup::idClicked, this, [this](int t) { ChooseTool(true, t); });
  connect(controls.eraseSpritesButton, &QPushButton::clicked, this, [this] { ChooseTool(true, kEraser); });

  connect(controls.view, &LevelView::pressed, this, &EditorWindow::PressHandler);
  connect(controls.view, &LevelView::moved, this, &EditorWindow::MoveHandler);
  connect(controls.view, &LevelView::released, this,
          [this](QPointF position, Qt::MouseButton button) { gestures.Release(CellAt(position), button); });
  connect(controls.view, &LevelView::wheeled, this, &EditorWindow::WheelHandler);
  connect(controls.view, &LevelView::resized, this, &EditorWindow::Draw);
  // Leaving the view forgets the pointer, so the status no longer names a cell and the check panel
  // stops pointing at one.
  connect(controls.view, &LevelView::left, this, [this] {
    pointerAt.reset();
    checkPanel->PointAt(std::nullopt, controls.view, {});
    ShowStatus();
  });
  connect(controls.horizontalScroll, &QScrollBar::valueChanged, this, [this](int v) {
    // Scrolling with the bar ends any zoom anchor, so the next zoom takes the cell under the
    // pointer afresh.
    zoomAnchor.reset();
    viewState.scrollX = float(v);
    Draw();
  });
  connect(controls.verticalScroll, &QScrollBar::valueChanged, this, [this](int v) {
    zoomAnchor.reset();
    viewState.scrollY = float(v);
    Draw();
  });

  connect(menu.newAction, &QAction::triggered, this, &EditorWindow::RunNewLevel);
  connect(menu.saveAsAction, &QAction::triggered, this, [this] { Save(true); });
  connect(menu.saveAction, &QAction::triggered, this, [this] { Save(false); });
  connect(menu.revertAction, &QAction::triggered, this, &EditorWindow::RevertToBackup);
  connect(menu.openAction, &QAction::triggered, this, [this] {
    // Any drag in progress is ended before the chooser opens; a cancelled chooser returns an empty
    // path, and nothing opens.
    gestures.End();
    if (const QString path = AskOpenPath(this, LevelFolder(), env.dataFolder); !path.isEmpty()) OpenPath(path);
  });
  connect(menu.recent, &QMenu::aboutToShow, this, &EditorWindow::FillRecentMenu);
  connect(menu.quitAction, &QAction::triggered, this, &QWidget::close);
  connect(editMenu.undoAction, &QAction::triggered, this, [this] { UndoOrRedo(true); });
  connect(editMenu.redoAction, &QAction::triggered, this, [this] { UndoOrRedo(false); });

  KeepTextBoxFlowing(controls.levelText);
  LeaveUndoToTheWindow(controls.levelText);
  connect(controls.importButton, &QPushButton::clicked, this,
          &EditorWindow::ImportString);
  connect(controls.copyButton, &QPushButton::clicked, this,
          [this] { CopyToClipboard(BoxLevelString(controls.levelText)); });
  connect(controls.exportButton, &QPushButton::clicked, this, [this] {
    // Export writes the document, not the text box; a level that cannot be written shows why and
    // leaves the box as it was.
    const level::Result<std::string> written = MakeString(doc);
    if (!written.ok()) return ShowFailure(tr("Level not exported"), NotWritable(written.reason()));
    ShowLevelString(controls.levelText, QString::fromStdString(written.value()));
  });
  connect(controls.newLevelButton, &QPushButton::clicked, this, &EditorWindow::RunNewLevel);
}

void EditorWindow::WireTools() {
  connect(tools.levelSize, &QAction::triggered, this, &EditorWindow::RunLevelSize);
  connect(tools.floodFill, &QAction::triggered, this, &EditorWindow::ToggleFill);
  for (int v = 0; v < int(tools.tileKeys.size()); ++v)
    connect(tools.tileKeys[std::size_t(v)], &QAction::triggered, this, [this, v] { ChooseTool(false, v); });
  // The eraser key keeps the current layer, tiles or sprites.
  connect(tools.eraser, &QAction::triggered, this, [this] { ChooseTool(toolState.placingSprites, kEraser); });
  for (QAction* key : tools.spriteKeys)
    connect(key, &QAction::triggered, this, [this, key] { ChooseTool(true, key->data().toInt()); });
  // The keys zoom about the pointer when it is over the view, else its centre.
  const auto zoom = [this](int to) { ZoomTo(pointerAt.value_or(controls.view->Image().rect().center()), to); };
  connect(tools.zoomIn, &QAction::triggered, this, [this, zoom] { zoom(StepZoom(viewState.zoom, 1)); });
  connect(tools.zoomOut, &QAction::triggered, this, [this, zoom] { zoom(StepZoom(viewState.zoom, -1)); });
  // Fit Level picks the zoom from the level's row count and the view's height.
  connect(tools.fitLevel, &QAction::triggered, this,
          [this, zoom] { zoom(FitZoom(doc.mapMaxRow + 1, controls.view->Image().height())); });
  for (const ScrollKey& key : tools.scrollKeys)
    connect(key.action, &QAction::triggered, this, [this, key] {
      // The arrows nudge a floating piece, when there is one, a cell.
      if (key.nudge != 0 && gestures.Nudge(key.vertical ? Cell{0, key.nudge} : Cell{key.nudge, 0})) return;
      (key.vertical ? controls.verticalScroll : controls.horizontalScroll)->triggerAction(key.step);
    });
  // Grid and Show Passable each write their own ViewState flag, then redraw.
  for (auto [action, shown] : {std::pair{tools.grid, &viewState.grid}, std::pair{tools.passable, &viewState.passable}})
    connect(action, &QAction::toggled, this, [this, shown](bool on) {
      *shown = on;
      Draw();
    });
  connect(tools.play, &QAction::triggered, this,
          [this] { ShowIfFailed(tr("Play"), PlayTest(doc, FileName(), env.programFolder, playFolder, env.launch)); });
  connect(tools.copyPlayLink, &QAction::triggered, this, &EditorWindow::CopyPlayLink);
}

// The page's address is asked for once and kept in the settings. A level
// the check has not proved gets a link without proof, when asked for.
void EditorWindow::CopyPlayLink() {
  const level::Result<std::string> written = MakeString(doc);
  if (!written.ok()) return ShowFailure(tr("Copy Play Link"), NotWritable(written.reason()));
  appkit::SettingsFile settings = EditorSettings(env.settingsFile);
  QString page = KeptPlayPage(settings);
  // With no kept address the user is asked once, with kLocalPlayPage offered; a cancelled or blank
  // answer stops here and saves nothing.
  if (page.isEmpty()) {
    bool given = false;
    page = QInputDialog::getText(this, tr("Copy Play Link"), tr("The address of Brindlemark's web page (asked once):"),
                                 QLineEdit::Normal, QString::fromLatin1(kLocalPlayPage), &given)
               .trimmed();
    if (!given || page.isEmpty()) return;
    KeepPlayPage(settings, page);
  }
  // The check panel's current check decides whether the link can carry proof.
  const LinkOffer offer = OfferPlayLink(page, written.value(), checkPanel->check());
  if (!offer.link.ok())
    return ShowFailure(tr("Copy Play Link"),
                       tr("The link cannot be made: %1.").arg(QString::fromStdString(offer.link.reason())));
  // The question defaults to No, so pressing Enter copies nothing.
  if (!offer.proved &&
      QMessageBox::question(this, tr("Copy Play Link"),
                            tr("This level is not proved finishable. %1\n\nCopy a link without proof?").arg(offer.notProved),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  CopyToClipboard(QString::fromStdString(offer.link.value()));
  // With proof, the note gives the par time to a tenth of a second.
  gestures.Tell(offer.proved ? tr("Play link copied with its proof: par %1 s").arg(offer.parSeconds, 0, 'f', 1)
                             : tr("Play link copied without proof"));
}

void EditorWindow::Draw() {
  // The scroll bars span the level at this zoom; a shorter range pulls the
  // scroll position back inside.
  const int cell = CellPixelsAt(viewState.zoom);
  const QSize view = controls.view->Image().size();
  for (auto [bar, cells, pixels] : {std::tuple{controls.horizontalScroll, doc.mapMaxCol + 1, view.width()},
                                    std::tuple{controls.verticalScroll, doc.mapMaxRow + 1, view.height()}}) {
    // Signals stay blocked while the range changes, because a clamped value would otherwise reach
    // the valueChanged handlers, reset zoomAnchor and redraw from inside Draw.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, doc.HasGrid() ? MaxScroll(cells, pixels, cell) : 0);
    // The page step is the number of whole cells in view: 848 pixels at 20-pixel cells give 42.
    bar->setPageStep(pixels / cell);
  }
  // The values are read back because setRange may have clamped them.
  viewState.scrollX = float(controls.horizontalScroll->value());
  viewState.scrollY = float(controls.verticalScroll->value());
  editor::Draw(controls.view->Image(), doc, viewPictures, drawCache, viewState);
  // The check is there for calls made before the check panel exists.
  if (checkPanel) checkPanel->DrawOver(controls.view->Image(), viewState);
  ShowMinimap();
  controls.cameraText->setText(CameraText(viewState.scrollX, viewState.scrollY));
  controls.view->update();
  ShowStatus();
}

void EditorWindow::ShowStatus() {
  // The cell under a still pointer changes with the scroll and the zoom.
  const std::optional<Cell> pointer = pointerAt ? std::optional(CellAt(*pointerAt)) : std::nullopt;
  statusText->setText(StatusText(doc, toolState, pointer) + gestures.StatusNote());
  zoomText->setText(QStringLiteral("%1%").arg(viewState.zoom));
}

QString EditorWindow::FileName() const { return QString::fromStdString(history.fileName); }

// The choosers start in the folder of the level being edited, else in the
// one last used.
QString EditorWindow::LevelFolder() const {
  return FileName().isEmpty() ? fileState.folder : QFileInfo(FileName()).absolutePath();
}

// The title names the file and marks a document that differs from it; the
// Edit menu names the steps it would take back.
void EditorWindow::ShowState() {
  const QString name = FileName().isEmpty() ? tr("Untitled") : QFileInfo(FileName()).fileName();
  // [*] marks where Qt shows the modified sign that setWindowModified turns on.
  setWindowTitle(tr("%1[*] - Level Editor").arg(name));
  setWindowModified(IsModified(history));
  const std::string_view undo = UndoName(history);
  const std::string_view redo = RedoName(history);
  // Undo and Redo name the step they would undo or repeat, and are disabled when there is none.
  editMenu.undoAction->setText(undo.empty() ? tr("&Undo") : tr("&Undo %1").arg(StepName(undo)));
  editMenu.undoAction->setEnabled(!undo.empty());
  editMenu.redoAction->setText(redo.empty() ? tr("&Redo") : tr("&Redo %1").arg(StepName(redo)));
  editMenu.redoAction->setEnabled(!redo.empty());
}

void EditorWindow::MarkTool() {
  // At most one group lights up: the tile buttons, the sprite buttons or the select button, with
  // the eraser checked for its own layer only.
  const bool tiles = !toolState.selecting && !toolState.placingSprites;
  const bool sprites = !toolState.selecting && toolState.placingSprites;
  for (QAbstractButton* b : controls.tiles->buttons()) b->setChecked(tiles && toolState.selection == controls.tiles->id(b));
  for (QAbstractButton* b : controls.spritePics->buttons())
    b->setChecked(sprites && toolState.selection == controls.spritePics->id(b));
  controls.eraseTilesButton->setChecked(tiles && toolState.selection == kEraser);
  controls.eraseSpritesButton->setChecked(sprites && toolState.selection == kEraser);
  controls.selectButton->setChecked(toolState.selecting);
  tools.floodFill->setChecked(toolState.filling);
  tools.autoGrass->setChecked(toolState.autoGrass);
  ShowStatus();
}

Cell EditorWindow::CellAt(QPointF position) const {
  const int cell = CellPixelsAt(viewState.zoom);
  return Cell{CellFromPixel(position.x(), viewState.scrollX, cell),
              CellFromPixel(position.y(), viewState.scrollY, cell)};
}

void EditorWindow::PressHandler(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const Cell cell = CellAt(position);
  // A right click inside the selection while selecting opens the selection's menu instead of
  // starting a gesture.
  if (button == Qt::RightButton && toolState.selecting && viewState.selection.Holds(cell.col, cell.row))
    return ShowSelectionMenu(position);
  gestures.Press(cell, button, modifiers);
}

void EditorWindow::MoveHandler(QPointF position) {
  pointerAt = position;
  const Cell cell = CellAt(position);
  // The check panel is pointed only at cells inside the level; elsewhere it gets nothing.
  checkPanel->PointAt(WholeLevel(doc).Holds(cell.col, cell.row) ? std::optional(cell) : std::nullopt, controls.view,
                      controls.view->mapToGlobal(position.toPoint()));
  // Moving the pointer ends the zoom anchor, so the next zoom anchors at the new spot.
  if (zoomAnchor && zoomAnchor->first != position) zoomAnchor.reset();
  // The status is refreshed here only when gestures.Move returns false.
  if (!gestures.Move(cell)) ShowStatus();
}

void EditorWindow::WheelHandler(QPointF position, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  // Vertical wheel movement wins; a purely horizontal one is used otherwise.
  const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  if (delta == 0) return;
  if (modifiers & Qt::ControlModifier) return ZoomTo(position, StepZoom(viewState.zoom, delta > 0 ? 1 : -1));
  // 120 is one notch, so a delta of 240 gives 2 notches and moves the bar 6 cells back; smaller
  // deltas from fine-grained wheels still count as one notch in their direction.
  const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
  // Shift, or a wheel that moves only sideways, scrolls horizontally.
  QScrollBar* bar = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0 ? controls.horizontalScroll : controls.verticalScroll;
  bar->setValue(bar->value() - notches * kWheelCells);
}

void EditorWindow::ZoomTo(QPointF pointer, int zoom) {
  if (zoom == viewState.zoom) return;
  // Steps in a row from a still pointer keep its first cell, even when a
  // step between was held at the level's edge.
  if (!zoomAnchor || zoomAnchor->first != pointer) zoomAnchor = std::pair{pointer, CellAt(pointer)};
  // Three Ctrl+wheel steps without moving the pointer all zoom about the same cell, even when one
  // step was clamped at the level's edge.
  const Cell cell = zoomAnchor->second;
  const int pixels = CellPixelsAt(zoom);
  const QSize view = controls.view->Image().size();
  viewState.zoom = zoom;
  // ScrollKeepingCell picks the scroll that puts the anchor cell back under the pointer at the new
  // cell size, limited by MaxScroll.
  const int scrollX =
      ScrollKeepingCell(cell.col, pointer.x(), pixels, MaxScroll(doc.mapMaxCol + 1, view.width(), pixels));
  const int scrollY =
      ScrollKeepingCell(cell.row, pointer.y(), pixels, MaxScroll(doc.mapMaxRow + 1, view.height(), pixels));
  Draw();  // the ranges at the new zoom first
  for (auto [bar, value] : {std::pair{controls.horizontalScroll, scrollX}, std::pair{controls.verticalScroll, scrollY}}) {
    // Blocking keeps the valueChanged handlers from clearing the anchor, which would end the run
    // of zoom steps.
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
  }
  // The second Draw renders with the new scroll values.
  Draw();
}

void EditorWindow::UndoOrRedo(bool undo) {
  gestures.End();  // the rest of the drag must not paint into a state it did not start from
  // Draw runs only when Undo or Redo reports a change; ShowState runs either way, so the menu
  // matches the history.
  if (undo ? Undo(history, doc) : Redo(history, doc)) Draw();
  ShowState();
}

void EditorWindow::ChooseTool(bool placingSprites, int selection) {
  // The last tile chosen is kept so that ToggleFill can return to it.
  if (!placingSprites && selection != kEraser) lastTile = static_cast<std::int16_t>(selection);
  // A new tool always ends selecting and keeps auto-grass, and keeps filling only for a tile tool.
  toolState = ToolState{placingSprites, static_cast<std::int16_t>(selection), toolState.filling && !placingSprites,
                        false, toolState.autoGrass};
  MarkTool();
}

void EditorWindow::ToggleFill(bool on) {
  // Turning fill on from the sprite or select tool switches to the last tile first.
  if (on && (toolState.placingSprites || toolState.selecting))
    toolState = ToolState{false, lastTile, false, false, toolState.autoGrass};
  toolState.filling = on;
  MarkTool();
}

}  // namespace editor
