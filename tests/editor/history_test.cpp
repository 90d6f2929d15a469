// The document's history: each kind of change undone and redone exactly, the
// cap, redo after a new step, the clean point, and the size of a step.
#include "editor/document/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "editor/document/tools.h"

namespace editor {
namespace {

// The level that Level0 loads, giving sprites in slots 0 to 3.
constexpr const char* kLevel0 = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";

// Every slot, free ones included, and the grid: what undo must give back.
void ExpectSameDocument(const Document& a, const Document& b) {
  // Free slots are compared too: undo must give back a freed slot's definition and position, not
  // just which slots are alive.
  EXPECT_EQ(a.mapMaxCol, b.mapMaxCol);
  EXPECT_EQ(a.mapMaxRow, b.mapMaxRow);
  EXPECT_EQ(a.mapCells, b.mapCells);
  ASSERT_EQ(a.sprites.size(), b.sprites.size());
  for (std::size_t i = 0; i < a.sprites.size(); ++i) {
    EXPECT_EQ(a.sprites[i].alive, b.sprites[i].alive) << "slot " << i;
    EXPECT_EQ(a.sprites[i].def, b.sprites[i].def) << "slot " << i;
    EXPECT_EQ(a.sprites[i].x, b.sprites[i].x) << "slot " << i;
    EXPECT_EQ(a.sprites[i].y, b.sprites[i].y) << "slot " << i;
  }
}

Document Level0() {
  Document doc;
  EXPECT_TRUE(LoadMap(doc, kLevel0).ok());
  // The sprites go into slots 4 and 5, then slot 4 is freed, so live slot 5 sits past a gap.
  CreateSprite(doc, 5, 7, 2);
  CreateSprite(doc, 6, 8, 2);
  KillSprite(doc, 7, 2);  // a free slot between live ones
  return doc;
}

// An empty 31 x 11 level: every cell can be painted with a change.
Document Blank() {
  Document doc;
  MakeEmptyLevel(doc, 31, 11);
  return doc;
}

// Wraps change in one step. EndStep returning true means the step was kept, which needs the change
// to leave the document different.
void Edit(History& h, Document& doc, const char* name, const std::function<void(Document&)>& change) {
  BeginStep(h, doc, name);
  change(doc);
  EXPECT_TRUE(EndStep(h, doc)) << name;
}

struct ChangeCase {
  const char* name;
  std::function<void(Document&, History&)> change;
};

TEST(HistoryTest, EachKindOfChangeIsUndoneAndRedoneExactly) {
  // On Level0, "sprite into the free slot" fills slot 4, "sprite at the end" fills slot 4 and adds
  // slot 6, and "sprites erased" frees slot 5. "file name" changes only the history's own field,
  // which undo must restore as well.
  const ChangeCase cases[] = {
      {"one cell", [](Document& d, History&) { d.Cell(3, 4) = 2; }},
      {"most cells", [](Document& d, History&) { std::fill(d.mapCells.begin(), d.mapCells.end(), 1); }},
      {"sprite into the free slot", [](Document& d, History&) { CreateSprite(d, 9, 1, 1); }},
      {"sprite at the end", [](Document& d, History&) { CreateSprite(d, 9, 1, 1), CreateSprite(d, 8, 2, 1); }},
      {"sprites erased", [](Document& d, History&) { KillSprite(d, 8, 2); }},
      {"every sprite moved", [](Document& d, History&) { for (auto& s : d.sprites) s.x += 1; }},
      {"new level", [](Document& d, History&) { MakeEmptyLevel(d, 5, 7); }},
      {"other level", [](Document& d, History&) { ASSERT_TRUE(LoadMap(d, "008004Z8Z8 0020011").ok()); }},
      {"file name", [](Document&, History& h) { h.fileName = "other.lxt"; }},
      {"stroke", [](Document& d, History&) { PaintLine(d, ToolState{false, 3, false}, {0, 9}, {20, 5}); }},
      {"rectangle", [](Document& d, History&) { FillRectangle(d, ToolState{true, kEraser, false}, {0, 0}, {25, 10}); }},
      {"fill", [](Document& d, History&) { EXPECT_GT(FloodFill(d, {0, 0}, 5), 0); }},
      {"smaller, sprites outside", [](Document& d, History&) { EXPECT_GT(ResizeLevel(d, 8, 4), 0); }},
      {"larger", [](Document& d, History&) { ResizeLevel(d, 41, 21); }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    History h;
    // Set before BeginStep so the step records it and undo can be checked for bringing it back.
    h.fileName = "level.lxt";
    Document doc = Level0();
    const Document before = doc;
    BeginStep(h, doc, c.name);
    c.change(doc, h);
    ASSERT_TRUE(EndStep(h, doc));
    const Document after = doc;
    const std::string afterFile = h.fileName;
    EXPECT_EQ(UndoName(h), c.name);

    ASSERT_TRUE(Undo(h, doc));
    ExpectSameDocument(doc, before);
    EXPECT_EQ(h.fileName, "level.lxt");
    EXPECT_EQ(RedoName(h), c.name);
    // With a single step, undo leaves nothing to undo, and the step's name moves to the redo side.
    EXPECT_EQ(UndoName(h), "");
    ASSERT_TRUE(Redo(h, doc));
    ExpectSameDocument(doc, after);
    EXPECT_EQ(h.fileName, afterFile);
    // Redo has used the only step, so a second redo fails.
    EXPECT_FALSE(Redo(h, doc));
  }
}

// The first free slot above 0, found by looking at every slot: the rule that
// CreateSprite must keep however the slots were freed or given back.
std::size_t FirstFreeByScan(const Document& doc) {
  // Returns sprites.size() when every slot is live, which is the slot CreateSprite appends.
  std::size_t slot = 1;
  while (slot < doc.sprites.size() && doc.sprites[slot].alive) ++slot;
  return slot;
}

TEST(HistoryTest, RandomEditsUndoneAndRedoneKeepTheDocumentsAndTheFirstFreeSlot) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 20; ++trial) {
    History h;
    Document doc = Level0();
    // states mirrors the history: doc must equal states[at], and entries past at are what redo can
    // bring back.
    std::vector<Document> states{doc};  // states[i]: after i steps
    std::size_t at = 0;
    for (int move = 0; move < 150; ++move) {
      const auto pick = rng() % 10;
      // Two moves in ten undo and one in ten redoes. When that is not possible the move falls
      // through to an edit.
      if (pick < 2 && at > 0) {
        ASSERT_TRUE(Undo(h, doc));
        --at;
      } else if (pick < 3 && at + 1 < states.size()) {
        ASSERT_TRUE(Redo(h, doc));
        ++at;
      } else {
        const auto x = std::int16_t(rng() % 6);
        const auto y = std::int16_t(rng() % 3);
        BeginStep(h, doc, "Edit");
        if (pick < 6) {
          // Taken before CreateSprite, so the check shows the new sprite went to the lowest free
          // slot, however earlier undos and resizes freed slots.
          const std::size_t expected = FirstFreeByScan(doc);
          CreateSprite(doc, std::int16_t(rng() % 10), x, y);
          ASSERT_TRUE(doc.sprites[expected].alive);
          ASSERT_EQ(doc.sprites[expected].x, float(x));
        } else if (pick < 8) {
          KillSprite(doc, x, y);
        } else if (pick < 9) {
          ResizeLevel(doc, int(4 + rng() % 6), doc.mapMaxRow + 1);  // frees the slots of sprites cut off
        } else if (x <= doc.mapMaxCol) {
          doc.Cell(x, y) = std::uint8_t(rng() % 8);
        }
        // Only a step that changed the document is kept. The redo states past at are then dropped,
        // as the history drops them, and the new state is appended.
        if (EndStep(h, doc)) {
          states.resize(++at);
          states.push_back(doc);
        }
      }
      ExpectSameDocument(doc, states[at]);
      // Stop at the first mismatch, since every later move would fail too.
      if (testing::Test::HasFailure()) return;
    }
  }
}

TEST(HistoryTest, KeepsTheNewestStepsAndDropsTheOldestFirst) {
  History h;
  Document doc = Blank();
  const std::size_t extra = 5;
  std::vector<std::uint8_t> afterExtra;
  // kHistorySteps + 5 steps, each painting its own cell, so the five oldest steps must be dropped.
  for (std::size_t i = 0; i < kHistorySteps + extra; ++i) {
    Edit(h, doc, "Paint", [i](Document& d) { d.mapCells[i] = std::uint8_t(i % 5 == 0 ? 1 : 2); });
    // The grid after the five steps the cap drops, which is the oldest state undo can reach.
    if (i + 1 == extra) afterExtra = doc.mapCells;
  }
  std::size_t undone = 0;
  while (Undo(h, doc)) ++undone;
  EXPECT_EQ(undone, kHistorySteps);
  EXPECT_EQ(doc.mapCells, afterExtra);
}

TEST(HistoryTest, ANewStepForgetsWhatCouldBeRedone) {
  History h;
  Document doc = Level0();
  Edit(h, doc, "Paint", [](Document& d) { d.Cell(0, 0) = 1; });
  Edit(h, doc, "Place Sprite", [](Document& d) { CreateSprite(d, 3, 0, 0); });
  ASSERT_TRUE(Undo(h, doc));
  Edit(h, doc, "Erase", [](Document& d) { d.Cell(1, 0) = 0; });
  // Undo left "Place Sprite" redoable, and the new "Erase" step discarded it.
  EXPECT_FALSE(Redo(h, doc));
  EXPECT_EQ(RedoName(h), "");
  EXPECT_EQ(UndoName(h), "Erase");
}

TEST(HistoryTest, AStepThatChangedNothingIsDroppedAndANestedStepIsPartOfItsOuterStep) {
  History h;
  Document doc = Level0();
  BeginStep(h, doc, "Paint");
  // A step with no change is not kept.
  EXPECT_FALSE(EndStep(h, doc));
  doc.Cell(0, 0) = 1;  // changed and changed back within one step
  BeginStep(h, doc, "Paint");
  doc.Cell(0, 0) = 2;
  doc.Cell(0, 0) = 1;
  // The cell ends as it began, so the step counts as unchanged: EndStep compares the result, not
  // the edits made along the way.
  EXPECT_FALSE(EndStep(h, doc));
  EXPECT_EQ(UndoName(h), "");

  BeginStep(h, doc, "Open");
  BeginStep(h, doc, "Paint");
  doc.Cell(1, 1) = 3;
  // Begun inside "Open", this step's EndStep returns false, and its change belongs to the outer
  // step.
  EXPECT_FALSE(EndStep(h, doc));
  MakeEmptyLevel(doc, 6, 6);
  EXPECT_TRUE(EndStep(h, doc));
  EXPECT_EQ(UndoName(h), "Open");
  // One undo reverts both the painted cell and the new level, and nothing is left to undo.
  ASSERT_TRUE(Undo(h, doc));
  EXPECT_EQ(doc.Cell(1, 1), Level0().Cell(1, 1));
  EXPECT_FALSE(Undo(h, doc));
}

TEST(HistoryTest, UndoEndsADragStillInProgress) {
  History h;
  Document doc = Level0();
  const Document before = doc;
  BeginStep(h, doc, "Paint");
  doc.Cell(2, 2) = 4;
  // Undo with "Paint" still open ends that step first, so the step is kept and is the one undone.
  ASSERT_TRUE(Undo(h, doc));
  ExpectSameDocument(doc, before);
  EXPECT_EQ(RedoName(h), "Paint");
}

TEST(HistoryTest, TheCleanPointFollowsUndoAndIsLostWithTheStateItMarked) {
  History h;
  Document doc = Level0();
  EXPECT_FALSE(IsModified(h));
  Edit(h, doc, "Paint", [](Document& d) { d.Cell(0, 0) = 1; });
  EXPECT_TRUE(IsModified(h));
  // The clean point is the state after the first paint, reached again by the undo and the redo
  // below.
  MarkClean(h);
  EXPECT_FALSE(IsModified(h));
  Edit(h, doc, "Paint", [](Document& d) { d.Cell(0, 0) = 2; });
  EXPECT_TRUE(IsModified(h));
  Undo(h, doc);
  EXPECT_FALSE(IsModified(h));
  Undo(h, doc);
  EXPECT_TRUE(IsModified(h));
  Redo(h, doc);
  EXPECT_FALSE(IsModified(h));

  Undo(h, doc);  // the saved state can now only be redone ...
  Edit(h, doc, "Erase", [](Document& d) { d.Cell(0, 0) = 0; });  // ... and is gone
  Undo(h, doc);
  // Undoing "Erase" reaches a state that was never marked clean.
  EXPECT_TRUE(IsModified(h));

  History capped;
  doc = Blank();
  // The clean point is the empty history. One step past the cap drops the oldest step and with it
  // the way back, so every state undo reaches is modified.
  MarkClean(capped);
  for (std::size_t i = 0; i <= kHistorySteps; ++i)
    Edit(capped, doc, "Paint", [i](Document& d) { d.mapCells[i] = 6; });
  while (Undo(capped, doc)) EXPECT_TRUE(IsModified(capped));
}

// Replacing a whole level costs a copy of it per step: the byte bound drops
// the oldest such steps, and undo still walks back through the newest ones.
TEST(HistoryTest, KeepsNoMoreBytesThanItsBoundAndAtLeastTheNewestStep) {
  // Each step replaces the grid with a 100 x 100 one of a single value, so every step costs about
  // a full grid.
  const auto replaceWith = [](int fill) {
    return [fill](Document& d) {
      MakeEmptyLevel(d, 100, 100);
      std::fill(d.mapCells.begin(), d.mapCells.end(), std::uint8_t(fill));
    };
  };
  Document doc = Blank();
  replaceWith(0)(doc);
  History probe;
  Edit(probe, doc, "Open", replaceWith(1));
  const std::size_t oneStep = MemoryBytes(probe);
  // At least 20,000 bytes, because the step holds the grid from before and the grid from after.
  ASSERT_GT(oneStep, 2 * 100u * 100u);  // the grid before and after

  struct Bound {
    std::size_t limit;
    std::size_t stepsKept;
  };
  // A limit of three and a half steps keeps 3, and exactly one step keeps 1. Even a limit of 1
  // byte still keeps the newest step.
  for (const Bound bound : {Bound{3 * oneStep + oneStep / 2, 3}, Bound{oneStep, 1}, Bound{1, 1}}) {
    History h;
    h.byteLimit = bound.limit;
    replaceWith(0)(doc);
    for (int fill = 1; fill <= 6; ++fill) Edit(h, doc, "Open", replaceWith(fill));
    // Memory exceeds a limit smaller than one step only by that single kept step.
    EXPECT_LE(MemoryBytes(h), std::max(bound.limit, oneStep)) << bound.limit;
    std::size_t undone = 0;
    while (Undo(h, doc)) ++undone;
    EXPECT_EQ(undone, bound.stepsKept) << bound.limit;
    // Six steps filled 1 to 6, so undoing k of them leaves fill 6 - k, for example 3 when three
    // steps are kept.
    EXPECT_EQ(doc.mapCells, std::vector<std::uint8_t>(100 * 100, std::uint8_t(6 - bound.stepsKept)));
    EXPECT_TRUE(IsModified(h));  // the clean point went with the dropped steps
  }
}

// A step keeps what it changed, not the level: one cell and one sprite on a
// level of a million sprites cost bytes, not megabytes.
TEST(HistoryTest, ASmallChangeToAHugeLevelCostsLittle) {
  Document doc;
  MakeEmptyLevel(doc, 999, 32);
  // A million sprites cycle over columns 0 to 998 and rows 0 to 31.
  for (int i = 0; i < 1'000'000; ++i) CreateSprite(doc, 1, std::int16_t(i % 999), std::int16_t(i % 32));
  History h;
  Edit(h, doc, "Paint", [](Document& d) { d.Cell(5, 5) = 1; });
  Edit(h, doc, "Erase Sprite", [](Document& d) { KillSprite(d, 998, 30); });
  // Two steps stay under 200,000 bytes while the sprite list alone holds a million entries, so
  // each step holds only what changed.
  EXPECT_LT(MemoryBytes(h), 200'000u);
  EXPECT_GT(MemoryBytes(h), 0u);
}

}  // namespace
}  // namespace editor
