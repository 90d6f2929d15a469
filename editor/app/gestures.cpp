/*
 * Turns presses, drags and releases over the level view into edits. Press chooses a Gesture
 * subclass from the button, the modifiers and the tool state, and keeps it in active; Move and
 * Release pass on to it. End, which every RunStep calls first, closes it, so only one history step
 * is open at a time. The commands on the selection and on the floating piece go through RunStep,
 * which wraps a change in BeginStep and EndStep and then redraws. The note string carries the last
 * command's outcome to the status bar, and TellOutline reports only changes in whether an outline
 * shows.
 */
#include "editor/app/gestures.h"

#include "editor/document/auto_grass.h"

#include <QCoreApplication>
#include <QRect>
#include <QStringList>
#include <utility>

#include "appkit/level_problem.h"
#include "editor/app/status_text.h"
#include "editor/document/piece_text.h"

namespace editor {

namespace {

const char* ToolStepName(const ToolState& tool) {
  // The names are marked with QT_TRANSLATE_NOOP in the "EditStep" context, so the untranslated key
  // is what reaches the history.
  if (tool.placingSprites) return tool.selection == kEraser ? QT_TRANSLATE_NOOP("EditStep", "Erase Sprites") : QT_TRANSLATE_NOOP("EditStep", "Place Sprites");
  return tool.selection == kEraser ? QT_TRANSLATE_NOOP("EditStep", "Erase Tiles") : QT_TRANSLATE_NOOP("EditStep", "Paint");
}

// One stroke, and one step, from press to release.
class Stroke : public Gesture {
 public:
  Stroke(GestureHost& lent, Cell cell) : host(lent), stroke(host.tool) {
    // The step opens before the pressed cell is painted, so the press and the drag after it undo
    // as one.
    BeginStep(host.history, host.doc, ToolStepName(host.tool));
    if (stroke.To(host.doc, cell)) host.draw();
  }
  // Redraws only when the stroke reports a change; moving within one cell changes nothing.
  bool Move(Cell cell) override {
    const bool changed = stroke.To(host.doc, cell);
    if (changed) host.draw();
    return changed;
  }
  // Nothing happens at release; End closes the step, and does the same when the gesture is ended
  // early.
  void Release(Cell) override {}
  void End() override {
    EndStep(host.history, host.doc);
    host.showState();
  }

 private:
  GestureHost& host;
  ToolStroke stroke;
};

// Shift+drag: the rectangle shows while the button is held and is filled
// with the tool when it is let go; ended early, nothing changes.
class Rectangle : public Gesture {
 public:
  Rectangle(GestureHost& lent, Gestures& gestures, Cell cell) : host(lent), owner(gestures), from(cell) {
    // The rectangle starts as the single pressed cell.
    host.view.rectangle = QRect(QPoint(cell.col, cell.row), QSize(1, 1));
    host.draw();
  }
  bool Move(Cell cell) override {
    // normalized() keeps the width and height positive when the drag goes up or left of the press.
    host.view.rectangle = QRect(QPoint(from.col, from.row), QPoint(cell.col, cell.row)).normalized();
    host.draw();
    return true;
  }
  void Release(Cell cell) override {
    released = true;
    host.view.rectangle.reset();
    // Release has already moved this gesture out of active, so the End inside RunStep does not
    // reach it again; released makes the End that follows do nothing.
    owner.RunStep(QT_TRANSLATE_NOOP("EditStep", "Rectangle"), [&] { FillRectangle(host.doc, host.tool, from, cell); });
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

// What a paste or a move replaced, kept and dropped; empty when nothing.
QString PlacedText(const Placed& placed) {
  QStringList parts;
  if (const int n = placed.spritesReplaced; n > 0) parts << Gestures::tr("%n sprite(s) replaced", nullptr, n);
  if (placed.markerKept) parts << Gestures::tr("the player's marker stays where it was");
  if (const int n = placed.spritesDropped; n > 0)
    parts << Gestures::tr("%n sprite(s) outside the level dropped", nullptr, n);
  return parts.join(QStringLiteral(", "));
}

// A drag with the select tool: the rectangle from the press to the pointer
// becomes the selection, or is added to it (with Shift).
class SelectDrag : public Gesture {
 public:
  SelectDrag(GestureHost& lent, Cell cell, bool adding)
      : host(lent), kept(adding ? host.view.selection : Area{}), from(cell) {
    Select(cell);
  }
  bool Move(Cell cell) override {
    if (cell == last) return false;
    Select(cell);
    return true;
  }
  void Release(Cell) override {}
  void End() override {}

 private:
  void Select(Cell cell) {
    last = cell;
    // The rectangle is clipped to the level before it joins the kept area.
    host.view.selection = Cover(kept, ClipToLevel(host.doc, AreaBetween(from, cell)));
    host.draw();
  }

  GestureHost& host;
  Area kept;
  Cell from;
  Cell last;
};

// A drag from inside the selection moves its tiles and sprites, one "Move"
// step. Each pointer cell moves them afresh from the level as the press
// found it, so what they pass over is left as it was.
class MoveDrag : public Gesture {
 public:
  MoveDrag(GestureHost& lent, QString& lentNote, Cell cell)
      : host(lent), note(lentNote), area(ClipToLevel(host.doc, host.view.selection)), from(cell), last(cell),
        before(host.doc) {
    BeginStep(host.history, host.doc, QT_TRANSLATE_NOOP("EditStep", "Move"));
  }
  bool Move(Cell cell) override {
    if (cell == last) return false;
    last = cell;
    host.doc = before;  // same sizes: no allocation
    // For example, the selection at col 10, row 3 pressed at (5,5) and dragged to (7,4) moves to
    // col 12, row 2.
    const Cell to{area.col + cell.col - from.col, area.row + cell.row - from.row};
    placed = MoveArea(host.doc, area, to);
    // The selection follows the moved tiles, clipped to the level.
    host.view.selection = ClipToLevel(host.doc, {to.col, to.row, area.width, area.height});
    host.draw();
    return true;
  }
  void Release(Cell) override {}
  void End() override {
    EndStep(host.history, host.doc);
    note = PlacedText(placed);
    host.draw();
    host.showState();
  }

 private:
  GestureHost& host;
  QString& note;
  Area area;
  Cell from;
  Cell last;
  Document before;
  Placed placed;
};

}  // namespace

void Gestures::Press(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // A right-click picks a tool back even while a gesture is under way.
  if (button == Qt::RightButton) return host.pick(PickAt(host.doc, cell));
  // A second left press during a gesture is ignored.
  if (button != Qt::LeftButton || active) return;
  note.clear();
  // The order matters: a floating piece is placed first, a press inside the selection moves it
  // unless Shift is held, Shift alone draws a rectangle, and a fill with sprites falls through to
  // a stroke.
  if (host.view.floating)
    Place();
  else if (host.tool.selecting && !(modifiers & Qt::ShiftModifier) && host.view.selection.Holds(cell.col, cell.row))
    active = std::make_unique<MoveDrag>(host, note, cell);
  else if (host.tool.selecting)
    active = std::make_unique<SelectDrag>(host, cell, modifiers & Qt::ShiftModifier);
  else if (modifiers & Qt::ShiftModifier)
    active = std::make_unique<Rectangle>(host, *this, cell);
  else if (host.tool.filling && !host.tool.placingSprites)
    RunStep(QT_TRANSLATE_NOOP("EditStep", "Fill"), [&] { FillWithTool(host.doc, host.tool, cell); });
  else
    active = std::make_unique<Stroke>(host, cell);
  TellOutline();
}

bool Gestures::Move(Cell cell) {
  if (active) {
    const bool drawn = active->Move(cell);
    TellOutline();
    return drawn;
  }
  // Without a gesture, a move only carries a floating piece, and only when the cell differs.
  if (!host.view.floating || host.view.floating->at == cell) return false;
  host.view.floating->at = cell;
  host.draw();
  return true;
}

void Gestures::Release(Cell cell, Qt::MouseButton button) {
  if (button != Qt::LeftButton || !active) return;
  // Taken out first: the release may run a step, which ends any gesture.
  const std::unique_ptr<Gesture> ending = std::move(active);
  ending->Release(cell);
  ending->End();
  TellOutline();
}

void Gestures::End() {
  note.clear();  // it spoke of the last command; a drag ended early may leave its own
  if (const std::unique_ptr<Gesture> ending = std::move(active)) ending->End();
  TellOutline();
}

void Gestures::RunStep(const char* name, const std::function<void()>& change) {
  // The End comes first so an open stroke closes its own step before this one begins. It also
  // clears the note, which is why callers set their note after RunStep.
  End();
  BeginStep(host.history, host.doc, name);
  change();
  EndStep(host.history, host.doc);
  host.draw();
  host.showState();
}

void Gestures::SelectAll() {
  End();
  host.view.selection = WholeLevel(host.doc);
  ShowOutline();
}

void Gestures::Escape() {
  End();
  // The first Escape drops a floating piece and keeps the selection; a second one clears the
  // selection.
  if (host.view.floating)
    host.view.floating.reset();
  else
    host.view.selection = {};
  ShowOutline();
}

namespace {

// "Copied 12 × 4 cells, 3 sprites"
QString PieceNote(bool cut, const Piece& piece) {
  const int n = int(piece.sprites.size());
  const QString text = cut ? Gestures::tr("Cut %1 × %2 cells, %n sprite(s)", nullptr, n)
                           : Gestures::tr("Copied %1 × %2 cells, %n sprite(s)", nullptr, n);
  // For example, a cut of 12 × 4 cells with 3 sprites gives "Cut 12 × 4 cells, 3 sprites".
  return text.arg(piece.width).arg(piece.height);
}

}  // namespace

std::optional<std::string> Gestures::Copy() {
  if (!Selected()) return std::nullopt;
  // Selected has already ended any gesture and written "Nothing selected" when it returns false.
  const Piece piece = CopyArea(host.doc, host.view.selection);
  Tell(PieceNote(false, piece));
  // A piece in the level always has a cell, so it always has a text.
  return PieceText(piece).value();
}

std::optional<std::string> Gestures::Cut() {
  if (!Selected()) return std::nullopt;
  // The piece is copied before the step deletes the area.
  const Piece piece = CopyArea(host.doc, host.view.selection);
  RunStep(QT_TRANSLATE_NOOP("EditStep", "Cut"), [&] { DeleteArea(host.doc, host.view.selection); });
  // Told after RunStep, whose End would otherwise clear this note.
  Tell(PieceNote(true, piece));
  return PieceText(piece).value();
}

void Gestures::Tell(const QString& text) {
  note = text;
  host.draw();
}

void Gestures::Delete() {
  if (Selected()) RunStep(QT_TRANSLATE_NOOP("EditStep", "Delete"), [&] { DeleteArea(host.doc, host.view.selection); });
}

void Gestures::Paste(std::string_view text, Cell at) {
  End();
  level::Result<Piece> piece = ReadPiece(text);
  if (!piece.ok()) {
    note = tr("Nothing pasted: %1").arg(appkit::ExplainLevelProblem(piece.failure(), appkit::LevelOrigin::kText).text);
    host.draw();
    return;
  }
  note = tr("Click to place the piece, Escape to drop it");
  // Nothing in the document changes until Place runs at the next left press.
  host.view.floating = FloatingPiece{std::move(piece.value()), at};
  ShowOutline();
}

bool Gestures::Nudge(Cell by) {
  if (!host.view.floating) return false;
  // There is no clamp, so the piece may float partly outside the level; PlacedText reports sprites
  // that land outside as dropped.
  host.view.floating->at.col += by.col;
  host.view.floating->at.row += by.row;
  host.draw();
  return true;
}

void Gestures::Flip() {
  if (host.view.floating) {
    // Mirroring a floating piece is no history step; only its later "Paste" is.
    FlipPiece(host.view.floating->piece);
    host.draw();
  } else if (Selected()) {
    RunStep(QT_TRANSLATE_NOOP("EditStep", "Flip"), [&] { FlipArea(host.doc, host.view.selection); });
  }
}

void Gestures::Replace(std::uint8_t from, std::uint8_t to, bool wholeLevel) {
  int changed = 0;
  const Area area = wholeLevel ? WholeLevel(host.doc) : host.view.selection;
  RunStep(QT_TRANSLATE_NOOP("EditStep", "Replace Tile"), [&] { changed = ReplaceTile(host.doc, area, from, to); });
  // Set after RunStep because RunStep clears the note; 312 changed cells read "312 cells".
  note = tr("%n cell(s)", nullptr, changed);
  host.draw();
}

void Gestures::ApplyGrass() {
  int changed = 0;
  // Without a selection the whole level is used.
  const Area area = HasSelection() ? host.view.selection : WholeLevel(host.doc);
  RunStep(QT_TRANSLATE_NOOP("EditStep", "Auto Grass"), [&] { changed = GrowGrass(host.doc, area); });
  note = tr("%n cell(s)", nullptr, changed);
  host.draw();
}

QString Gestures::StatusNote() const {
  QString text;
  // Each non-empty part gets its own " | " prefix, so an empty selection text leaves just " | "
  // and the note.
  for (const QString& part : {SelectionText(host.doc, host.view.selection), note})
    if (!part.isEmpty()) text += QStringLiteral(" | ") + part;
  return text;
}

bool Gestures::Selected() {
  End();
  // A selection lying wholly outside the level counts as none.
  if (!ClipToLevel(host.doc, host.view.selection).Empty()) return true;
  note = tr("Nothing selected");
  host.draw();
  return false;
}

void Gestures::ShowOutline() {
  host.draw();
  TellOutline();
}

void Gestures::TellOutline() {
  const bool shown = HasSelection() || host.view.floating;
  // host.outlined is called only when the shown state flips, not on every redraw.
  if (shown == outlineShown) return;
  outlineShown = shown;
  host.outlined(shown);
}

void Gestures::Place() {
  // The piece is taken out before the step, so the redraw inside RunStep no longer shows it
  // floating.
  const FloatingPiece floating = std::move(*host.view.floating);
  host.view.floating.reset();
  Placed placed;
  RunStep(QT_TRANSLATE_NOOP("EditStep", "Paste"), [&] { placed = PastePiece(host.doc, floating.piece, floating.at); });
  // The pasted area becomes the selection.
  host.view.selection = placed.area;
  note = PlacedText(placed);
  ShowOutline();
}

}  // namespace editor
