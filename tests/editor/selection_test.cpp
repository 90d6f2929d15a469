// Rectangles of the level as pieces: copy, cut, delete, paste, move, flip and
// replace on a small level drawn as text, each one undo step taken back and
// made again exactly; the player marker never moves; pieces as text.
#include "editor/document/selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/document/history.h"
#include "editor/document/piece_text.h"

namespace editor {
namespace {

// Six by four, the marker at 3,3; slot 2 is free between live sprites.
//   012345     sprites: 1 gremlin (4) at 1,1; 3 hydrant (1) at 2,1;
//   123450              4 life (5) at 4,2
//   234501
//   444444
Document Small() {
  Document doc;
  MakeEmptyLevel(doc, 6, 4);
  // Rows 0 to 2 get (col + row) % 6, so each row is the one above it shifted left by one.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 6; ++col) doc.Cell(col, row) = static_cast<std::uint8_t>((col + row) % 6);
  for (int col = 0; col < 6; ++col) doc.Cell(col, 3) = 4;
  CreateSprite(doc, 4, 1, 1);
  // The sprite made here takes slot 2 and is killed again. Pastes then show that new sprites take
  // the lowest free slot first.
  CreateSprite(doc, 9, 0, 0);
  CreateSprite(doc, 1, 2, 1);
  CreateSprite(doc, 5, 4, 2);
  KillSprite(doc, 0, 0);
  return doc;
}

// The grid as rows of digits, "." for an empty cell.
std::vector<std::string> Rows(const Document& doc) {
  std::vector<std::string> rows;
  for (int row = 0; row <= doc.mapMaxRow; ++row) {
    std::string text;
    for (int col = 0; col <= doc.mapMaxCol; ++col) {
      const std::uint8_t v = doc.Cell(col, row);
      // Writing digits assumes tile values below 10, which holds for this level and every edit
      // tested on it.
      text += v == kEmptyCell ? '.' : static_cast<char>('0' + v);
    }
    rows.push_back(text);
  }
  return rows;
}

// The live sprites as "slot:def@x,y", by slot.
std::string Sprites(const Document& doc) {
  std::string text;
  for (std::size_t slot = 0; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
    // Dead slots are left out while the slot numbers stay, so any renumbering shows up in the
    // text.
    if (!s.alive) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(slot) + ":" + std::to_string(s.def) + "@" + std::to_string(int(s.x)) + "," +
            std::to_string(int(s.y));
  }
  return text;
}

void ExpectSameDocument(const Document& a, const Document& b, const char* when) {
  EXPECT_EQ(a.mapMaxCol, b.mapMaxCol) << when;
  EXPECT_EQ(a.mapMaxRow, b.mapMaxRow) << when;
  // Every slot is compared, dead ones too, so undo and redo must restore the slot layout and not
  // only the live sprites.
  EXPECT_EQ(a.mapCells, b.mapCells) << when;
  ASSERT_EQ(a.sprites.size(), b.sprites.size()) << when;
  for (std::size_t i = 0; i < a.sprites.size(); ++i) {
    EXPECT_EQ(a.sprites[i].alive, b.sprites[i].alive) << when << " slot " << i;
    EXPECT_EQ(a.sprites[i].def, b.sprites[i].def) << when << " slot " << i;
    EXPECT_EQ(a.sprites[i].x, b.sprites[i].x) << when << " slot " << i;
    EXPECT_EQ(a.sprites[i].y, b.sprites[i].y) << when << " slot " << i;
  }
}

// Corners (0,0)-(2,1): the tiles 012/123, the gremlin at 1,1 and the hydrant at 2,1.
Piece TopLeft() { return CopyArea(Small(), AreaBetween({2, 1}, {0, 0})); }

struct EditCase {
  const char* name;
  std::function<int(Document&)> edit;  // returns the count the operation gives
  int count;
  std::vector<std::string> rows;
  std::string sprites;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.name; }

// Runs the edit on Small() as one step and checks what it left, that the
// marker stayed, and that undo and redo give back each side exactly.
template <typename Edit>
void ExpectOneStep(const char* name, Edit edit, const std::vector<std::string>& rows, const std::string& sprites) {
  Document doc = Small();
  const Document before = doc;
  History history;
  BeginStep(history, doc, name);
  edit(doc);
  // EndStep returns true only when the edit was recorded as a step. An edit that changes nothing
  // gives false, as the test that pastes wholly outside shows.
  ASSERT_TRUE(EndStep(history, doc));
  EXPECT_EQ(Rows(doc), rows);
  EXPECT_EQ(Sprites(doc), sprites);
  // The marker in slot 0 must stay at its fixed spot, whatever the edit covered.
  EXPECT_EQ(doc.sprites[0].x, float(kMarkerX));
  EXPECT_EQ(doc.sprites[0].y, float(kMarkerY));
  const Document after = doc;

  // The step is offered for undo under the name it began with.
  EXPECT_EQ(UndoName(history), name);
  ASSERT_TRUE(Undo(history, doc));
  ExpectSameDocument(doc, before, "undone");
  ASSERT_TRUE(Redo(history, doc));
  ExpectSameDocument(doc, after, "redone");
}

class SelectionEdit : public testing::TestWithParam<EditCase> {};

TEST_P(SelectionEdit, IsOneStepUndoneAndRedoneExactly) {
  const EditCase& c = GetParam();
  // The count the edit returns is checked inside the step, before undo and redo run.
  ExpectOneStep(c.name, [&](Document& doc) { EXPECT_EQ(c.edit(doc), c.count); }, c.rows, c.sprites);
}


// DeleteAroundTheMarker covers columns and rows 1 to 3. It counts the gremlin and the hydrant,
// giving 2, and leaves out the marker, yet it empties the cell under the marker too. Replace
// counts the cells it changed: the 4s in rows 2 and 3 give 1 + 6 = 7, and across the whole level
// they give 1 + 1 + 1 + 6 = 9.
INSTANTIATE_TEST_SUITE_P(
    Edits, SelectionEdit,
    testing::Values(
        EditCase{"DeleteAroundTheMarker",
                 [](Document& d) { return DeleteArea(d, AreaBetween({1, 1}, {3, 3})); }, 2,
                 {"012345", "1...50", "2...01", "4...44"}, "0:0@3,3 4:5@4,2"},
        EditCase{"FlipAboveTheMarker",
                 [](Document& d) {
                   // Flipping columns 1 to 4 mirrors each x to 1 + 4 - x: the gremlin goes from 1
                   // to 4, the hydrant from 2 to 3 and the life from 4 to 1, and row 0's "1234"
                   // becomes "4321".
                   FlipArea(d, AreaBetween({1, 0}, {4, 2}));
                   return 0;
                 },
                 0, {"043215", "154320", "205431", "444444"}, "0:0@3,3 1:4@4,1 3:1@3,1 4:5@1,2"},
        EditCase{"FlipHoldingTheMarker",
                 [](Document& d) {
                   // The marker at 3,3 would mirror to 2,3 but stays put. The life goes from 4 to
                   // 0 + 5 - 4 = 1.
                   FlipArea(d, AreaBetween({0, 2}, {5, 3}));
                   return 0;
                 },
                 0, {"012345", "123450", "105432", "444444"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@1,2"},
        EditCase{"ReplaceInArea", [](Document& d) { return ReplaceTile(d, AreaBetween({0, 2}, {5, 3}), 4, 7); }, 7,
                 {"012345", "123450", "237501", "777777"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@4,2"},
        EditCase{"ReplaceWholeLevel", [](Document& d) { return ReplaceTile(d, WholeLevel(d), 4, 7); }, 9,
                 {"012375", "123750", "237501", "777777"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@4,2"},
        EditCase{"ReplaceEmptyCells",
                 [](Document& d) {
                   // Deleting (0,0)-(1,0) leaves two empty cells, and replacing the empty value
                   // with 2 fills exactly those two.
                   DeleteArea(d, AreaBetween({0, 0}, {1, 0}));
                   return ReplaceTile(d, WholeLevel(d), kEmptyCell, 2);
                 },
                 2, {"222345", "123450", "234501", "444444"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@4,2"}),
    [](const testing::TestParamInfo<EditCase>& c) { return std::string(c.param.name); });

// A paste or a move: the piece replaces everything in the cells it covers
// but the marker, and says what it replaced, kept and dropped.
struct PlaceCase {
  const char* name;
  std::function<Placed(Document&)> place;
  // Counts the piece's sprites that fell outside the grid; the next field counts the sprites
  // removed from the covered cells, and markerKept says whether the marker stood in them.
  int dropped;
  int replaced;
  bool markerKept;
  std::vector<std::string> rows;
  std::string sprites;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }

class PlacePiece : public testing::TestWithParam<PlaceCase> {};

// A paste refills the lowest free slots, while a move keeps each sprite's slot. In MoveOntoALife
// the gremlin stays in slot 1 and the hydrant in slot 3, and the life in slot 4 is removed.
// Sprites that travel with the moved area never count as replaced.
TEST_P(PlacePiece, ReplacesWhatStoodInItsCellsButTheMarker) {
  const PlaceCase& c = GetParam();
  ExpectOneStep(
      c.name,
      [&](Document& doc) {
        // The counts are checked inside the step; the rows and sprites are checked after it.
        const Placed placed = c.place(doc);
        EXPECT_EQ(placed.spritesDropped, c.dropped);
        EXPECT_EQ(placed.spritesReplaced, c.replaced);
        EXPECT_EQ(placed.markerKept, c.markerKept);
      },
      c.rows, c.sprites);
}

// TopLeft's gremlin and hydrant sit at piece offsets 1,1 and 2,1. Pasted at 4,1, the hydrant would
// land at 6,2, past the last column 5, so it is dropped, while the gremlin lands at 5,2 and
// replaces the life there. Pasted at -1,-1, they land at 0,0 and 1,0 and take free slot 2, then a
// new slot 5. Pasted at 0,0, the originals are replaced and the copies refill slots 1 and 2,
// leaving slot 3 free.
INSTANTIATE_TEST_SUITE_P(
    Places, PlacePiece,
    testing::Values(
        // Pasted back where it was copied from: one of each, never two.
        PlaceCase{"PasteOntoItsOwnCopy", [](Document& d) { return PastePiece(d, TopLeft(), {0, 0}); }, 0, 2, false,
                  {"012345", "123450", "234501", "444444"}, "0:0@3,3 1:4@1,1 2:1@2,1 4:5@4,2"},
        PlaceCase{"PasteOverTheMarkerAndALife", [](Document& d) { return PastePiece(d, TopLeft(), {3, 2}); }, 0, 1,
                  true, {"012345", "123450", "234012", "444123"}, "0:0@3,3 1:4@1,1 2:4@4,3 3:1@2,1 4:1@5,3"},
        PlaceCase{"CutThenPasteElsewhere",
                  [](Document& d) {
                    const Piece piece = CopyArea(d, AreaBetween({0, 0}, {2, 1}));
                    DeleteArea(d, AreaBetween({0, 0}, {2, 1}));
                    // The cut frees slots 1 and 3 as well as 2, so the pasted gremlin and hydrant
                    // take slots 1 and 2. The life at 4,2 is the one sprite replaced.
                    return PastePiece(d, piece, {3, 2});
                  },
                  0, 1, true, {"...345", "...450", "234012", "444123"}, "0:0@3,3 1:4@4,3 2:1@5,3"},
        PlaceCase{"PastePartlyOutsideOverALife", [](Document& d) { return PastePiece(d, TopLeft(), {4, 1}); }, 1, 1,
                  false, {"012345", "123401", "234512", "444444"}, "0:0@3,3 1:4@1,1 2:4@5,2 3:1@2,1"},
        PlaceCase{"PasteCutAtTheBottomRight", [](Document& d) { return PastePiece(d, TopLeft(), {4, 3}); }, 2, 0,
                  false, {"012345", "123450", "234501", "444401"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@4,2"},
        PlaceCase{"PasteCutAtTheTopLeft", [](Document& d) { return PastePiece(d, TopLeft(), {-1, -1}); }, 0, 0, false,
                  {"232345", "123450", "234501", "444444"}, "0:0@3,3 1:4@1,1 2:4@0,0 3:1@2,1 4:5@4,2 5:1@1,0"},
        PlaceCase{"MoveOverlappingDownRight",
                  [](Document& d) { return MoveArea(d, AreaBetween({0, 0}, {2, 1}), {1, 1}); }, 0, 0, false,
                  {"...345", ".01250", "212301", "444444"}, "0:0@3,3 1:4@2,2 3:1@3,2 4:5@4,2"},
        PlaceCase{"MoveOverlappingUpLeft", [](Document& d) { return MoveArea(d, AreaBetween({1, 1}, {4, 2}), {0, 0}); },
                  0, 0, false, {"234545", "3450.0", "2....1", "444444"}, "0:0@3,3 1:4@0,0 3:1@1,0 4:5@3,1"},
        PlaceCase{"MoveOntoALife", [](Document& d) { return MoveArea(d, AreaBetween({1, 1}, {2, 1}), {3, 2}); }, 0, 1,
                  false, {"012345", "1..450", "234231", "444444"}, "0:0@3,3 1:4@3,2 3:1@4,2"},
        PlaceCase{"MoveOntoTheMarker", [](Document& d) { return MoveArea(d, AreaBetween({1, 1}, {2, 1}), {2, 3}); }, 0,
                  0, true, {"012345", "1..450", "234501", "442344"}, "0:0@3,3 1:4@2,3 3:1@3,3 4:5@4,2"},
        PlaceCase{"MoveTheMarkersCell", [](Document& d) { return MoveArea(d, AreaBetween({3, 3}, {4, 3}), {0, 0}); }, 0,
                  0, false, {"442345", "123450", "234501", "444..4"}, "0:0@3,3 1:4@1,1 3:1@2,1 4:5@4,2"},
        PlaceCase{"MovePartlyOutside", [](Document& d) { return MoveArea(d, AreaBetween({0, 0}, {1, 1}), {5, 3}); }, 1,
                  0, false, {"..2345", "..3450", "234501", "444440"}, "0:0@3,3 3:1@2,1 4:5@4,2"}),
    [](const testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

TEST(Selection, CoverHoldsBothAreas) {
  struct Case { Area a; Area b; Area cover; };
  // Cover is the smallest area holding both. {0,0,2,2} and {3,1,1,4} span columns 0 to 3 and rows
  // 0 to 4, which gives {0,0,4,5}. An area of zero width counts as empty.
  const Case cases[] = {
      {{0, 0, 2, 2}, {3, 1, 1, 4}, {0, 0, 4, 5}},
      {{3, 1, 1, 4}, {0, 0, 2, 2}, {0, 0, 4, 5}},  // either order
      {{1, 1, 4, 4}, {2, 2, 1, 1}, {1, 1, 4, 4}},  // one inside the other
      {{}, {2, 3, 1, 2}, {2, 3, 1, 2}},            // an empty one adds nothing
      {{2, 3, 1, 2}, {5, 5, 0, 3}, {2, 3, 1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(Cover(c.a, c.b), c.cover);
}

TEST(Selection, CopyTakesEverySpriteInTheAreaButNeverTheMarker) {
  const Document doc = Small();
  // Piece sprites come in slot order without the marker, and their positions are relative to the
  // copied area's corner.
  const Piece whole = CopyArea(doc, WholeLevel(doc));
  EXPECT_EQ(whole.width, 6);
  EXPECT_EQ(whole.height, 4);
  EXPECT_EQ(whole.cells, doc.mapCells);
  EXPECT_EQ(whole.sprites, (std::vector<PieceSprite>{{4, 1, 1}, {1, 2, 1}, {5, 4, 2}}));
  // Clipped to the grid, relative to the clipped corner.
  const Piece corner = CopyArea(doc, AreaBetween({-3, -3}, {1, 1}));
  // The area is clipped to columns and rows 0 to 1, so the cells are 0,1 over 1,2 in row-major
  // order, and the gremlin keeps its offset of 1,1.
  EXPECT_EQ(corner.width, 2);
  EXPECT_EQ(corner.height, 2);
  EXPECT_EQ(corner.cells, (std::vector<std::uint8_t>{0, 1, 1, 2}));
  EXPECT_EQ(corner.sprites, (std::vector<PieceSprite>{{4, 1, 1}}));
  // An area that starts past the last column copies nothing.
  EXPECT_EQ(CopyArea(doc, AreaBetween({6, 0}, {9, 9})), Piece{});
}

TEST(Selection, CopyDeleteAndPasteBackGiveTheSameLevel) {
  // The areas are the whole level, an inner block and a single cell.
  for (const Area area : {AreaBetween({0, 0}, {5, 3}), AreaBetween({1, 1}, {4, 2}), AreaBetween({2, 1}, {2, 1})}) {
    Document doc = Small();
    const level::Result<std::string> before = MakeString(doc);
    const Piece piece = CopyArea(doc, area);
    DeleteArea(doc, area);
    // Pasting at the area's own corner puts every sprite back inside the grid, so none are dropped
    // and the level text must match the text from before.
    EXPECT_EQ(PastePiece(doc, piece, {area.col, area.row}).spritesDropped, 0);
    EXPECT_EQ(MakeString(doc).value(), before.value());
  }
}

TEST(Selection, FlippingAPieceTwiceGivesItBack) {
  Piece piece = TopLeft();
  FlipPiece(piece);
  // Each row reverses, 012/123 becoming 210/321, and a sprite's x becomes width - 1 - x: the
  // gremlin gets 3 - 1 - 1 = 1 and the hydrant gets 3 - 1 - 2 = 0.
  EXPECT_EQ(piece.cells, (std::vector<std::uint8_t>{2, 1, 0, 3, 2, 1}));
  EXPECT_EQ(piece.sprites, (std::vector<PieceSprite>{{4, 1, 1}, {1, 0, 1}}));
  FlipPiece(piece);
  EXPECT_EQ(piece, TopLeft());
}

// A piece wholly outside changes nothing, so it makes no undo step.
TEST(Selection, PastingEntirelyOutsideIsNoStep) {
  Document doc = Small();
  const Document before = doc;
  History history;
  BeginStep(history, doc, "Paste");
  // Column 6 is one past the last column, so no cell is covered and both sprites are dropped.
  const Placed placed = PastePiece(doc, TopLeft(), {6, 0});
  EXPECT_FALSE(EndStep(history, doc));
  EXPECT_TRUE(placed.area.Empty());
  EXPECT_EQ(placed.spritesDropped, 2);
  ExpectSameDocument(doc, before, "pasted outside");
}

TEST(Selection, NothingHappensWithoutAGrid) {
  // A default document has no grid, so every area is empty and no edit changes anything.
  Document doc;
  EXPECT_TRUE(WholeLevel(doc).Empty());
  EXPECT_EQ(CopyArea(doc, AreaBetween({0, 0}, {3, 3})), Piece{});
  EXPECT_EQ(DeleteArea(doc, AreaBetween({0, 0}, {3, 3})), 0);
  // With no grid, every pasted sprite falls outside, so both are dropped.
  EXPECT_EQ(PastePiece(doc, TopLeft(), {0, 0}).spritesDropped, 2);
  EXPECT_EQ(ReplaceTile(doc, WholeLevel(doc), 1, 2), 0);
  EXPECT_TRUE(doc.mapCells.empty());
  EXPECT_TRUE(doc.sprites.empty());
}

// Through the clipboard's text and back, any size down to one cell.
TEST(PieceText, PiecesSurviveTheirText) {
  const Document doc = Small();
  for (const Area area : {WholeLevel(doc), AreaBetween({0, 0}, {2, 1}), AreaBetween({1, 0}, {1, 3}),
                          AreaBetween({0, 1}, {5, 1}), AreaBetween({4, 2}, {4, 2})}) {
    const Piece piece = CopyArea(doc, area);
    const level::Result<std::string> text = PieceText(piece);
    ASSERT_TRUE(text.ok()) << text.reason();
    // Text with a trailing CRLF or LF must read back to the same piece.
    for (const std::string& pasted : {text.value(), text.value() + "\r\n", text.value() + "\n"}) {
      const level::Result<Piece> read = ReadPiece(pasted);
      ASSERT_TRUE(read.ok()) << read.reason();
      EXPECT_EQ(read.value(), piece) << text.value();
    }
  }
  EXPECT_EQ(PieceText(TopLeft()).value(), "003002012123  0010014 0020011");
  // An empty piece has no text.
  EXPECT_FALSE(PieceText(Piece{}).ok());
}

TEST(PieceText, AWholeLevelStringIsAPieceOfItsSize) {
  const char* level = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";
  // A whole level string reads as a piece of the level's full size, and its cells must match what
  // LoadMap makes of the same text.
  const level::Result<Piece> read = ReadPiece(level);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().width, 26);
  EXPECT_EQ(read.value().height, 11);
  EXPECT_EQ(read.value().sprites, (std::vector<PieceSprite>{{3, 3, 1}, {4, 10, 1}, {1, 17, 0}}));
  Document doc;
  ASSERT_TRUE(LoadMap(doc, level).ok());
  EXPECT_EQ(read.value().cells, doc.mapCells);
}

TEST(PieceText, RefusesTextThatIsNoLevelStringNamingTheKindOfFault) {
  using level::Problem;
  struct Case { const char* text; Problem problem; };
  const Case cases[] = {
      {"", Problem::kNoSize},          {"hello world", Problem::kNoSize},    {"12345", Problem::kNoSize},
      {"005005", Problem::kTilesCutShort}, {"005005Y8", Problem::kTilesCutShort}, {" 005005Y8 ", Problem::kNoSize},
      {"5x5Y8 ", Problem::kNoSize},    {"000005Y8 ", Problem::kNoSize},      {"gremlin at 3,3\n", Problem::kNoSize},
  };
  // Every refusal carries the same phrase in its reason. The problem field tells a text that has a
  // size but whose tiles stop early apart from a text with no usable size at its start, which
  // includes a text beginning with a space.
  for (const Case& c : cases) {
    const level::Result<Piece> read = ReadPiece(c.text);
    EXPECT_FALSE(read.ok()) << c.text;
    EXPECT_NE(read.reason().find("not a level string"), std::string::npos) << read.reason();
    EXPECT_EQ(read.problem(), c.problem) << c.text << ": " << read.reason();
  }
}

}  // namespace
}  // namespace editor
