// Gridwright's main window: owns the document, the tool and scroll state and
// the file state, and wires its controls to the routines that do the work.
#pragma once

#include <QMainWindow>

#include "editor/document/document.h"
#include "editor/document/editing.h"
#include "editor/draw.h"
#include "editor/files.h"
#include "editor/window_layout.h"

namespace editor {

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(EditorEnvironment env, QWidget* parent = nullptr);

  const Document& document() const { return doc; }
  const FileState& files() const { return fileState; }
  const ToolState& tool() const { return toolState; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Wire();
  void Draw();
  void MoveHandler(QPointF position);
  void ChooseTool(bool placingSprites, int selection);
  void RunNewLevel();

  EditorEnvironment env;
  pictures::EditorPictures palette;
  ViewPictures viewPictures;
  Controls controls;
  FileMenu menu;

  Document doc;
  ToolState toolState;
  float scrollX = 0;
  float scrollY = 0;
  bool mouseHeld = false;
  FileState fileState;
};

}  // namespace editor
