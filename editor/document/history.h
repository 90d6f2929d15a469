// Undo and redo for the document. The window marks each user operation as a
// step: BeginStep before the change, EndStep after it. A step keeps only what
// it changed (cells, sprite slots, the grid's size, the file name), so a huge
// level does not cost a full copy per step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/document.h"

namespace editor {

// The history keeps at most this many steps, and at most this many bytes
// of them, and drops the oldest first; the newest step is always kept.
inline constexpr std::size_t kHistorySteps = 200;
inline constexpr std::size_t kHistoryBytes = std::size_t(512) << 20;

// One cell or sprite slot that a step changed; a slot beyond the end of the
// shorter list counts as a free one.
template <typename T>
struct Change {
  std::uint32_t at;
  T before;
  T after;
};
using CellChange = Change<std::uint8_t>;
using SpriteChange = Change<EditorSprite>;

// The document as a step found it or left it: the sizes, the file name and,
// when the grid's size changed or most of it did, the whole grid; likewise
// the whole sprite list when most of it changed (a level replaced).
struct StepSide {
  std::int16_t maxCol = 0;
  std::int16_t maxRow = 0;
  std::vector<std::uint8_t> cells;
  std::size_t sprites = 0;  // length of the sprite list
  std::vector<EditorSprite> allSprites;
  std::string fileName;
};

struct Step {
  std::string name;
  StepSide before;
  StepSide after;
  bool wholeGrid = false;    // cells are in before/after, not in cellChanges
  bool wholeSprites = false; // sprites are in before/after, not in spriteChanges
  bool fileChanged = false;  // fileName is restored by undo and redo
  std::vector<CellChange> cellChanges;
  std::vector<SpriteChange> spriteChanges;
};

struct History {
  // The file the document is saved to (empty: none). Steps that change it
  // restore it, so an undone Open or New never writes over the wrong file.
  std::string fileName;

  std::deque<Step> steps;  // the first `done` can be undone, the rest redone
  std::size_t done = 0;
  std::optional<std::size_t> clean = 0;  // `done` when the document matched its file; none: never again
  std::size_t byteLimit = kHistoryBytes;

  // The document when the open step began.
  struct Open {
    std::string name;
    std::int16_t maxCol = 0;
    std::int16_t maxRow = 0;
    std::vector<std::uint8_t> cells;
    std::vector<EditorSprite> sprites;
    std::string fileName;
  };
  std::optional<Open> open;
  int depth = 0;  // a step begun inside an open step is part of it
};

void BeginStep(History& history, const Document& doc, std::string_view name);
// Records the open step; a step that changed nothing is dropped. Returns
// whether a step was recorded.
bool EndStep(History& history, const Document& doc);

// Both end an open step first. They return false when there is nothing to do.
bool Undo(History& history, Document& doc);
bool Redo(History& history, Document& doc);

// The name of the step Undo or Redo would take back, empty when none.
std::string_view UndoName(const History& history);
std::string_view RedoName(const History& history);

// The document now matches what was last written to its file.
void MarkClean(History& history);
bool IsModified(const History& history);

// Bytes held by one recorded step, and by all of them.
std::size_t StepBytes(const Step& step);
std::size_t MemoryBytes(const History& history);

}  // namespace editor
