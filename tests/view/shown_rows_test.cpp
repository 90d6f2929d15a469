// The rows a new frame shows again: those that differ from the rows on the
// screen in any pixel, first or last, and those whose screen is not known.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "game/view/shown_rows.h"

namespace {

using game::kViewHeight;
using game::kViewWidth;
using Runs = std::vector<std::pair<int, int>>;  // top, count

struct RowsCase {
  const char* name;
  std::vector<int> shown;      // rows of the first frame on the screen; {-1}: all
  std::vector<int> changed;    // rows of the second frame that differ from the first
  std::vector<int> forgotten;  // rows then repainted in part
  std::vector<int> reshown;    // rows of the second frame then shown
  Runs runs;                   // of the second frame
};

class ShownRowsTest : public testing::TestWithParam<RowsCase> {};

// Every pixel its own; a changed row differs in its first pixel when even,
// in its last when odd.
game::Frame Pattern() {
  game::Frame f;
  std::iota(f.pixels.begin(), f.pixels.end(), game::Pixel{0xff000000});
  return f;
}

TEST_P(ShownRowsTest, RunsOfRowsToShowAgain) {
  const RowsCase& c = GetParam();
  const game::Frame first = Pattern();
  game::Frame second = first;
  for (int row : c.changed) second.pixels[std::size_t(row * kViewWidth + (row % 2 ? kViewWidth - 1 : 0))] ^= 0x10101;
  game::ShownRows rows;
  std::vector<int> shown = c.shown;
  if (shown == std::vector<int>{-1}) {
    shown.resize(kViewHeight);
    std::iota(shown.begin(), shown.end(), 0);
  }
  for (int row : shown) rows.Shown(first.pixels, row);
  for (int row : c.forgotten) rows.Forget(row);
  for (int row : c.reshown) rows.Shown(second.pixels, row);
  Runs runs;
  rows.ForChanged(second.pixels, [&](int top, int count) { runs.emplace_back(top, count); });
  EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownRowsTest,
    testing::Values(RowsCase{"NothingShownYet", {}, {}, {}, {}, {{0, kViewHeight}}},
                    RowsCase{"AllShownNoneChanged", {-1}, {}, {}, {}, {}},
                    RowsCase{"ChangedRowsTogetherAndApart",
                             {-1},
                             {3, 4, 10, 198, 199},
                             {},
                             {},
                             {{3, 2}, {10, 1}, {198, 2}}},
                    RowsCase{"FirstAndLastRows", {-1}, {0, kViewHeight - 1}, {}, {}, {{0, 1}, {kViewHeight - 1, 1}}},
                    RowsCase{"SomeRowsNeverShown", {0, 1, 2, 5}, {}, {}, {}, {{3, 2}, {6, kViewHeight - 6}}},
                    RowsCase{"ChangedRowsShownAgain", {-1}, {3, 4, 5}, {}, {3, 5}, {{4, 1}}},
                    RowsCase{"RowsRepaintedInPart", {-1}, {}, {7, 8}, {}, {{7, 2}}},
                    RowsCase{"RepaintedInPartThenWhole", {-1}, {}, {7, 8}, {7}, {{8, 1}}}),
    [](const testing::TestParamInfo<RowsCase>& p) { return p.param.name; });

}  // namespace
