#include "editor/document/history.h"

#include <algorithm>

namespace editor {

namespace {

bool Same(const EditorSprite& a, const EditorSprite& b) {
  return a.alive == b.alive && a.x == b.x && a.y == b.y && a.def == b.def;
}

EditorSprite SlotOf(const std::vector<EditorSprite>& sprites, std::size_t slot) {
  return slot < sprites.size() ? sprites[slot] : EditorSprite{};
}

// Fills the cell part of a step: single cells while that is smaller than
// both grids, else the grids whole.
void RecordCells(Step& step, std::vector<std::uint8_t>&& before, const std::vector<std::uint8_t>& after) {
  if (step.before.maxCol == step.after.maxCol && step.before.maxRow == step.after.maxRow &&
      before.size() == after.size()) {
    const std::size_t most = 2 * after.size() / sizeof(CellChange);
    for (std::size_t i = 0; i < after.size() && step.cellChanges.size() <= most; ++i)
      if (before[i] != after[i]) step.cellChanges.push_back({std::uint32_t(i), before[i], after[i]});
    if (step.cellChanges.size() <= most) {
      step.cellChanges.shrink_to_fit();
      return;
    }
  }
  step.cellChanges = std::vector<CellChange>();  // gives the memory back
  step.wholeGrid = true;
  step.before.cells = std::move(before);
  step.after.cells = after;
}

// Single slots while that is smaller than both lists, else the lists whole.
void RecordSprites(Step& step, std::vector<EditorSprite>&& before, const std::vector<EditorSprite>& after) {
  const std::size_t slots = std::max(before.size(), after.size());
  const std::size_t most = (before.size() + after.size()) * sizeof(EditorSprite) / sizeof(SpriteChange);
  for (std::size_t slot = 0; slot < slots && step.spriteChanges.size() <= most; ++slot) {
    const EditorSprite b = SlotOf(before, slot);
    const EditorSprite a = SlotOf(after, slot);
    if (!Same(a, b)) step.spriteChanges.push_back({std::uint32_t(slot), b, a});
  }
  if (step.spriteChanges.size() <= most) {
    step.spriteChanges.shrink_to_fit();
    return;
  }
  step.spriteChanges = std::vector<SpriteChange>();
  step.wholeSprites = true;
  step.before.allSprites = std::move(before);
  step.after.allSprites = after;
}

bool ChangesNothing(const Step& step) {
  return !step.wholeGrid && !step.wholeSprites && !step.fileChanged && step.cellChanges.empty() &&
         step.spriteChanges.empty() &&
         step.before.maxCol == step.after.maxCol && step.before.maxRow == step.after.maxRow &&
         step.before.sprites == step.after.sprites;
}

void Push(History& history, Step&& step) {
  history.steps.erase(history.steps.begin() + std::ptrdiff_t(history.done), history.steps.end());
  if (history.clean && *history.clean > history.done) history.clean.reset();  // the saved state was undone
  history.steps.push_back(std::move(step));
  ++history.done;
  if (history.steps.size() > kHistorySteps) {
    history.steps.pop_front();
    --history.done;
    if (history.clean && (*history.clean)-- == 0) history.clean.reset();
  }
}

void Apply(History& history, Document& doc, const Step& step, bool forward) {
  const StepSide& to = forward ? step.after : step.before;
  doc.mapMaxCol = to.maxCol;
  doc.mapMaxRow = to.maxRow;
  if (step.wholeGrid)
    doc.MapCells = to.cells;
  else
    for (const CellChange& c : step.cellChanges) doc.MapCells[c.index] = forward ? c.after : c.before;
  if (step.wholeSprites) {
    ClearSprites(doc);
    for (std::size_t slot = 0; slot < to.allSprites.size(); ++slot) SetSprite(doc, slot, to.allSprites[slot]);
  } else {
    ResizeSprites(doc, to.sprites);
    for (const SpriteChange& s : step.spriteChanges)
      if (s.slot < to.sprites) SetSprite(doc, s.slot, forward ? s.after : s.before);
  }
  if (step.fileChanged) history.fileName = to.fileName;
}

}  // namespace

void BeginStep(History& history, const Document& doc, std::string_view name) {
  if (history.depth++ > 0) return;
  history.open = History::Open{std::string(name), doc.mapMaxCol, doc.mapMaxRow, doc.MapCells, doc.Sprites,
                               history.fileName};
}

bool EndStep(History& history, const Document& doc) {
  if (history.depth == 0 || --history.depth > 0) return false;
  History::Open open = std::move(*history.open);
  history.open.reset();

  Step step;
  step.name = std::move(open.name);
  step.before = {open.maxCol, open.maxRow, {}, open.sprites.size(), {}, open.fileName};
  step.after = {doc.mapMaxCol, doc.mapMaxRow, {}, doc.Sprites.size(), {}, history.fileName};
  step.fileChanged = open.fileName != history.fileName;
  RecordCells(step, std::move(open.cells), doc.MapCells);
  RecordSprites(step, std::move(open.sprites), doc.Sprites);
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

bool IsModified(const History& history) { return history.clean != history.done; }

std::size_t MemoryBytes(const History& history) {
  std::size_t bytes = 0;
  for (const Step& s : history.steps)
    bytes += sizeof(Step) + s.name.capacity() + s.before.cells.capacity() + s.after.cells.capacity() +
             s.before.fileName.capacity() + s.after.fileName.capacity() +
             (s.before.allSprites.capacity() + s.after.allSprites.capacity()) * sizeof(EditorSprite) +
             s.cellChanges.capacity() * sizeof(CellChange) + s.spriteChanges.capacity() * sizeof(SpriteChange);
  return bytes;
}

}  // namespace editor
