/*
 * Records edits as undoable steps and replays them. BeginStep snapshots the grid, sprites and file
 * name; nested pairs only count depth, and the outermost EndStep compares the snapshot with the
 * document. For the cells and then for the sprites it keeps either the differing items or both
 * whole lists, whichever is smaller. Push drops the redo steps, appends, and trims the oldest past
 * kHistorySteps or byteLimit, shifting done and clean. Undo and Redo first close any open step;
 * clean holds the done count that matches the saved file.
 */
#include "editor/document/history.h"

#include <algorithm>

namespace editor {

namespace {

bool Same(std::uint8_t a, std::uint8_t b) { return a == b; }

bool Same(const EditorSprite& a, const EditorSprite& b) {
  return a.alive == b.alive && a.x == b.x && a.y == b.y && a.def == b.def;
}

template <typename T>
T At(const std::vector<T>& items, std::size_t i) {
  return i < items.size() ? items[i] : T{};
}

// Keeps the items that differ while that is smaller than the two lists, else
// (or when they cannot be compared item by item) the two lists whole.
// Returns whether it kept them whole.
template <typename T>
bool Record(std::vector<T>&& before, const std::vector<T>& after, bool comparable, std::vector<Change<T>>& changes,
            std::vector<T>& wholeBefore, std::vector<T>& wholeAfter) {
  // most is how many Change records fit in the bytes of both whole lists. If a Change<T> took
  // eight times sizeof(T), two lists of 1000 items would allow 250 changes.
  const std::size_t most = (before.size() + after.size()) * sizeof(T) / sizeof(Change<T>);
  const std::size_t items = std::max(before.size(), after.size());
  // The loop stops as soon as changes passes most, so a large difference is not fully built before
  // it is given up.
  for (std::size_t i = 0; comparable && i < items && changes.size() <= most; ++i) {
    // Past the end of the shorter list At gives T{}, so the extra items of a grown or shrunk list
    // are compared with a default item.
    const T b = At(before, i);
    const T a = At(after, i);
    if (!Same(a, b)) changes.push_back({std::uint32_t(i), b, a});
  }
  if (comparable && changes.size() <= most) {
    changes.shrink_to_fit();
    return false;
  }
  // Assigning a new vector frees the capacity, which StepBytes would otherwise still count.
  changes = std::vector<Change<T>>();  // gives the memory back
  wholeBefore = std::move(before);
  wholeAfter = after;
  return true;
}

bool ChangesNothing(const Step& step) {
  // An edit that ends where it began gives a step that matches here and is not pushed, so no empty
  // undo entry appears.
  return !step.wholeGrid && !step.wholeSprites && !step.fileChanged && step.cellChanges.empty() &&
         step.spriteChanges.empty() &&
         step.before.maxCol == step.after.maxCol && step.before.maxRow == step.after.maxRow &&
         step.before.sprites == step.after.sprites;
}

void Push(History& history, Step&& step) {
  history.steps.erase(history.steps.begin() + std::ptrdiff_t(history.done), history.steps.end());
  // After this, IsModified stays true until the next MarkClean.
  if (history.clean && *history.clean > history.done) history.clean.reset();  // the saved state was undone
  history.steps.push_back(std::move(step));
  ++history.done;
  std::size_t bytes = MemoryBytes(history);
  // The newest step is always kept, even when it alone is over byteLimit; bytes is updated by
  // subtraction rather than a recount.
  while (history.steps.size() > 1 && (history.steps.size() > kHistorySteps || bytes > history.byteLimit)) {
    bytes -= StepBytes(history.steps.front());
    history.steps.pop_front();
    --history.done;
    // clean counts steps from the front, so dropping the front moves it down one. A clean of 0
    // pointed before the dropped step, which can no longer be reached.
    if (history.clean && (*history.clean)-- == 0) history.clean.reset();
  }
}

void Apply(History& history, Document& doc, const Step& step, bool forward) {
  const StepSide& to = forward ? step.after : step.before;
  doc.mapMaxCol = to.maxCol;
  doc.mapMaxRow = to.maxRow;
  // Cell changes index mapCells directly; they exist only when both sides had the same grid size,
  // which the line above has just set.
  if (step.wholeGrid)
    doc.mapCells = to.cells;
  else
    for (const CellChange& c : step.cellChanges) doc.mapCells[c.at] = forward ? c.after : c.before;
  if (step.wholeSprites) {
    ClearSprites(doc);
    // Setting slot by slot grows the list and records every dead sprite's slot as free again.
    for (std::size_t slot = 0; slot < to.allSprites.size(); ++slot) SetSprite(doc, slot, to.allSprites[slot]);
  } else {
    // Resizing first means changes at slots past the target length have already been cut away, so
    // they are skipped.
    ResizeSprites(doc, to.sprites);
    for (const SpriteChange& s : step.spriteChanges)
      if (s.at < to.sprites) SetSprite(doc, s.at, forward ? s.after : s.before);
  }
  if (step.fileChanged) history.fileName = to.fileName;
}

}  // namespace

void BeginStep(History& history, const Document& doc, std::string_view name) {
  // Only the outermost BeginStep takes the snapshot, so nested edits join one step under the outer
  // name.
  if (history.depth++ > 0) return;
  history.open = History::Open{std::string(name), doc.mapMaxCol, doc.mapMaxRow, doc.mapCells, doc.sprites,
                               history.fileName};
}

bool EndStep(History& history, const Document& doc) {
  // An EndStep with no open step does nothing. Only the EndStep closing the outermost step can
  // return true, and only when something changed.
  if (history.depth == 0 || --history.depth > 0) return false;
  History::Open open = std::move(*history.open);
  history.open.reset();

  Step step;
  step.name = std::move(open.name);
  // Only the counts are set here; Record fills the whole lists when it keeps them.
  step.before = {open.maxCol, open.maxRow, {}, open.sprites.size(), {}, open.fileName};
  step.after = {doc.mapMaxCol, doc.mapMaxRow, {}, doc.sprites.size(), {}, history.fileName};
  step.fileChanged = open.fileName != history.fileName;
  // Cells can be compared one by one only when the dimensions and the cell count match; otherwise
  // both grids are kept whole.
  const bool sameGrid = step.before.maxCol == step.after.maxCol && step.before.maxRow == step.after.maxRow &&
                        open.cells.size() == doc.mapCells.size();
  step.wholeGrid = Record(std::move(open.cells), doc.mapCells, sameGrid, step.cellChanges, step.before.cells,
                          step.after.cells);
  step.wholeSprites = Record(std::move(open.sprites), doc.sprites, true, step.spriteChanges,
                             step.before.allSprites, step.after.allSprites);
  if (ChangesNothing(step)) return false;
  Push(history, std::move(step));
  return true;
}

bool Undo(History& history, Document& doc) {
  while (history.depth > 0) EndStep(history, doc);
  if (history.done == 0) return false;
  --history.done;
  Apply(history, doc, history.steps[history.done], false);
  return true;
}

bool Redo(History& history, Document& doc) {
  while (history.depth > 0) EndStep(history, doc);
  if (history.done == history.steps.size()) return false;
  Apply(history, doc, history.steps[history.done], true);
  ++history.done;
  return true;
}

std::string_view UndoName(const History& history) {
  return history.done > 0 ? std::string_view(history.steps[history.done - 1].name) : std::string_view();
}

std::string_view RedoName(const History& history) {
  return history.done < history.steps.size() ? std::string_view(history.steps[history.done].name)
                                              : std::string_view();
}

void MarkClean(History& history) { history.clean = history.done; }

// With no clean mark, the document always counts as modified.
bool IsModified(const History& history) { return history.clean != history.done; }

// Capacities are counted rather than sizes, so the total follows the memory actually held;
// shrink_to_fit in Record keeps the two close.
std::size_t StepBytes(const Step& s) {
  return sizeof(Step) + s.name.capacity() + s.before.cells.capacity() + s.after.cells.capacity() +
         s.before.fileName.capacity() + s.after.fileName.capacity() +
         (s.before.allSprites.capacity() + s.after.allSprites.capacity()) * sizeof(EditorSprite) +
         s.cellChanges.capacity() * sizeof(CellChange) + s.spriteChanges.capacity() * sizeof(SpriteChange);
}

std::size_t MemoryBytes(const History& history) {
  std::size_t bytes = 0;
  for (const Step& s : history.steps) bytes += StepBytes(s);
  return bytes;
}

}  // namespace editor
