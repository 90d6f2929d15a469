// Gridwright's main window: owns the document, the tool, the view state and
// the file state, and wires its controls to the routines that do the work.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "editor/document/document.h"
#include "editor/document/editing.h"
#include "editor/document/tools.h"
#include "editor/draw.h"
#include "editor/files.h"
#include "editor/recent_files.h"
#include "editor/window_layout.h"

class QLabel;

namespace editor {

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(EditorEnvironment env, QWidget* parent = nullptr);

  const Document& document() const { return doc; }
  const FileState& files() const { return fileState; }
  const ToolState& tool() const { return toolState; }
  const ViewState& view() const { return viewState; }

  // Every way of opening a level file ends here: Open after asking, recent
  // files, the command line and a drop.
  bool OpenPath(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  enum class Drag { None, Stroke, Rectangle };

  void Wire();
  void WireTools();
  void Draw();
  void ShowStatus();
  void MarkTool();
  Cell CellAt(QPointF position) const;
  void Change(const std::function<bool()>& change);
  void PressHandler(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void MoveHandler(QPointF position);
  void ReleaseHandler(QPointF position, Qt::MouseButton button);
  void WheelHandler(QPointF position, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  void ZoomAbout(QPointF pointer, int steps);
  void ChooseTool(bool placingSprites, int selection);
  void ToggleFill(bool on);
  void RunNewLevel();
  void RunLevelSize();
  void RunSave(bool asking);
  void FillRecentMenu();

  EditorEnvironment env;
  pictures::EditorPictures palette;
  ViewPictures viewPictures;
  DrawCache drawCache;
  Controls controls;
  FileMenu menu;
  ToolMenus tools;
  QLabel* statusText;
  QLabel* zoomText;

  Document doc;
  ToolState toolState;
  std::int16_t lastTile = 0;  // the tile a fill uses after sprites were chosen
  ViewState viewState;
  Drag drag = Drag::None;
  Cell dragFrom;  // a stroke's last cell, a rectangle's first corner
  std::optional<QPointF> pointerAt;  // over the view, in its drawable area
  std::optional<std::pair<QPointF, Cell>> zoomAnchor;
  FileState fileState;
  RecentFiles recent;
  QTemporaryDir playFolder;
};

}  // namespace editor
