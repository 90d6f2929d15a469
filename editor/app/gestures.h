// The mouse gestures over the view: what a press starts, what the moves and
// the release do, and how a gesture under way ends early (an undo, a dialog,
// a save). Each one that changes the level is one step of the history. A new
// gesture is a class derived from Gesture and a line in Gestures::Press.
#pragma once

#include <Qt>
#include <functional>
#include <memory>
#include <optional>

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
 public:
  explicit Gestures(GestureHost lent) : host(std::move(lent)) {}

  void Press(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // Returns whether the view was drawn.
  bool Move(Cell cell);
  void Release(Cell cell, Qt::MouseButton button);
  // Ends the gesture under way, if any.
  void End();
  bool Active() const { return active != nullptr; }

  // Runs change as one step of the history after ending any gesture, then
  // shows the result: every operation that is over in one go comes here.
  void RunStep(const char* name, const std::function<void()>& change);

 private:
  GestureHost host;
  std::unique_ptr<Gesture> active;
};

}  // namespace editor
