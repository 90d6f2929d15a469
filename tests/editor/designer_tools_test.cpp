// The designer's tools on the document: joined strokes, rectangles, flood
// fill, resizing, picking and the zoom arithmetic.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/tools.h"
#include "editor/document/view_geometry.h"
#include "grid_picture.h"

namespace editor {
namespace {

struct LineCase {
  Cell from, to;
  std::string after;
};

class PaintLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(PaintLineTest, EveryCellBetweenTheEndsIsPaintedWithoutGaps) {
  Document doc = FromPicture("......./......./......./......./");
  // Every case paints tile 1 on an empty 7 by 4 grid.
  PaintLine(doc, {false, 1}, GetParam().from, GetParam().to);
  EXPECT_EQ(Picture(doc), GetParam().after);
}

// The line takes one cell per step along its longer side: from 0,0 to 6,3 it paints one cell in
// each of the 7 columns, two per row after the first, and reversing the ends gives the same cells.
INSTANTIATE_TEST_SUITE_P(Strokes, PaintLineTest,
                         testing::Values(LineCase{{0, 0}, {0, 0}, "1....../......./......./......./"},
                                         LineCase{{0, 1}, {6, 1}, "......./1111111/......./......./"},
                                         LineCase{{6, 1}, {0, 1}, "......./1111111/......./......./"},
                                         LineCase{{2, 0}, {2, 3}, "..1..../..1..../..1..../..1..../"},
                                         LineCase{{0, 0}, {3, 3}, "1....../.1...../..1..../...1.../"},
                                         LineCase{{0, 0}, {6, 3}, "1....../.11..../...11../.....11/"},
                                         // Ends outside the grid: the part inside is painted.
                                         LineCase{{-3, 2}, {10, 2}, "......./......./1111111/......./"}));

TEST(PaintLineTest, SpritesArePlacedOnEveryCellOfTheStrokeAndNothingOutside) {
  Document doc = FromPicture("..../..../..../..../");
  // Columns -2 and -1 are skipped, so four sprites join the marker in slot 0 and the last slot is
  // 4.
  EXPECT_TRUE(PaintLine(doc, {true, 4}, {-2, 0}, {3, 0}));
  EXPECT_EQ(doc.lastSprite(), 4);  // the marker and columns 0 to 3
  // Row -1 lies wholly outside, so nothing is painted and false comes back.
  EXPECT_FALSE(PaintLine(doc, {false, 2}, {-5, -1}, {9, -1}));
  EXPECT_EQ(Picture(doc), "..../..../..../..../");
}

// A sprite stroke drawn as pointer positions in pixels (20 per cell, no
// scroll): one sprite in each cell it reaches, however the pointer drifts.
struct SpriteStrokeCase {
  const char* name;
  std::vector<std::vector<std::pair<double, double>>> strokes;  // each from press to release
  std::map<std::pair<int, int>, int> sprites;                   // cell -> how many stand there
};

std::ostream& operator<<(std::ostream& out, const SpriteStrokeCase& c) { return out << c.name; }

class SpriteStrokeTest : public testing::TestWithParam<SpriteStrokeCase> {};

TEST_P(SpriteStrokeTest, PlacesOneSpriteInEachCellAStrokeReaches) {
  Document doc = FromPicture("..../..../..../..../");
  bool changed = false;
  // Each inner list is one press-to-release with a fresh ToolStroke; within a stroke a cell gets
  // one sprite however often the pointer returns, as in DriftOverTheEdgeAndBack, whose cells run
  // 0, 0, 1, 1, 0, 1 and give one sprite each.
  for (const auto& path : GetParam().strokes) {
    ToolStroke stroke({true, 5});
    for (const auto& [x, y] : path)
      changed |= stroke.To(doc, {CellFromPixel(x, 0), CellFromPixel(y, 0)});
  }
  std::map<std::pair<int, int>, int> sprites;
  // Slot 0 is skipped as the marker; live sprites are counted by the cell they stand on.
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot)
    if (doc.sprites[slot].alive) ++sprites[{int(doc.sprites[slot].x), int(doc.sprites[slot].y)}];
  EXPECT_EQ(sprites, GetParam().sprites);
  // The strokes report a change exactly when some sprite was placed.
  EXPECT_EQ(changed, !GetParam().sprites.empty());
}

// With scroll 0, pixel 19 falls in cell 0 and pixel 21 in cell 1; the points in
// OutsideTheGridPlacesNothing land left of, right of or below the 4 by 4 level.
INSTANTIATE_TEST_SUITE_P(
    Drift, SpriteStrokeTest,
    testing::Values(SpriteStrokeCase{"StillClick", {{{10, 10}}}, {{{0, 0}, 1}}},
                    SpriteStrokeCase{"DriftInsideTheCell", {{{10, 10}, {11, 10}, {12, 11}, {13, 13}, {12, 12}}}, {{{0, 0}, 1}}},
                    SpriteStrokeCase{"DriftOverTheEdgeAndBack",
                                     {{{18, 10}, {19, 10}, {20, 11}, {21, 11}, {19, 10}, {21, 10}}},
                                     {{{0, 0}, 1}, {{1, 0}, 1}}},
                    SpriteStrokeCase{"DragAlongARow", {{{5, 30}, {25, 30}, {26, 31}, {45, 30}, {65, 30}}},
                                     {{{0, 1}, 1}, {{1, 1}, 1}, {{2, 1}, 1}, {{3, 1}, 1}}},
                    SpriteStrokeCase{"OutsideTheGridPlacesNothing", {{{-30, 10}, {90, 10}, {10, 95}}}, {}},
                    // A second click on the cell piles another sprite on purpose.
                    SpriteStrokeCase{"TwoClicksOnOneCell", {{{10, 10}, {12, 10}}, {{11, 11}}}, {{{0, 0}, 2}}}),
    [](const testing::TestParamInfo<SpriteStrokeCase>& c) { return std::string(c.param.name); });

TEST(SpriteStrokeTest, TilesStillJoinUpAndTheEraserErasesEachCellReached) {
  Document doc = FromPicture("..../..../..../..../");
  ToolStroke tiles({false, 2});
  EXPECT_TRUE(tiles.To(doc, {0, 0}));
  EXPECT_TRUE(tiles.To(doc, {3, 0}));
  EXPECT_EQ(Picture(doc), "2222/..../..../..../");
  // CreateSprite takes the sprite type, then column and row, so both sprites stand at 1, 2.
  for (int i = 0; i < 2; ++i) CreateSprite(doc, 4, 1, 2);
  ToolStroke eraser({true, kEraser});
  EXPECT_TRUE(eraser.To(doc, {1, 2}));
  // One eraser touch kills every sprite in the cell, not only the top one.
  EXPECT_FALSE(doc.sprites[1].alive || doc.sprites[2].alive);  // the whole pile
}

struct RectangleCase {
  Cell a, b;
  std::int16_t tile;
  std::string after;
};

class FillRectangleTest : public testing::TestWithParam<RectangleCase> {};

// Each case starts from a 5 by 4 grid of 3s.
TEST_P(FillRectangleTest, FillsTheCellsBetweenTheCornersClippedToTheGrid) {
  Document doc = FromPicture("33333/33333/33333/33333/");
  FillRectangle(doc, {false, GetParam().tile}, GetParam().a, GetParam().b);
  EXPECT_EQ(Picture(doc), GetParam().after);
}

// The corners may come in either order; kEraser clears tiles to empty, and the case from -4,3 to
// 1,9 is clipped to columns 0 and 1 of row 3.
INSTANTIATE_TEST_SUITE_P(Rectangles, FillRectangleTest,
                         testing::Values(RectangleCase{{1, 1}, {3, 2}, 1, "33333/31113/31113/33333/"},
                                         RectangleCase{{3, 2}, {1, 1}, 1, "33333/31113/31113/33333/"},
                                         RectangleCase{{2, 2}, {2, 2}, 5, "33333/33333/33533/33333/"},
                                         RectangleCase{{-4, 3}, {1, 9}, kEraser, "33333/33333/33333/..333/"},
                                         RectangleCase{{-4, -4}, {9, 9}, 0, "00000/00000/00000/00000/"}));

TEST(FillRectangleTest, OutsideTheGridNothingChanges) {
  Document doc = FromPicture("33333/33333/33333/33333/");
  // Both rectangles lie wholly outside, to the right and above, so false comes back and the grid
  // stays the same.
  EXPECT_FALSE(FillRectangle(doc, {false, 1}, {5, 0}, {9, 3}));
  EXPECT_FALSE(FillRectangle(doc, {false, 1}, {0, -3}, {4, -1}));
  EXPECT_EQ(Picture(doc), "33333/33333/33333/33333/");
  Document none;
  // A default Document has no cells, so any rectangle falls outside it.
  EXPECT_FALSE(FillRectangle(none, {false, 1}, {0, 0}, {3, 3}));
}

TEST(FillRectangleTest, SpriteEraserClearsEveryCellOfTheRectangleButTheMarker) {
  Document doc = FromPicture("..../..../..../..../..../");
  // Four type-1 sprites stand along row 3; the rectangle over columns 1 to 3 also covers the
  // marker's cell.
  for (int x = 0; x < 4; ++x) CreateSprite(doc, 1, std::int16_t(x), 3);
  FillRectangle(doc, {true, kEraser}, {1, 0}, {3, 4});
  int alive = 0;
  for (const EditorSprite& s : doc.sprites) alive += s.alive;
  EXPECT_EQ(alive, 2);  // column 0's hydrant, and the marker at 3, 3
  EXPECT_TRUE(doc.sprites[0].alive);
}

struct FloodCase {
  const char* name;
  std::string before;
  Cell start;
  std::uint8_t value;
  std::string after;
  int changed;
};

class FloodFillTest : public testing::TestWithParam<FloodCase> {};

TEST_P(FloodFillTest, FillsTheCellsJoinedThroughTheirSides) {
  const FloodCase& c = GetParam();
  Document doc = FromPicture(c.before);
  EXPECT_EQ(FloodFill(doc, c.start, c.value), c.changed);
  EXPECT_EQ(Picture(doc), c.after);
}

// The count is the number of cells changed: in WindsRoundCorners the 7 empty cells inside the
// walls, reached only through shared sides; a start already holding the value, or outside the
// grid, changes none.
INSTANTIATE_TEST_SUITE_P(
    Regions, FloodFillTest,
    testing::Values(
        FloodCase{"WholeEmptyGrid", "..../..../..../..../", {2, 2}, 4, "4444/4444/4444/4444/", 16},
        FloodCase{"StopsAtOtherTiles", "..3./.33./3.../..../", {0, 0}, 1, "113./133./3.../..../", 3},
        FloodCase{"DiagonalsDoNotJoin", "1.../.1../..1./...1/", {0, 0}, 5, "5.../.1../..1./...1/", 1},
        FloodCase{"WindsRoundCorners", "33333/3..33/3.3.3/3...3/33333/", {1, 1}, 2, "33333/32233/32323/32223/33333/",
                  7},
        FloodCase{"ErasesATile", "22../22../..../..../", {1, 1}, kEmptyCell, "..../..../..../..../", 4},
        FloodCase{"SameValueChangesNothing", "22../22../..../..../", {0, 0}, 2, "22../22../..../..../", 0},
        FloodCase{"OutsideChangesNothing", "22../22../..../..../", {4, 0}, 1, "22../22../..../..../", 0}),
    [](const testing::TestParamInfo<FloodCase>& row) { return std::string(row.param.name); });

TEST(FloodFillTest, TheLargestLevelsFillWithoutRecursion) {
  // A winding one-cell path through a whole 998 x 32 level, and a 181 x 181
  // level of 32761 cells: a recursive fill would overflow the stack.
  Document snake;
  MakeEmptyLevel(snake, 998, 32);
  // Odd rows are walls with one gap, at column 997 when r % 4 is 1 and at column 0 when it is 3,
  // so the open path zigzags down to row 31's gap at column 0.
  for (int r = 1; r < 32; r += 2)
    for (int c = 0; c < 998; ++c)
      if (c != (r % 4 == 1 ? 997 : 0)) snake.Cell(c, r) = 4;
  // 16 open even rows of 998 cells plus one gap in each of the 16 odd rows: 15984 cells.
  const int path = 16 * 998 + 16;  // the even rows and the gaps
  EXPECT_EQ(FloodFill(snake, {0, 0}, 3), path);
  EXPECT_EQ(snake.Cell(0, 31), 3);

  Document square;
  MakeEmptyLevel(square, 181, 181);
  EXPECT_EQ(FloodFill(square, {90, 90}, 1), 181 * 181);
}

TEST(ResizeLevelTest, KeepsTheContentAtTheTopLeftAndRemovesSpritesOutside) {
  Document doc = FromPicture("12345/23451/34512/45123/51234/");
  CreateSprite(doc, 1, 4, 0);  // slot 1: outside once narrower
  CreateSprite(doc, 3, 2, 4);  // slot 2: outside once shorter
  CreateSprite(doc, 4, 3, 3);  // slot 3: stays
  // ResizeLevel returns how many sprites it removed: the one in column 4 and the one in row 4.
  EXPECT_EQ(ResizeLevel(doc, 4, 4), 2);
  EXPECT_EQ(Picture(doc), "1234/2345/3451/4512/");
  EXPECT_FALSE(doc.sprites[1].alive);
  EXPECT_FALSE(doc.sprites[2].alive);
  EXPECT_TRUE(doc.sprites[3].alive);
  EXPECT_TRUE(doc.sprites[0].alive);
  CreateSprite(doc, 2, 0, 0);  // the lowest slot freed by the resize is the next one taken
  EXPECT_TRUE(doc.sprites[1].alive);
  EXPECT_EQ(doc.sprites[1].def, 2);
  // The vector stays at four slots, so the freed slot was reused rather than a new one appended.
  EXPECT_EQ(doc.sprites.size(), 4u);

  // Growing removes no sprite and fills the new columns and row with empty cells.
  EXPECT_EQ(ResizeLevel(doc, 6, 5), 0);
  EXPECT_EQ(Picture(doc), "1234../2345../3451../4512../....../");
  // The grown level still converts to a level string without error.
  EXPECT_TRUE(MakeString(doc).ok());
}

TEST(PickAtTest, GivesTheTopSpriteElseTheTile) {
  Document doc = FromPicture("3.../..../..../..../");
  CreateSprite(doc, 1, 1, 1);
  CreateSprite(doc, 4, 1, 1);
  struct Case { Cell cell; std::optional<ToolState> tool; };
  // A tile cell picks that tile, an empty cell the tile eraser, a cell with two sprites the one
  // created last, the marker's cell sprite type 0, and a cell outside nothing.
  const Case cases[] = {
      {{0, 0}, ToolState{false, 3}},   {{2, 0}, ToolState{false, kEraser}},
      {{1, 1}, ToolState{true, 4}},    {{3, 3}, ToolState{true, 0}},  // the marker
      {{4, 0}, std::nullopt},          {{0, -1}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto picked = PickAt(doc, c.cell);
    ASSERT_EQ(picked.has_value(), c.tool.has_value()) << c.cell.col << ", " << c.cell.row;
    if (!picked) continue;
    EXPECT_EQ(picked->placingSprites, c.tool->placingSprites) << c.cell.col << ", " << c.cell.row;
    EXPECT_EQ(picked->selection, c.tool->selection) << c.cell.col << ", " << c.cell.row;
  }
}

TEST(ViewGeometryTest, ZoomStepsAndCellSizes) {
  // A cell is 20 pixels at 100%, scaled with the zoom: 75% gives 15.
  EXPECT_EQ(CellPixelsAt(25), 5);
  EXPECT_EQ(CellPixelsAt(100), 20);
  EXPECT_EQ(CellPixelsAt(400), 80);
  EXPECT_EQ(CellPixelsAt(75), 15);
  EXPECT_EQ(CellPixelsAt(150), 30);
  // Zoom moves through fixed steps such as 75, 100, 150 and 200; it stops at 400 and 25, and a
  // zoom between steps, like 130, steps on from 100.
  EXPECT_EQ(StepZoom(100, 1), 150);
  EXPECT_EQ(StepZoom(100, -1), 75);
  EXPECT_EQ(StepZoom(150, 1), 200);
  EXPECT_EQ(StepZoom(130, 1), 150);  // not a step: from 100%
  EXPECT_EQ(StepZoom(400, 1), 400);
  EXPECT_EQ(StepZoom(25, -3), 25);
  // The scroll range ends with the level's last cell in view.
  EXPECT_EQ(MaxScroll(51, 848, 20), 9);
  // The result is in cells: the view less one pixel for the border, 847 pixels, holds 169 whole
  // cells of 5, and 998 - 169 = 829; at 20 pixels it holds 42, and 51 - 42 = 9.
  EXPECT_EQ(MaxScroll(998, 848, 5), 829);
  // A level that fits never scrolls: the result stops at 0.
  EXPECT_EQ(MaxScroll(30, 848, 20), 0);
  EXPECT_EQ(MaxScroll(41, 600, 20), 12);  // 30 rows fill 600 pixels: the border needs one more
}

// Fit Level: the largest step showing the level's whole height.
struct FitCase {
  int rows, viewHeight, zoom;
};

class FitZoomTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitZoomTest, PicksTheLargestStepShowingTheHeight) {
  const FitCase& c = GetParam();
  // Fit picks the largest step at which rows times cell pixels stays below the view height,
  // leaving a pixel for the border: 20 rows at 150% need 600 pixels and fit only a view of 601.
  EXPECT_EQ(FitZoom(c.rows, c.viewHeight), c.zoom) << c.rows << " rows in " << c.viewHeight;
}

INSTANTIATE_TEST_SUITE_P(Levels, FitZoomTest,
                         testing::Values(FitCase{5, 600, 400},    // 400 pixels at 400%
                                         FitCase{7, 600, 400},    // 560
                                         FitCase{8, 600, 200},    // 640 at 400%: too high
                                         FitCase{19, 600, 150},   // 570
                                         FitCase{20, 600, 100},   // 600 at 150% leaves no pixel for the border
                                         FitCase{20, 601, 150},   // and one more pixel has room for it
                                         FitCase{32, 600, 75},    // 480 at 75%, 640 at 100%
                                         FitCase{40, 600, 50},    // 600 at 75%: no border
                                         FitCase{119, 600, 25},   // 595
                                         FitCase{200, 600, 25},   // nothing shows it: the smallest
                                         FitCase{1, 0, 25}));     // a view not yet laid out

// Zooming about the pointer: the cell under it before is under it after.
struct ZoomCase {
  // Scroll values are in cells; pointer is a pixel offset within the view.
  int zoomBefore, scrollBefore, zoomAfter;
  double pointer;
  int levelCells;
  int scrollAfter;
};

class ZoomAboutPointerTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAboutPointerTest, KeepsTheCellUnderThePointer) {
  const ZoomCase& c = GetParam();
  // The cell under the pointer before the zoom: in the first case scroll 10 plus pixel 400 at 20
  // pixels per cell gives cell 30.
  const int cell = CellFromPixel(c.pointer, float(c.scrollBefore), CellPixelsAt(c.zoomBefore));
  const int cellPixels = CellPixelsAt(c.zoomAfter);
  // At 400%, 80 pixels per cell, keeping cell 30 under pixel 400 gives 30 - 400/80 = 25; zooming
  // to 25% from the same place would need -50 and stops at 0.
  const int scroll = ScrollKeepingCell(cell, c.pointer, cellPixels, MaxScroll(c.levelCells, 848, cellPixels));
  EXPECT_EQ(scroll, c.scrollAfter);
  // The round trip is checked only where the scroll was not held at either end.
  if (scroll > 0 && scroll < MaxScroll(c.levelCells, 848, cellPixels)) {
    EXPECT_EQ(CellFromPixel(c.pointer, float(scroll), cellPixels), cell);
  }
}

// In the case from 400% at 190 to 100% with the pointer at 0, a scroll of 190 is held at
// MaxScroll(200, 848, 20), which is 200 - 42 = 158.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomAboutPointerTest,
                         testing::Values(ZoomCase{100, 10, 400, 400, 200, 25},   // cell 30 under pixel 400
                                         ZoomCase{400, 25, 100, 400, 200, 10},   // and back
                                         ZoomCase{100, 10, 25, 400, 998, 0},     // cell 30 is at pixel 150
                                         ZoomCase{25, 500, 400, 847, 998, 659},  // cell 669
                                         ZoomCase{100, 0, 200, 0, 200, 0},
                                         ZoomCase{50, 100, 100, 100, 200, 105},  // cell 110 at 10 x 10
                                         ZoomCase{400, 190, 100, 0, 200, 158},   // cell 190, held at the end
                                         ZoomCase{200, 0, 100, 847, 30, 0}));    // the level fits

}  // namespace
}  // namespace editor
