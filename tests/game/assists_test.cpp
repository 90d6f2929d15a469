// Assists: forgiving jumps (coyote time and the jump buffer) and No hurt,
// each only when the world carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/scenario.h"

namespace game::testing {
namespace {

// A ledge on row 4 up to column 5 and a floor on row 9 below it: walking
// right, the player leaves the ledge, and falls five rows onto the floor.
const std::string kLedge = Map({std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                std::string(40, '.'), "333333" + std::string(34, '.'), std::string(40, '.'),
                                std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
                                std::string(40, '3'), std::string(40, '3')});

// The frames, counted from 0, whose key poll started a jump.
std::vector<int> JumpFrames(const std::string& keys, Assists assists, int frames = 120) {
  Game game(keys);
  game.StartCustom(kLedge);
  game.g.assists = assists;
  std::vector<int> jumps;
  for (int k = 0; k < frames; ++k) {
    game.Run(1);
    if (game.events.Has(Event::kJump)) jumps.push_back(k);
  }
  return jumps;
}

std::string Pressed(int frame, const std::string& held) {
  return held + "*" + std::to_string(frame) + "," + held + "U," + held + "*200";
}

TEST(Assists, WithoutForgivenessTheLedgeGivesOneFrameOfGraceAndALandingFrame) {
  // Frame 22 is the last whose poll finds the ledge, so 23 is the first
  // without it; frame 74 is the first on the floor below (held Up jumps there).
  EXPECT_EQ(JumpFrames(Pressed(22, "R"), {}), std::vector<int>{22});
  EXPECT_TRUE(JumpFrames(Pressed(23, "R"), {}).empty());
  EXPECT_EQ(JumpFrames("R*23,RU*60", {}), std::vector<int>{74});
}

struct GraceCase {
  const char* name;
  int forgiveness;
  std::string keys;
  int jumpsAt;  // -1: no jump
};

class ForgivingJump : public ::testing::TestWithParam<GraceCase> {};

TEST_P(ForgivingJump, StartsAtTheFrameTheForgivenessAllows) {
  const GraceCase& c = GetParam();
  const std::vector<int> jumps = JumpFrames(c.keys, {.forgiveness = static_cast<std::uint8_t>(c.forgiveness)});
  EXPECT_EQ(jumps, c.jumpsAt < 0 ? std::vector<int>{} : std::vector<int>{c.jumpsAt});
}

// Coyote time: Up pressed in the k-th frame after the ledge (23 the first)
// jumps in that frame when k <= N. The buffer: Up pressed d frames before
// landing (74) jumps on landing when d <= N.
INSTANTIATE_TEST_SUITE_P(
    Assists, ForgivingJump,
    ::testing::Values(GraceCase{"coyote_n1_first_frame", 1, Pressed(23, "R"), 23},
                      GraceCase{"coyote_n1_second_frame_lost", 1, Pressed(24, "R"), -1},
                      GraceCase{"coyote_n4_fourth_frame", 4, Pressed(26, "R"), 26},
                      GraceCase{"coyote_n4_fifth_frame_lost", 4, Pressed(27, "R"), -1},
                      GraceCase{"coyote_n6_sixth_frame", 6, Pressed(28, "R"), 28},
                      GraceCase{"coyote_n6_seventh_frame_lost", 6, Pressed(29, "R"), -1},
                      GraceCase{"buffer_n1_one_before", 1, Pressed(73, "R"), 74},
                      GraceCase{"buffer_n1_two_before_lost", 1, Pressed(72, "R"), -1},
                      GraceCase{"buffer_n4_four_before", 4, Pressed(70, "R"), 74},
                      GraceCase{"buffer_n4_five_before_lost", 4, Pressed(69, "R"), -1},
                      GraceCase{"buffer_n6_six_before", 6, Pressed(68, "R"), 74},
                      GraceCase{"buffer_n6_seven_before_lost", 6, Pressed(67, "R"), -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Assists, AForgivenJumpIsSpentByJumpingAndATappedJumpIsUnchanged) {
  // A tap on the floor jumps as without forgiveness, not renewed by its own
  // press in the frame after; a tap in the air 3 frames later is no second
  // jump.
  const auto heights = [](Assists assists) {
    Game game("-*5,U,-*2,U,-*100");
    game.StartCustom(kLedge);
    game.g.assists = assists;
    std::vector<float> y;
    for (int k = 0; k < 80; ++k) {
      game.Run(1);
      y.push_back(game.Player().y);
    }
    return y;
  };
  EXPECT_EQ(heights({.forgiveness = 6}), heights({}));
  EXPECT_EQ(JumpFrames("-*5,U,-*2,U,-*200", {.forgiveness = 6}), std::vector<int>{5});
}

struct HurtCase {
  const char* name;
  std::string level;
  bool noHurt;
  bool hurt;   // a hurt sound
  bool death;  // a life lost
};

class NoHurt : public ::testing::TestWithParam<HurtCase> {};

TEST_P(NoHurt, SparesTheTouchesButNotTheFall) {
  const HurtCase& c = GetParam();
  Game game;
  game.StartCustom(c.level);
  game.g.assists.noHurt = c.noHurt;
  bool hurt = false;
  bool death = false;
  for (int k = 0; k < 200 && !death; ++k) {
    game.Run(1);
    hurt = hurt || game.events.Has(Event::kHurt);
    death = game.events.Has(Event::kDeath);
  }
  EXPECT_EQ(hurt, c.hurt);
  EXPECT_EQ(death, c.death);
  EXPECT_EQ(game.g.lives, death ? kStartLives - 1 : kStartLives);
}

const std::string kSky(30, '.');
const std::string kGrass(30, '3');
// A chasing gremlin and a hydrant's drop both come at the player standing
// on the grass; a pit under him drops him out of the level.
const std::string kGremlin = Map({kSky, kSky, kSky, kSky, kGrass}, {{kSmartGremlin, 8, 3}});
const std::string kDrop = Map({kSky, kSky, kSky, kSky, kGrass}, {{kHydrant, 10, 3}});
const std::string kPit = Map({kSky, kSky, kSky, kSky, "33..." + std::string(25, '3')});

INSTANTIATE_TEST_SUITE_P(Assists, NoHurt,
                         ::testing::Values(HurtCase{"gremlin", kGremlin, false, true, true},
                                           HurtCase{"gremlin_no_hurt", kGremlin, true, false, false},
                                           HurtCase{"drop", kDrop, false, true, true},
                                           HurtCase{"drop_no_hurt", kDrop, true, false, false},
                                           HurtCase{"fall", kPit, false, false, true},
                                           HurtCase{"fall_no_hurt", kPit, true, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Assists, WithoutForgivenessOrNoHurtEveryFrameIsTheGamesOwn) {
  // The speed is the window's; forgiveness 0 is no forgiveness. The stored
  // script through every built-in level, frame by frame.
  std::ifstream file(LEVEL_KEYS_DIR "/all-levels.keys");
  std::string keys((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(keys.empty());
  std::replace(keys.begin(), keys.end(), '\n', ',');
  while (keys.back() == ',') keys.pop_back();
  Game plain(keys, 1000, 0.04);
  Game assisted(keys, 1000, 0.04);
  plain.StartBuiltin(0);
  assisted.StartBuiltin(0);
  assisted.g.assists = {.forgiveness = 0, .noHurt = false, .speed = 60};
  int frames = 20;
  for (const KeyRun& run : Script(keys).runs) frames += static_cast<int>(run.frames);
  for (int k = 0; k < frames; ++k) {
    plain.Run(1);
    assisted.Run(1);
    ASSERT_EQ(plain.g.lastSprite, assisted.g.lastSprite) << k;
    for (int i = 0; i <= plain.g.lastSprite; ++i) {
      ASSERT_TRUE(SameBits(plain.At(i).x, assisted.At(i).x) && SameBits(plain.At(i).y, assisted.At(i).y) &&
                  SameBits(plain.At(i).vy, assisted.At(i).vy))
          << "frame " << k << " sprite " << i;
    }
  }
  EXPECT_EQ(assisted.g.levelsFinished, 4);
}

struct AssistsLine {
  const char* text;
  bool ok;
  Assists read;
};

class ReadingAssists : public ::testing::TestWithParam<AssistsLine> {};

TEST_P(ReadingAssists, TakesTheThreeInAnyOrderAndRefusesTheRestWithWhy) {
  const AssistsLine& c = GetParam();
  const level::Result<Assists> read = ReadAssists(c.text);
  ASSERT_EQ(read.ok(), c.ok) << read.reason();
  if (!c.ok) {
    EXPECT_FALSE(read.reason().empty());
    return;
  }
  EXPECT_EQ(read.value(), c.read);
  EXPECT_EQ(ReadAssists(AssistsText(read.value())).value(), c.read);  // written back the same
}

INSTANTIATE_TEST_SUITE_P(
    Assists, ReadingAssists,
    ::testing::Values(AssistsLine{"", true, {}}, AssistsLine{"forgiveness=4", true, {.forgiveness = 4}},
                      AssistsLine{"nohurt,speed=60,forgiveness=6", true, {6, true, 60}},
                      AssistsLine{"speed=100,forgiveness=0", true, {}}, AssistsLine{"speed=50", true, {.speed = 50}},
                      AssistsLine{"forgiveness=7", false, {}}, AssistsLine{"forgiveness=-1", false, {}},
                      AssistsLine{"forgiveness=", false, {}}, AssistsLine{"speed=65", false, {}},
                      AssistsLine{"speed=40", false, {}}, AssistsLine{"speed=110", false, {}},
                      AssistsLine{"nohurt=1", false, {}}, AssistsLine{"nohurt,nohurt", false, {}},
                      AssistsLine{"forgiveness=2,", false, {}}, AssistsLine{"fast", false, {}},
                      AssistsLine{"forgiveness=2,forgiveness=3", false, {}}));

}  // namespace
}  // namespace game::testing
