// Gridwright's main window: owns the document with its history, the tool and
// scroll state and the file state, and wires its controls to the routines
// that do the work. Every change to the document is one step of the history.
#pragma once

#include <QMainWindow>
#include <functional>

#include "editor/document/document.h"
#include "editor/document/editing.h"
#include "editor/document/history.h"
#include "editor/draw.h"
#include "editor/files.h"
#include "editor/window_layout.h"

namespace editor {

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(EditorEnvironment env, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct WindowProbe;  // the tests' way in; defined by them alone

  void Wire();
  void Draw();
  void ShowState();
  // Runs change as one step of the history, then shows the result.
  void RunStep(const char* name, const std::function<void()>& change);
  void StartDrag(QPointF position);
  void MoveHandler(QPointF position);
  void FinishDrag();
  void UndoOrRedo(bool undo);
  void ChooseTool(bool placingSprites, int selection);
  void RunNewLevel();
  void RunOpen();
  bool Save(bool askForName);
  bool MayClose();
  QString FileName() const;

  EditorEnvironment env;
  pictures::EditorPictures palette;
  ViewPictures viewPictures;
  Controls controls;
  FileMenu menu;
  EditMenu editMenu;

  Document doc;
  History history;
  ToolState toolState;
  float scrollX = 0;
  float scrollY = 0;
  bool mouseHeld = false;
  FileState fileState;
};

}  // namespace editor
