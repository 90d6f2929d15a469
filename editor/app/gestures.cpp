#include "editor/app/gestures.h"

#include <QRect>
#include <utility>

namespace editor {

namespace {

const char* ToolStepName(const ToolState& tool) {
  if (tool.placingSprites) return tool.selection == kEraser ? "Erase Sprites" : "Place Sprites";
  return tool.selection == kEraser ? "Erase Tiles" : "Paint";
}

// One stroke, and one step, from press to release. Tiles join up with the
// last event's cell; sprites stay one per event.
class Stroke : public Gesture {
 public:
  Stroke(GestureHost& lent, Cell cell) : host(lent), last(cell) {
    BeginStep(host.history, host.doc, ToolStepName(host.tool));
    if (ApplyTool(host.doc, host.tool, cell.col, cell.row)) host.draw();
  }
  bool Move(Cell cell) override {
    const bool changed = host.tool.placingSprites ? ApplyTool(host.doc, host.tool, cell.col, cell.row)
                                                   : PaintLine(host.doc, host.tool, last, cell);
    last = cell;
    if (changed) host.draw();
    return changed;
  }
  void Release(Cell) override {}
  void End() override {
    EndStep(host.history, host.doc);
    host.showState();
  }

 private:
  GestureHost& host;
  Cell last;
};

// Shift+drag: the rectangle shows while the button is held and is filled
// with the tool when it is let go; ended early, nothing changes.
class Rectangle : public Gesture {
 public:
  Rectangle(GestureHost& lent, Gestures& gestures, Cell cell) : host(lent), owner(gestures), from(cell) {
    host.view.rectangle = QRect(QPoint(cell.col, cell.row), QSize(1, 1));
    host.draw();
  }
  bool Move(Cell cell) override {
    host.view.rectangle = QRect(QPoint(from.col, from.row), QPoint(cell.col, cell.row)).normalized();
    host.draw();
    return true;
  }
  void Release(Cell cell) override {
    released = true;
    host.view.rectangle.reset();
    owner.RunStep("Rectangle", [&] { FillRectangle(host.doc, host.tool, from, cell); });
  }
  void End() override {
    if (released) return;
    host.view.rectangle.reset();
    host.draw();
  }

 private:
  GestureHost& host;
  Gestures& owner;
  Cell from;
  bool released = false;
};

}  // namespace

void Gestures::Press(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (button == Qt::RightButton) return host.pick(PickAt(host.doc, cell));
  if (button != Qt::LeftButton || active) return;
  if (modifiers & Qt::ShiftModifier)
    active = std::make_unique<Rectangle>(host, *this, cell);
  else if (host.tool.filling && !host.tool.placingSprites)
    RunStep("Fill", [&] { FloodFill(host.doc, cell, static_cast<std::uint8_t>(host.tool.selection)); });
  else
    active = std::make_unique<Stroke>(host, cell);
}

bool Gestures::Move(Cell cell) { return active && active->Move(cell); }

void Gestures::Release(Cell cell, Qt::MouseButton button) {
  if (button != Qt::LeftButton || !active) return;
  // Taken out first: the release may run a step, which ends any gesture.
  const std::unique_ptr<Gesture> ending = std::move(active);
  ending->Release(cell);
  ending->End();
}

void Gestures::End() {
  if (const std::unique_ptr<Gesture> ending = std::move(active)) ending->End();
}

void Gestures::RunStep(const char* name, const std::function<void()>& change) {
  End();
  BeginStep(host.history, host.doc, name);
  change();
  EndStep(host.history, host.doc);
  host.draw();
  host.showState();
}

}  // namespace editor
