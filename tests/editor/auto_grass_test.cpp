// Grass that finishes itself: strokes and rectangles with Auto Grass on, the
// rule applied to an area, and each change undone whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/auto_grass.h"
#include "editor/document/history.h"
#include "grid_picture.h"

namespace editor {
namespace {

// before and after are grid pictures, one row per slash; autoGrass is on unless a case turns it
// off, as only the last one does.
struct StrokeCase {
  const char* name;
  std::string before;
  std::int16_t tile;
  std::vector<Cell> stroke;
  std::string after;
  bool autoGrass = true;
};

class AutoGrassStrokeTest : public testing::TestWithParam<StrokeCase> {};

// The stroke is one step: undo brings back the level as it was, grass included.
TEST_P(AutoGrassStrokeTest, PaintsGrassOnTopsAndUndoesWithTheStroke) {
  const StrokeCase& c = GetParam();
  Document doc = FromPicture(c.before);
  History history;
  // The whole stroke sits inside one step, so a single Undo must give back the level as it was,
  // grass changes and all.
  BeginStep(history, doc, "Paint");
  ToolState tool{false, c.tile};
  tool.autoGrass = c.autoGrass;
  ToolStroke stroke(tool);
  // Successive cells are joined: a stroke from 2,1 to 2,3 also paints 2,2, which is why that case
  // shows three rows of ground.
  for (Cell cell : c.stroke) stroke.To(doc, cell);
  EndStep(history, doc);
  EXPECT_EQ(Picture(doc), c.after);
  // A stroke that changes nothing is not undone; the check below then only confirms the level was
  // left as it was.
  if (c.before != c.after) {
    ASSERT_TRUE(Undo(history, doc));
  }
  EXPECT_EQ(Picture(doc), c.before);
}

// In the pictures a dot is an empty cell; painting kGroundTile with the rule off leaves 4, and
// kEarthTile leaves 5 under a 3.
constexpr std::int16_t kSky = 0;
constexpr std::int16_t kCrate = 1;

// Read together, the cases show the rule: ground or earth with an empty or sky cell directly above
// becomes 3, grass that gets covered takes the tile beneath it, a crate above does not cover it,
// and row 0 never grows grass since nothing lies above it.
INSTANTIATE_TEST_SUITE_P(
    Strokes, AutoGrassStrokeTest,
    testing::Values(
        StrokeCase{"OneCellOnTheBottomEdge", "...../...../...../...../", kGroundTile, {{2, 3}}, "...../...../...../..3../"},
        StrokeCase{"AColumnGetsGrassOnTopOnly", "...../...../...../...../", kGroundTile, {{2, 1}, {2, 3}},
                   "...../..3../..4../..4../"},
        StrokeCase{"EarthToo", "...../...../...../...../", kEarthTile, {{2, 2}, {2, 3}}, "...../...../..3../..5../"},
        StrokeCase{"BuriedGrassTakesTheGroundBelow", "...../...../..3../..4../", kEarthTile, {{2, 1}},
                   "...../..3../..4../..4../"},
        StrokeCase{"BuriedGrassOverEarthBecomesEarth", "...../...../..3../..5../", kEarthTile, {{2, 1}},
                   "...../..3../..5../..5../"},
        StrokeCase{"ErasingTheTopMovesTheGrassDown", "...../..3../..4../..4../", kEraser, {{2, 1}},
                   "...../...../..3../..4../"},
        StrokeCase{"PaintingSkyOverTheTopMovesItDown", "...../..3../..4../..5../", kSky, {{2, 1}, {2, 2}},
                   "...../..0../..0../..3../"},
        StrokeCase{"ALedgeOverTheFloorLeavesTheFloorAlone", "...../...../...../44444/", kGroundTile, {{1, 1}, {3, 1}},
                   "...../.333./...../44444/"},
        StrokeCase{"UnderAnOverhangTheGroundStaysBare", "...../.333./...../...../", kGroundTile, {{2, 2}},
                   "...../.333./..4../...../"},
        StrokeCase{"SkyUnderAnOverhangStillGrows", "...../.333./...../...../", kGroundTile, {{2, 3}},
                   "...../.333./...../..3../"},
        StrokeCase{"TheTopEdgeHasNoSkyAbove", "...../...../...../...../", kGroundTile, {{0, 0}, {4, 0}},
                   "44444/...../...../...../"},
        StrokeCase{"ACrateOnGrassLeavesItGrass", "...../...../..3../..4../", kCrate, {{2, 1}},
                   "...../..1../..3../..4../"},
        StrokeCase{"OffPaintsPlainGround", "...../...../...../...../", kGroundTile, {{2, 2}, {2, 3}},
                   "...../...../..4../..4../", false}),
    [](const testing::TestParamInfo<StrokeCase>& row) { return row.param.name; });

// Only the rectangle's top row, row 2, has empty cells above it, so it alone turns to 3.
TEST(AutoGrassTest, ARectangleOfGroundGetsItsTopRow) {
  Document doc = FromPicture("...../...../...../...../");
  ToolState tool{false, kGroundTile};
  tool.autoGrass = true;
  EXPECT_TRUE(FillRectangle(doc, tool, {1, 2}, {3, 3}));
  EXPECT_EQ(Picture(doc), "...../...../.333./.444./");
}

// The fill reaches 10 empty cells: all 5 of row 1, three in row 2 and two in row 3; only row 1 has
// sky above, so only it becomes grass.
TEST(AutoGrassTest, AFloodFillOfGroundGetsGrassOnEveryTop) {
  const std::string pocket = "00000/...../.1.1./.111./11111/";
  Document doc = FromPicture(pocket);
  ToolState tool{false, kGroundTile, true};
  tool.autoGrass = true;
  EXPECT_EQ(FillWithTool(doc, tool, {0, 1}), 10);
  EXPECT_EQ(Picture(doc), "00000/33333/41414/41114/11111/");
  tool.autoGrass = false;
  Document plain = FromPicture(pocket);
  // The count is the same 10 with the rule off, so it counts filled cells, not grass added.
  EXPECT_EQ(FillWithTool(plain, tool, {0, 1}), 10);
  EXPECT_EQ(Picture(plain), "00000/44444/41414/41114/11111/");
}

// area reads here as column, row, width and height: 0, 0, 5, 4 is the whole 5 by 4 level; changed
// is GrowGrass's count of cells it rewrote.
struct AreaCase {
  const char* name;
  std::string before;
  Area area;
  std::string after;
  int changed;
};

class GrowGrassTest : public testing::TestWithParam<AreaCase> {};

TEST_P(GrowGrassTest, AppliesTheRuleInsideTheAreaOnly) {
  const AreaCase& c = GetParam();
  Document doc = FromPicture(c.before);
  EXPECT_EQ(GrowGrass(doc, c.area), c.changed);
  EXPECT_EQ(Picture(doc), c.after);
}

// WholeLevel counts 5: two tops in row 1 and columns 0, 3 and 4 of row 3, each open above, while
// columns 1 and 2 of row 3 sit under ground and stay 4; in ReadsAboveTheAreaWithoutWritingIt the
// column's top at row 1 lies outside the area and stays 4, yet the cells inside still see ground
// above and stay bare.
INSTANTIATE_TEST_SUITE_P(
    Areas, GrowGrassTest,
    testing::Values(AreaCase{"WholeLevel", "...../.44../.44../44444/", {0, 0, 5, 4}, "...../.33../.44../34433/", 5},
                    AreaCase{"OnlyTheSelectedColumns", "...../.44../.44../44444/", {3, 0, 2, 4},
                             "...../.44../.44../44433/", 2},
                    AreaCase{"ReadsAboveTheAreaWithoutWritingIt", "...../..4../..4../..4../", {2, 2, 1, 2},
                             "...../..4../..4../..4../", 0},
                    AreaCase{"CutAtTheLevelsEdges", "...../...../...../44444/", {3, 2, 9, 9},
                             "...../...../...../44433/", 2},
                    AreaCase{"AStackOfGrassKeepsOnlyItsTop", "...../.3.../.3.../.5.../", {0, 0, 5, 4},
                             "...../.3.../.5.../.5.../", 1},
                    AreaCase{"SettledLevelIsLeftAlone", "...../.3.../.4.../34333/", {0, 0, 5, 4},
                             "...../.3.../.4.../34333/", 0}),
    [](const testing::TestParamInfo<AreaCase>& row) { return row.param.name; });

}  // namespace
}  // namespace editor
