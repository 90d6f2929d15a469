#include "editor/gestures.h"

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
  Stroke(GestureHost& host, Cell cell) : host_(host), last_(cell) {
    BeginStep(host_.history, host_.doc, ToolStepName(host_.tool));
    if (ApplyTool(host_.doc, host_.tool, cell.col, cell.row)) host_.draw();
  }
  bool Move(Cell cell) override {
    const bool changed = host_.tool.placingSprites ? ApplyTool(host_.doc, host_.tool, cell.col, cell.row)
                                                   : PaintLine(host_.doc, host_.tool, last_, cell);
    last_ = cell;
    if (changed) host_.draw();
    return changed;
  }
  void Release(Cell) override {}
  void End() override {
    EndStep(host_.history, host_.doc);
    host_.showState();
  }

 private:
  GestureHost& host_;
  Cell last_;
};

// Shift+drag: the rectangle shows while the button is held and is filled
// with the tool when it is let go; ended early, nothing changes.
class Rectangle : public Gesture {
 public:
  Rectangle(GestureHost& host, Gestures& owner, Cell cell) : host_(host), owner_(owner), from_(cell) {
    host_.view.rectangle = QRect(QPoint(cell.col, cell.row), QSize(1, 1));
    host_.draw();
  }
  bool Move(Cell cell) override {
    host_.view.rectangle = QRect(QPoint(from_.col, from_.row), QPoint(cell.col, cell.row)).normalized();
    host_.draw();
    return true;
  }
  void Release(Cell cell) override {
    released_ = true;
    host_.view.rectangle.reset();
    owner_.RunStep("Rectangle", [&] { FillRectangle(host_.doc, host_.tool, from_, cell); });
  }
  void End() override {
    if (released_) return;
    host_.view.rectangle.reset();
    host_.draw();
  }

 private:
  GestureHost& host_;
  Gestures& owner_;
  Cell from_;
  bool released_ = false;
};

}  // namespace

void Gestures::Press(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (button == Qt::RightButton) return host_.pick(PickAt(host_.doc, cell));
  if (button != Qt::LeftButton || active_) return;
  if (modifiers & Qt::ShiftModifier)
    active_ = std::make_unique<Rectangle>(host_, *this, cell);
  else if (host_.tool.filling && !host_.tool.placingSprites)
    RunStep("Fill", [&] { FloodFill(host_.doc, cell, static_cast<std::uint8_t>(host_.tool.selection)); });
  else
    active_ = std::make_unique<Stroke>(host_, cell);
}

bool Gestures::Move(Cell cell) { return active_ && active_->Move(cell); }

void Gestures::Release(Cell cell, Qt::MouseButton button) {
  if (button != Qt::LeftButton || !active_) return;
  // Taken out first: the release may run a step, which ends any gesture.
  const std::unique_ptr<Gesture> ending = std::move(active_);
  ending->Release(cell);
  ending->End();
}

void Gestures::End() {
  if (const std::unique_ptr<Gesture> ending = std::move(active_)) ending->End();
}

void Gestures::RunStep(const char* name, const std::function<void()>& change) {
  End();
  BeginStep(host_.history, host_.doc, name);
  change();
  EndStep(host_.history, host_.doc);
  host_.draw();
  host_.showState();
}

}  // namespace editor
