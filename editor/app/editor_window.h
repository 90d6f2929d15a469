// Gridwright's main window: owns the document with its history, the tool, the
// view state and the file state, and wires its controls to the routines that
// do the work. Every change to the document is one step of the history.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "editor/document/document.h"
#include "editor/document/editing.h"
#include "editor/document/history.h"
#include "editor/document/tools.h"
#include "editor/app/check_panel.h"
#include "editor/app/draw.h"
#include "editor/app/files.h"
#include "editor/app/gestures.h"
#include "editor/app/minimap.h"
#include "editor/app/pieces_panel.h"
#include "editor/app/recent_files.h"
#include "editor/app/recovery.h"
#include "editor/app/replace_dialog.h"
#include "editor/app/size_dialog.h"
#include "editor/app/window_layout.h"
#include "editor/app/window_settings.h"

class QLabel;
class QTimer;

namespace editor {

class SetPanel;

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(EditorEnvironment env, QWidget* parent = nullptr);

  // Every way of opening a level file ends here, as one "Open" step: Open
  // after asking, recent files, the command line and a drop. The level it
  // replaces is dealt with first, as on closing.
  bool OpenPath(const QString& path);

  // What the window edits and shows, to read.
  const Document& document() const { return doc; }
  const ToolState& tool() const { return toolState; }
  const ViewState& view() const { return viewState; }
  QString FileName() const;
  // Files renamed by a reorder of the set, all at once: the level being
  // edited keeps its file under the new name.
  void FollowRenames(const std::vector<std::pair<QString, QString>>& renames);
  // Waits until the recovery file being written is on disk.
  void WaitForRecoveryFile() { recovery.Wait(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Wire();
  void WireTools();
  void WireSelection();
  void WireMinimap();
  void WirePieces();
  void WireKeyCursor();
  void MoveKeyCursor(Cell step);
  void AddSelectionToPieces();
  // The selection's own menu, on a right-click inside it with the select tool.
  void ShowSelectionMenu(QPointF position);
  // Draws the minimap when it is shown.
  void ShowMinimap();
  void ChooseSelectTool();
  // The outline's dashes move on by a pixel.
  void StepMarch();
  void ShowOutlineMarching(bool on);
  // Where a paste floats: the pointer's cell, else the view's corner.
  Cell PasteCell() const;
  void Draw();
  void ShowStatus();
  void ShowState();
  void MarkTool();
  Cell CellAt(QPointF position) const;
  void PressHandler(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void MoveHandler(QPointF position);
  void WheelHandler(QPointF position, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  void ZoomTo(QPointF pointer, int zoom);
  void UndoOrRedo(bool undo);
  void ChooseTool(bool placingSprites, int selection);
  void ToggleFill(bool on);
  void RunNewLevel();
  void ShowNewLevelSize(LevelSize size);
  void RunLevelSize();
  void CopyPlayLink();
  bool Save(bool askForName);
  bool WriteLevel(bool askForName);
  void ImportString();
  void RevertToBackup();
  // Message boxes are shown here alone, at the window's edge.
  void ShowFailure(const QString& title, const QString& text);
  // Shows why result failed; returns whether it succeeded.
  template <typename T>
  bool ShowIfFailed(const QString& title, const level::Result<T>& result) {
    if (!result.ok()) ShowFailure(title, QString::fromStdString(result.reason()));
    return result.ok();
  }
  void OpenAtStart(const QByteArray& path);
  bool OpenFile(const QByteArray& path, const QString& fileName);
  bool MayReplaceLevel();
  void KeepRecovery();
  void OfferRecoveries();
  bool RestoreLevel(const RecoveredLevel& level);
  QString LevelFolder() const;
  void FillRecentMenu();
  void RestoreWindowSettings();
  bool IsOwnTool(const ToolState& tool) const;
  void KeepSettings();

  EditorEnvironment env;
  pictures::EditorPictures palette;
  ViewPictures viewPictures;
  DrawCache drawCache;
  Controls controls;
  FileMenu menu;
  EditMenu editMenu;
  ToolMenus tools;
  SelectMenu selectMenu;
  Minimap* minimap = nullptr;
  PiecesPanel* piecesPanel = nullptr;
  QTimer* marchTimer = nullptr;  // none while the environment steps the march
  QLabel* statusText;
  QLabel* zoomText;

  Document doc;
  History history;
  ToolState toolState;
  std::int16_t lastTile = 0;  // the tile a fill uses after sprites were chosen
  ViewState viewState;
  std::optional<QPointF> pointerAt;  // over the view, in its drawable area
  std::optional<std::pair<QPointF, Cell>> zoomAnchor;
  FileState fileState;
  RecentFiles recent;
  RecoveryFile recovery;
  QTemporaryDir playFolder;
  WindowSettings shownSettings;  // as the window came up
  ReplaceChoice lastReplace;     // Replace Tile starts from it
  CheckPanel* checkPanel = nullptr;  // borrows the document
  SetPanel* setPanel = nullptr;
  Gestures gestures;  // last: it borrows the document, the history and the view
};

}  // namespace editor
