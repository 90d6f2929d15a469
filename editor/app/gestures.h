// The mouse gestures over the view: what a press starts, what the moves and
// the release do, and how a gesture under way ends early (an undo, a dialog,
// a save). Each one that changes the level is one step of the history. A new
// gesture is a class derived from Gesture and a line in Gestures::Press.
// The selection and a pasted piece floating under the pointer are kept here
// too (in the view's state, which draws them), with the commands on them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/document/document.h"
#include "editor/document/history.h"
#include "editor/document/tools.h"
#include "editor/app/draw.h"

namespace editor {

// What the gestures work on, lent by the window for as long as they live.
struct GestureHost {
  Document& doc;
  History& history;
  const ToolState& tool;
  ViewState& view;
  std::function<void()> draw;       // the level or the view's marks changed
  std::function<void()> showState;  // a step was closed
  // A right-click read a tool back from a cell (nothing: an empty spot
  // outside the grid); the fill ends either way.
  std::function<void(std::optional<ToolState>)> pick;
  // The selection's outline is shown (true) or gone (false): its dashes
  // march only while there is one.
  std::function<void(bool)> outlined;
};

class Gesture {
 public:
  virtual ~Gesture() = default;
  // Returns whether the view was drawn.
  virtual bool Move(Cell cell) = 0;
  // The button let go over cell; End follows.
  virtual void Release(Cell cell) = 0;
  // Over, at its release or early: a step under way is closed, marks go.
  virtual void End() = 0;
};

class Gestures {
  Q_DECLARE_TR_FUNCTIONS(Gestures)

 public:
  explicit Gestures(GestureHost lent) : host(std::move(lent)) {}

  void Press(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // Returns whether the view was drawn.
  bool Move(Cell cell);
  void Release(Cell cell, Qt::MouseButton button);
  // Ends the gesture under way, if any, and forgets the last command's note.
  void End();
  bool Active() const { return active != nullptr; }

  // Runs change as one step of the history after ending any gesture, then
  // shows the result: every operation that is over in one go comes here.
  void RunStep(const char* name, const std::function<void()>& change);

  // The commands on the selection. Each that changes the level is one step.
  void SelectAll();
  // Drops a floating piece, else clears the selection.
  void Escape();
  // The selection as clipboard text; nothing when there is none.
  std::optional<std::string> Copy();
  std::optional<std::string> Cut();
  void Delete();
  // The piece a text holds floats with its corner on the cell; a text that
  // is not a level string is refused with a note.
  void Paste(std::string_view text, Cell at);
  // Moves a floating piece by a cell; false when nothing floats.
  bool Nudge(Cell by);
  // Mirrors the floating piece, else the selection.
  void Flip();
  // Every cell of one tile gets another, in the selection or the whole level.
  void Replace(std::uint8_t from, std::uint8_t to, bool wholeLevel);
  // The grass rule over the selection, else the whole level, as one step.
  void ApplyGrass();
  bool HasSelection() const { return !host.view.selection.Empty(); }

  // The status bar tells this until the next command.
  void Tell(const QString& text);

  // What the status bar adds: the selection's size and the last command's
  // outcome ("312 cells"), each after " | ".
  QString StatusNote() const;

 private:
  // Ends any gesture; whether part of the selection is in the level, else
  // a note says nothing is selected.
  bool Selected();
  // Shows a change of the selection or the floating piece.
  void ShowOutline();
  // Says when the outline comes or goes.
  void TellOutline();
  // Places the floating piece where it is, one "Paste" step; it becomes the
  // selection.
  void Place();

  GestureHost host;
  std::unique_ptr<Gesture> active;
  QString note;
  bool outlineShown = false;
};

}  // namespace editor
