// The minimap's scale and where a level larger than the strip sits under it.
#include <gtest/gtest.h>

#include "editor/document/minimap_geometry.h"

namespace editor {
namespace {

struct LayoutCase {
  const char* name;
  int cols, rows, stripWidth;
  Area shown;
  MinimapLayout expected;
};

class MinimapLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MinimapLayoutTest, ScalesAndCentresTheShownCells) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(LayOutMinimap(c.cols, c.rows, c.stripWidth, c.shown), c.expected);
}

// Each expected layout is scale, horizontal offset, vertical offset, width and height. For
// example, 200 columns fit 852 pixels at scale 4 (800) but not at 5 (1000), so 12 rows take 48
// pixels. The centred long level's offset is the middle of its view, 500 + 43 / 2 = 521, less half
// the strip, 426. At the end of the level the offset stops at 999 - 852 = 147.
INSTANTIATE_TEST_SUITE_P(
    Levels, MinimapLayoutTest,
    testing::Values(
        LayoutCase{"SmallLevelGrowsToTheHeightLimit", 60, 12, 852, {0, 0, 43, 12}, {8, 0, 0, 852, 96}},
        LayoutCase{"NarrowStripLimitsTheScale", 200, 12, 852, {0, 0, 43, 12}, {4, 0, 0, 852, 48}},
        LayoutCase{"LongLevelAtItsStart", 999, 32, 852, {0, 0, 43, 30}, {1, 0, 0, 852, 32}},
        LayoutCase{"LongLevelCentredOnTheView", 999, 32, 852, {500, 0, 43, 30}, {1, 521 - 426, 0, 852, 32}},
        LayoutCase{"LongLevelAtItsEnd", 999, 32, 852, {956, 2, 43, 30}, {1, 147, 0, 852, 32}},
        LayoutCase{"TallLevelSlidesDown", 32, 999, 852, {0, 500, 43, 30}, {1, 0, 515 - 48, 852, 96}},
        LayoutCase{"NoLevel", 0, 0, 852, {}, {1, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

TEST(MinimapCellTest, PixelsMapToCellsInsideTheLevel) {
  // With scale 4 and offset 8, pixel 0 maps to column (0 + 8) / 4 = 2 and pixel 47 maps to row 11;
  // pixels past a 30 by 12 level stop at its last cell.
  const MinimapLayout layout{4, 8, 0, 100, 48};
  EXPECT_EQ(MinimapCell(layout, 200, 12, 0, 0), (Cell{2, 0}));
  EXPECT_EQ(MinimapCell(layout, 200, 12, 7, 47), (Cell{3, 11}));
  EXPECT_EQ(MinimapCell(layout, 30, 12, 500, 500), (Cell{29, 11}));
  // The scroll puts the point mid-view: 100 - 42 / 2 = 79 and 16 - 28 / 2 = 2. Near the origin it
  // stops at 0.
  EXPECT_EQ(CentredScroll({100, 16}, 42, 28), (Cell{79, 2}));
  EXPECT_EQ(CentredScroll({3, 1}, 42, 28), (Cell{0, 0}));
}

}  // namespace
}  // namespace editor
