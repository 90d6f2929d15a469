// The zoom and placement arithmetic: whole zooms only, the window within 80%
// of the screen at first start, full screen centred, high-DPI screens where a
// logical pixel is several device pixels.
#include <gtest/gtest.h>

#include "game/app/view_fit.h"

namespace game {
namespace {

constexpr Extent kView{320, 200};
constexpr Extent kMenuBar{0, 24};

struct ZoomCase {
  const char* name;
  Extent available;  // logical
  double dpr;
  int defaultZoom;
  int mostZoom;
};

class WindowZooms : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(WindowZooms, DefaultFitsIn80PercentAndTheLargestInTheWholeArea) {
  const ZoomCase& c = GetParam();
  EXPECT_EQ(DefaultZoom(kView, kMenuBar, c.available, c.dpr), c.defaultZoom);
  EXPECT_EQ(MostZoom(kView, kMenuBar, c.available, c.dpr), c.mostZoom);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowZooms,
    ::testing::Values(
        // 80% of 1040 is 832: 4 x 200 + 24 fits, 5 x 200 + 24 does not; the whole 1040 takes 5.
        ZoomCase{"FullHdUnderATaskbar", {1920, 1040}, 1.0, 4, 5},
        ZoomCase{"FullHdWhole", {1920, 1080}, 1.0, 4, 5},
        ZoomCase{"FourK", {3840, 2120}, 1.0, 8, 10},
        // Twice the device pixels: zoom 2 is 320 x 200 logical pixels.
        ZoomCase{"FourKAtTwice", {1920, 1040}, 2.0, 8, 10},
        // 1.5: zoom 3 is 640 x 400 logical, zoom 4 rounds up to 854 x 534 and 5 to 1067 x 667.
        ZoomCase{"FullHdAtOneAndAHalf", {1280, 680}, 1.5, 3, 4},
        ZoomCase{"WidthDecides", {700, 2000}, 1.0, 1, 2},
        ZoomCase{"TooSmallForOneStillOne", {200, 100}, 1.0, 1, 1},
        // Exactly 80%: 640 x 424 fits 800 x 530.
        ZoomCase{"ExactlyAtTheEdge", {800, 530}, 1.0, 2, 2}),
    [](const auto& param) { return std::string(param.param.name); });

struct PlaceCase {
  const char* name;
  Extent area;  // device pixels
  int zoom;     // 0: the largest that fits
  ViewPlacement expected;
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, CentresTheZoomedView) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceView(kView, c.area, c.zoom), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, Placement,
    ::testing::Values(PlaceCase{"WindowExactly", {960, 600}, 3, {3, 0, 0, 960, 600}},
                      PlaceCase{"FullHdFull", {1920, 1080}, 0, {5, 160, 40, 1600, 1000}},
                      PlaceCase{"FourKFull", {3840, 2160}, 0, {10, 320, 80, 3200, 2000}},
                      PlaceCase{"TallScreenWidthDecides", {1080, 1920}, 0, {3, 60, 660, 960, 600}},
                      PlaceCase{"OddRemainderDropsLeft", {645, 401}, 0, {2, 2, 0, 640, 400}},
                      PlaceCase{"SmallerThanTheViewShowsZoomOne", {300, 100}, 0, {1, -10, -50, 320, 200}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ZoomedSize, RoundsUpToWholeLogicalPixels) {
  EXPECT_EQ(ZoomedSize(kView, 3, 1.0), (Extent{960, 600}));
  EXPECT_EQ(ZoomedSize(kView, 4, 2.0), (Extent{640, 400}));
  EXPECT_EQ(ZoomedSize(kView, 1, 1.5), (Extent{214, 134}));  // 213.3 x 133.3
  EXPECT_EQ(ZoomedSize(kView, 3, 1.25), (Extent{768, 480}));
}

}  // namespace
}  // namespace game
