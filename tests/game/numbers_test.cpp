// Values to the last bit over a run with an uneven clock (1000 s, steps of
// 0.04 s): walking, the camera, a launched drop and a falling patroller,
// against values worked out independently of this code. And the probes'
// integer shortcuts against the library's floor and nearbyint.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "game/core/numbers.h"
#include "support/scenario.h"

namespace game::testing {
namespace {

TEST(Arithmetic, SixtyFramesOfAnUnevenClockAgreeToTheLastBit) {
  std::string floor(60, '.');
  floor.replace(0, 45, std::string(45, '3'));
  std::vector<std::string> rows(20, std::string(60, '.'));
  rows[4] = floor;
  Game game("R*60", 1000, 0.04);
  game.StartCustom(Map(rows, {{kHydrant, 40, 0}, {kDumbGremlin, 50, 0}}));
  game.Run(60);
  EXPECT_EQ(game.Player().x, 12.2800293f);
  EXPECT_EQ(game.g.cameraTargetX, 5.08002949f);
  EXPECT_EQ(game.g.cameraX, 4.4405551f);
  EXPECT_EQ(game.At(2).x, 33.289978f);  // the drop
  EXPECT_EQ(game.At(3).x, 49.9998474f);  // the patroller, stepping back and forth as it falls
  EXPECT_EQ(game.At(3).y, 5.328022f);
  EXPECT_EQ(game.At(3).vy, 2.5f);
}

// Inputs where evaluating in single precision would give other last bits.
struct MovementCase {
  float x, y, vx, vy, cameraX, cameraY, factor;
  float wantX, wantY, wantTargetX, wantTargetY, wantCameraX, wantCameraY;
};

TEST(Arithmetic, MovementAndCameraAreEvaluatedInDoubleAndStoredInSingle) {
  const MovementCase kCases[] = {
      {82.2893982f, 148.180786f, 0, -7.34745502f, 57.0475464f, 34.1745605f, 0.159985155f,  //
       82.2893982f, 147.005295f, 74.2893982f, 141.035797f, 60.4959183f, 55.5468063f},
      {120.236511f, 69.4471588f, 0, -1.45295656f, 9.45587921f, 7.23264217f, 0.169486657f,  //
       120.236511f, 69.2009048f, 112.236511f, 64.4103165f, 30.0120049f, 18.6681767f},
      {112.918419f, 84.5559387f, 4, 2.06473708f, 49.7037239f, 42.0694504f, 0.198465273f,  //
       113.71228f, 84.9657211f, 106.512283f, 80.8786697f, 61.0654373f, 49.831295f},
  };
  for (const MovementCase& c : kCases) {
    Game game;
    game.StartCustom(Map(Bands(200, {{160, '.'}})));
    Sprite& p = game.Player();
    p.x = c.x;
    p.y = c.y;
    p.vx = c.vx;
    p.vy = c.vy;
    game.g.cameraX = c.cameraX;
    game.g.cameraY = c.cameraY;
    DoMovement(game.g, c.factor);
    EXPECT_EQ(p.x, c.wantX);
    EXPECT_EQ(p.y, c.wantY);
    EXPECT_EQ(game.g.cameraTargetX, c.wantTargetX);
    EXPECT_EQ(game.g.cameraTargetY, c.wantTargetY);
    EXPECT_EQ(game.g.cameraX, c.wantCameraX);
    EXPECT_EQ(game.g.cameraY, c.wantCameraY);
  }
}

TEST(Arithmetic, GravityIsAddedInDouble) {
  Game game;
  game.StartCustom(Map(Bands(30, {{30, '.'}})));
  game.Player().vy = -1.88329732f;
  DoPhysics(game.g, game.rules, 0.0722736195f);
  EXPECT_EQ(game.Player().vy, -1.44965565f);
}

// A clock run past single precision turns positions into infinities and then
// into NaN; the cell a probe asks for must still be a defined 16-bit number.
TEST(Arithmetic, ProbesPinEveryValueOutsideSixteenBitsNotANumberIncluded) {
  const struct {
    double value;
    std::int16_t cell;
  } kCases[] = {
      {5, 5},
      {-1, -1},
      {40000, INT16_MAX},
      {-40000, INT16_MIN},
      {1e300, INT16_MAX},
      {std::numeric_limits<double>::infinity(), INT16_MAX},
      {-std::numeric_limits<double>::infinity(), INT16_MIN},
      {std::numeric_limits<double>::quiet_NaN(), INT16_MIN},
  };
  for (const auto& c : kCases) EXPECT_EQ(Probe(c.value), c.cell) << c.value;
}


// The probes' integer shortcuts against the library's floor and nearbyint in
// the rounding mode the game runs in, on every kind of value a probe meets:
// floats, sums of two floats (not always a float) and any double.
class ProbeShortcuts : public ::testing::Test {
 protected:
  static void Check(double v) {
    ASSERT_EQ(ProbeInt(v), Probe(std::floor(v))) << std::hexfloat << v;
    ASSERT_EQ(ProbeRound(v), Probe(std::nearbyint(v))) << std::hexfloat << v;
  }
  static void CheckAround(double v) {
    double below = v;
    double above = v;
    for (int i = 0; i < 3; ++i) {
      below = std::nextafter(below, -kInf);
      above = std::nextafter(above, kInf);
      Check(below);
      Check(above);
    }
    Check(v);
    const auto single = static_cast<float>(v);
    Check(std::nextafter(single, -std::numeric_limits<float>::infinity()));
    Check(std::nextafter(single, std::numeric_limits<float>::infinity()));
  }
  static constexpr double kInf = std::numeric_limits<double>::infinity();
};

TEST_F(ProbeShortcuts, EdgesOfTheRangeAndValuesThatAreNotNumbers) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  const double kEdges[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, INT16_MAX, INT16_MAX + 0.5, INT16_MAX + 1.0,
                           INT16_MIN, INT16_MIN - 0.5, INT16_MIN + 0.5, INT16_MIN - 1.0, 0x1p31, -0x1p31, 0x1p52,
                           -0x1p53, 1e300, -1e300, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min()};
  for (const double v : kEdges) CheckAround(v);
}

TEST_F(ProbeShortcuts, EveryWholeAndHalfOfTheRangeAndTheirNeighbours) {
  for (int n = INT16_MIN - 2; n <= INT16_MAX + 2; ++n) {
    CheckAround(n);
    CheckAround(n + 0.5);
  }
}

TEST_F(ProbeShortcuts, FloatsAcrossEveryExponentAndSumsOfThem) {
  // A prime stride visits every exponent and varied low bits.
  for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += 4093) Check(std::bit_cast<float>(std::uint32_t(bits)));
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<float> coordinate(-40000, 40000);
  std::uniform_real_distribution<float> size(0, 4);
  for (int i = 0; i < 1'000'000; ++i) {
    const float x = coordinate(random);
    Check(x);
    Check(double(x) + double(size(random)));
    Check(std::bit_cast<double>(random()));
  }
}

}  // namespace
}  // namespace game::testing
