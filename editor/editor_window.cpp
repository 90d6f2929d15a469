/*
 * Runs the level editor's main window: it builds the menus, tool controls and status bar, connects
 * their signals, and turns mouse, wheel, menu and drop events into document edits and redraws. The
 * window holds the Document with the tool, view and file state and the draw cache. Most changes
 * end in Draw, which sets the scroll bar ranges for the current zoom, reads the clamped scroll
 * back, renders and refreshes the status bar. Mouse input follows drag: a press starts a stroke or
 * rectangle, moves extend it and the release ends it. ZoomAbout keeps the cell under the pointer
 * in place while zooming.
 */
#include "editor/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

#include "editor/document/status_text.h"
#include "editor/document/view_geometry.h"
#include "editor/play_test.h"
#include "editor/size_dialog.h"
#include "editor/text_exchange.h"
#include "editor/view.h"

namespace editor {

namespace {

constexpr int kWheelCells = 3;  // cells scrolled per wheel notch

QString DroppedLevel(const QMimeData* data) {
  // Only the first dropped URL is looked at; anything not ending in .lxt gives an empty string,
  // which callers treat as no level.
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QString path = data->urls().first().toLocalFile();
  return path.endsWith(QStringLiteral(".lxt"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

EditorWindow::EditorWindow(EditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      env(std::move(environment)),
      palette(EditorArt()),
      viewPictures(MakeViewPictures(palette)),
      recent(env.settingsFile) {
  setWindowTitle(QStringLiteral("Level Editor"));
  setAcceptDrops(true);
  menu = BuildFileMenu(this);
  tools = BuildToolMenus(this);
  controls = BuildControls(this, palette);
  statusText = new QLabel(this);
  statusText->setObjectName(QStringLiteral("statusText"));
  zoomText = new QLabel(this);
  zoomText->setObjectName(QStringLiteral("zoomText"));
  statusBar()->addWidget(statusText, 1);
  statusBar()->addPermanentWidget(zoomText);
  statusBar()->setSizeGripEnabled(false);
  // Both wiring steps connect to objects built just above, so they must run after those are
  // created.
  Wire();
  WireTools();

  // Tile definitions and an empty sprite list are set before any level is loaded over them.
  DefineTiles(doc);
  ClearSprites(doc);
  // A path given at start opens that level; otherwise LoadStartupFile is given the program's
  // folder.
  if (env.openAtStart.isEmpty())
    LoadStartupFile(doc, env.programFolder);
  else
    OpenPath(env.openAtStart);
  // Checks the buttons that match the starting toolState before the first paint.
  MarkTool();
  Draw();
}

void EditorWindow::Wire() {
  connect(controls.tiles, &QButtonGroup::idClicked, this, [this](int v) { ChooseTool(false, v); });
  // cmdSelnothing picks the tile eraser and command1 below the sprite eraser; the button groups
  // pass the clicked button's id as the tile value or sprite type.
  connect(controls.cmdSelnothing, &QPushButton::clicked, this, [this] { ChooseTool(false, kEraser); });
  connect(controls.spritePics, &QButtonGroup::idClicked, this, [this](int t) { ChooseTool(true, t); });
  connect(controls.command1, &QPushButton::clicked, this, [this] { ChooseTool(true, kEraser); });

  connect(controls.view, &LevelView::pressed, this, &EditorWindow::PressHandler);
  connect(controls.view, &LevelView::moved, this, &EditorWindow::MoveHandler);
  connect(controls.view, &LevelView::released, this, &EditorWindow::ReleaseHandler);
  connect(controls.view, &LevelView::wheeled, this, &EditorWindow::WheelHandler);
  // Leaving the view forgets the pointer, so the status line drops the cell part and zoom keys use
  // the view's centre.
  connect(controls.view, &LevelView::left, this, [this] {
    pointerAt.reset();
    ShowStatus();
  });
  connect(controls.hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    // A scroll from the bar ends the zoom anchor, so the next zoom step takes the cell under the
    // pointer afresh.
    zoomAnchor.reset();
    viewState.scrollX = float(v);
    Draw();
  });
  connect(controls.vScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    zoomAnchor.reset();
    viewState.scrollY = float(v);
    Draw();
  });

  connect(menu.fmNew, &QAction::triggered, this, &EditorWindow::RunNewLevel);
  connect(menu.fmSaveAs, &QAction::triggered, this, [this] { RunSave(true); });
  connect(menu.fmSave, &QAction::triggered, this, [this] { RunSave(false); });
  connect(menu.fmOpen, &QAction::triggered, this, [this] {
    if (const QString path = AskOpenPath(this); !path.isEmpty()) OpenPath(path);
  });
  connect(menu.recent, &QMenu::aboutToShow, this, &EditorWindow::FillRecentMenu);

  connect(controls.txtMap, &QPlainTextEdit::textChanged, this, [this] { CleanTextBox(controls.txtMap); });
  connect(controls.cmdImport, &QPushButton::clicked, this, [this] {
    Import(this, doc, controls.txtMap->toPlainText());
    Draw();
  });
  connect(controls.cmdCopyToClipboard, &QPushButton::clicked, this,
          [this] { CopyToClipboard(controls.txtMap->toPlainText()); });
  connect(controls.cmdExport, &QPushButton::clicked, this, [this] { ExportString(this, doc, controls.txtMap); });
  // The resize button runs the same action as File > New.
  connect(controls.cmdResize, &QPushButton::clicked, this, &EditorWindow::RunNewLevel);
}

void EditorWindow::WireTools() {
  connect(tools.levelSize, &QAction::triggered, this, &EditorWindow::RunLevelSize);
  connect(tools.floodFill, &QAction::triggered, this, &EditorWindow::ToggleFill);
  for (int v = 0; v < int(tools.tileKeys.size()); ++v)
    connect(tools.tileKeys[std::size_t(v)], &QAction::triggered, this, [this, v] { ChooseTool(false, v); });
  // The keys zoom about the pointer when it is over the view, else its centre.
  const QPointF centre(kViewWidth / 2.0, kViewHeight / 2.0);
  connect(tools.zoomIn, &QAction::triggered, this, [this, centre] { ZoomAbout(pointerAt.value_or(centre), 1); });
  connect(tools.zoomOut, &QAction::triggered, this, [this, centre] { ZoomAbout(pointerAt.value_or(centre), -1); });
  connect(tools.grid, &QAction::toggled, this, [this](bool on) {
    viewState.grid = on;
    Draw();
  });
  connect(tools.play, &QAction::triggered, this,
          [this] { PlayTest(this, doc, env.programFolder, playFolder, env.launch); });
}

void EditorWindow::Draw() {
  // The scroll bars span the level at this zoom; a shorter range pulls the
  // scroll position back inside.
  const int cell = CellPixelsAt(viewState.zoom);
  // Each tuple pairs a bar with the level's cell count along its axis and the view's pixels that
  // way.
  for (auto [bar, cells, pixels] : {std::tuple{controls.hScroll1, doc.mapMaxCol + 1, kViewWidth},
                                    std::tuple{controls.vScroll1, doc.mapMaxRow + 1, kViewHeight}}) {
    // Blocks valueChanged while the range changes, so Draw isn't re-entered; a shorter range makes
    // the bar clamp its value, which is read back below.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, doc.HasGrid() ? MaxScroll(cells, pixels, cell) : 0);
    // A page is the whole cells in view, e.g. 848 / 20 = 42 columns at 100%.
    bar->setPageStep(pixels / cell);
  }
  viewState.scrollX = float(controls.hScroll1->value());
  viewState.scrollY = float(controls.vScroll1->value());
  editor::Draw(controls.view->image(), doc, viewPictures, drawCache, viewState);
  controls.lblCamera->setText(CameraText(viewState.scrollX, viewState.scrollY));
  controls.view->update();
  ShowStatus();
}

void EditorWindow::ShowStatus() {
  // The cell under a still pointer changes with the scroll and the zoom.
  const std::optional<Cell> pointer = pointerAt ? std::optional(CellAt(*pointerAt)) : std::nullopt;
  statusText->setText(QString::fromStdString(StatusText(doc, toolState, pointer)));
  zoomText->setText(QStringLiteral("%1%").arg(viewState.zoom));
}

void EditorWindow::MarkTool() {
  // A button is checked only when both the tool's kind and selection match it, so choosing a
  // sprite unchecks every tile button.
  for (QAbstractButton* b : controls.tiles->buttons())
    b->setChecked(!toolState.placingSprites && toolState.selection == controls.tiles->id(b));
  for (QAbstractButton* b : controls.spritePics->buttons())
    b->setChecked(toolState.placingSprites && toolState.selection == controls.spritePics->id(b));
  controls.cmdSelnothing->setChecked(!toolState.placingSprites && toolState.selection == kEraser);
  controls.command1->setChecked(toolState.placingSprites && toolState.selection == kEraser);
  tools.floodFill->setChecked(toolState.filling);
  ShowStatus();
}

Cell EditorWindow::CellAt(QPointF position) const {
  const int cell = CellPixelsAt(viewState.zoom);
  return Cell{CellFromPixel(position.x(), viewState.scrollX, cell),
              CellFromPixel(position.y(), viewState.scrollY, cell)};
}

// Each operation that is over in one go (a fill, a rectangle, a new size)
// changes the document here.
void EditorWindow::Change(const std::function<bool()>& change) {
  // Redraws only when the operation reports a change.
  if (change()) Draw();
}

void EditorWindow::PressHandler(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const Cell cell = CellAt(position);
  // A right click picks the tool shown on the cell and leaves fill mode; it never edits.
  if (button == Qt::RightButton) {
    if (const std::optional<ToolState> picked = PickAt(doc, cell))
      ChooseTool(picked->placingSprites, picked->selection);
    if (toolState.filling) ToggleFill(false);
    return;
  }
  // Only the left button starts an edit, and a press while a drag runs is ignored.
  if (button != Qt::LeftButton || drag != Drag::None) return;
  if (modifiers & Qt::ShiftModifier) {
    drag = Drag::Rectangle;
    dragFrom = cell;
    // The rectangle shows at once as one cell, then follows the pointer in MoveHandler.
    viewState.rectangle = QRect(QPoint(cell.col, cell.row), QSize(1, 1));
    Draw();
  } else if (toolState.filling && !toolState.placingSprites) {
    // A fill happens on the press alone and sets no drag, so the following moves and release do
    // nothing; it goes straight to FloodFill.
    Change([&] { return FloodFill(doc, cell, static_cast<std::uint8_t>(toolState.selection)) > 0; });
  } else {
    drag = Drag::Stroke;  // one stroke from press to release
    dragFrom = cell;
    // The press paints its own cell; later moves join up from dragFrom.
    if (ApplyTool(doc, toolState, cell.col, cell.row)) Draw();
  }
}

void EditorWindow::MoveHandler(QPointF position) {
  const Cell cell = CellAt(position);
  // Kept for the status line and for zoom keys, which zoom about this position.
  pointerAt = position;
  // Any move away from the anchored position ends the anchored run of zoom steps.
  if (zoomAnchor && zoomAnchor->first != position) zoomAnchor.reset();
  if (drag == Drag::Stroke) {
    // Tiles join up with the last event's cell; sprites stay one per event.
    const bool changed = toolState.placingSprites ? ApplyTool(doc, toolState, cell.col, cell.row)
                                                  : PaintLine(doc, toolState, dragFrom, cell);
    dragFrom = cell;
    if (changed) return Draw();
  } else if (drag == Drag::Rectangle) {
    // normalized gives a positive size when dragging up or left of the start cell.
    viewState.rectangle = QRect(QPoint(dragFrom.col, dragFrom.row), QPoint(cell.col, cell.row)).normalized();
    return Draw();
  }
  // Reached when nothing was drawn, so the status still tracks the cell under the pointer.
  ShowStatus();
}

void EditorWindow::ReleaseHandler(QPointF position, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  // The drag ends before any drawing, so a later press can start a new one.
  const Drag ended = std::exchange(drag, Drag::None);
  if (ended == Drag::Rectangle) {
    viewState.rectangle.reset();
    const Cell corner = CellAt(position);
    // The far corner is the cell at release, not the last move's.
    Change([&] { return FillRectangle(doc, toolState, dragFrom, corner); });
    // Draws even when nothing changed, so the rectangle outline cleared above disappears.
    Draw();
  }
}

void EditorWindow::WheelHandler(QPointF position, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  // A wheel with no vertical motion uses its horizontal motion.
  const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  if (delta == 0) return;
  if (modifiers & Qt::ControlModifier) return ZoomAbout(position, delta > 0 ? 1 : -1);
  // 120 units make one notch; a smaller motion counts as one notch its way. A delta of -240 gives
  // -2 notches, raising the scroll by 6 cells.
  const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
  // Shift, or a purely horizontal wheel, scrolls the horizontal bar.
  QScrollBar* bar = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0 ? controls.hScroll1 : controls.vScroll1;
  // The bar clamps the value to its range, and its valueChanged handler redraws.
  bar->setValue(bar->value() - notches * kWheelCells);
}

void EditorWindow::ZoomAbout(QPointF pointer, int steps) {
  const int zoom = StepZoom(viewState.zoom, steps);
  // At either end of the zoom list nothing changes.
  if (zoom == viewState.zoom) return;
  // Steps in a row from a still pointer keep its first cell, even when a
  // step between was held at the level's edge.
  if (!zoomAnchor || zoomAnchor->first != pointer) zoomAnchor = std::pair{pointer, CellAt(pointer)};
  const Cell cell = zoomAnchor->second;
  const int pixels = CellPixelsAt(zoom);
  viewState.zoom = zoom;
  // Both the target scroll and its limit use the cell size at the new zoom.
  const int scrollX =
      ScrollKeepingCell(cell.col, pointer.x(), pixels, MaxScroll(doc.mapMaxCol + 1, kViewWidth, pixels));
  const int scrollY =
      ScrollKeepingCell(cell.row, pointer.y(), pixels, MaxScroll(doc.mapMaxRow + 1, kViewHeight, pixels));
  Draw();  // the ranges at the new zoom first
  // Signals are blocked so the bar handlers don't clear zoomAnchor; the second Draw then reads the
  // new values back.
  for (auto [bar, value] : {std::pair{controls.hScroll1, scrollX}, std::pair{controls.vScroll1, scrollY}}) {
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
  }
  Draw();
}

void EditorWindow::ChooseTool(bool placingSprites, int selection) {
  // Remembers the last real tile, so ToggleFill can return to it from a sprite tool.
  if (!placingSprites && selection != kEraser) lastTile = static_cast<std::int16_t>(selection);
  // Fill mode carries over only to tile tools; picking a sprite turns it off.
  toolState = ToolState{placingSprites, static_cast<std::int16_t>(selection), toolState.filling && !placingSprites};
  MarkTool();
}

void EditorWindow::ToggleFill(bool on) {
  // Turning fill on while placing sprites switches to the last tile chosen.
  if (on && toolState.placingSprites) toolState = ToolState{false, lastTile, false};
  toolState.filling = on;
  MarkTool();
}

void EditorWindow::RunNewLevel() {
  NewLevel(this, doc);
  Draw();  // also after a cancel: the emptied sprite list shows at once
}

void EditorWindow::RunLevelSize() {
  if (!doc.HasGrid()) {
    QMessageBox::information(this, QStringLiteral("Level Size"), QStringLiteral("There is no level yet."));
    return;
  }
  const std::optional<LevelSize> size = AskLevelSize(this, doc.mapMaxCol, doc.mapMaxRow);
  if (!size) return;
  Change([&] {
    ResizeLevel(doc, size->width, size->height);
    return true;
  });
}

void EditorWindow::RunSave(bool asking) {
  // Save As starts the save with no current path.
  if (asking) fileState.currentPath.clear();
  SaveFile(this, doc, fileState, env);
  // The path goes on the recent list only if a file exists there after the save.
  if (!fileState.currentPath.isEmpty() && QFileInfo::exists(fileState.currentPath)) recent.Add(fileState.currentPath);
  Draw();
}

bool EditorWindow::OpenPath(const QString& path) {
  const bool opened = editor::OpenPath(this, doc, fileState, path);
  // Only a level that opened joins the recent list, but the view is redrawn either way.
  if (opened) recent.Add(path);
  Draw();
  return opened;
}

void EditorWindow::FillRecentMenu() {
  menu.recent->clear();
  const QStringList paths = recent.List();
  if (paths.isEmpty()) menu.recent->addAction(QStringLiteral("(none)"))->setEnabled(false);
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    // Every ampersand is doubled and then the first character dropped, leaving one accelerator
    // before the number: "&1 a&b" becomes "&&1 a&&b", then "&1 a&&b".
    QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path));
    QAction* item = menu.recent->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")).mid(1));
    connect(item, &QAction::triggered, this, [this, path] {
      // The void cast lets the lambda return early from its void body.
      if (QFileInfo::exists(path)) return void(OpenPath(path));
      recent.Remove(path);
      QMessageBox::warning(this, QStringLiteral("Level not opened"),
                           QStringLiteral("%1 no longer exists; it is taken off Recent Files.").arg(path));
    });
  }
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Accepts the drag only when it carries a .lxt path, so other drops are refused.
  if (!DroppedLevel(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedLevel(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenPath(path);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // Closing always runs a save first, then accepts the close.
  SaveFile(this, doc, fileState, env);
  event->accept();
}

}  // namespace editor
