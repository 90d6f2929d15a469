// The frame's event list: what each scenario notes, in order, and that a
// frame notes each kind once however often it happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"

namespace game::testing {
namespace {

const std::string kSky(30, '.');
const std::string kGrass(30, '3');
// A floor across the whole width; the player stands on it at (3, 3).
const std::string kField = Map(Bands(30, {{4, '.'}, {1, '3'}}));

struct EventCase {
  const char* name;
  std::string level;
  const char* keys;
  int frames;
  std::vector<std::string> expected;  // every event noted in the run, in order
};

// The events of `frames` frames, frame after frame.
std::vector<std::string> EventsOf(Game& game, int frames) {
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    game.Run(1);
    for (const Event e : game.events) seen.emplace_back(EventName(e));
  }
  return seen;
}

class Events : public ::testing::TestWithParam<EventCase> {};

TEST_P(Events, ScenarioNotesWhatHappened) {
  const EventCase& c = GetParam();
  Game game(c.keys);
  game.StartCustom(c.level);
  EXPECT_EQ(EventsOf(game, c.frames), c.expected);
}

using Names = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Events,
    ::testing::Values(
        // Up held for three frames: the ground is still touched after the
        // jump, but it is one jump.
        EventCase{"Jump", kField, "U*3", 40, Names{"jump"}},
        EventCase{"NoKeysNothingHappens", kField, "", 40, Names{}},
        // A spring under the player throws him up again at every landing.
        EventCase{"Spring", Map({kSky, kSky, kSky, kSky, "3332" + kGrass.substr(4)}), "", 150,
                  Names{"spring", "spring"}},
        // A gremlin walks into the player: hurt, and with his one point of
        // health gone he dies in the same frame.
        EventCase{"HurtAndDeath", Map(Bands(30, {{4, '.'}, {1, '3'}}), {{kDumbGremlin, 0, 3}}), "", 40,
                  Names{"hurt", "death"}},
        EventCase{"DeathByFalling", Map({kSky, kSky, kSky, kSky, "33..." + kGrass.substr(5)}), "", 25,
                  Names{"death"}},
        EventCase{"ExtraLife", Map(Bands(20, {{4, '.'}, {1, '3'}}), {{kLife, 6, 3}}), "R*30", 30,
                  Names{"extraLife"}},
        // The second death uses up both lives.
        EventCase{"GameOver", Map({kSky, kSky, kSky, kSky, "33..." + kGrass.substr(5)}), "", 600,
                  Names{"death", "death", "gameOver"}},
        // The custom level three times over, then the victory level, whose
        // hydrant fires as it comes into view.
        EventCase{"ExitWalksAndVictory", kField, "R*10000", 1000,
                  Names{"exitWalk", "exitWalk", "exitWalk", "victory", "shot"}},
        // A hydrant in view fires at once and every 2.5 s: 80 frames of 1/32 s.
        EventCase{"ShotInView", Map({kSky, kSky, kSky, kSky, kGrass}, {{kHydrant, 10, 0}}), "", 82,
                  Names{"shot", "shot"}},
        EventCase{"ShotOutOfViewIsQuiet", Map(Bands(60, {{4, '.'}, {1, '3'}}), {{kHydrant, 40, 0}}), "", 82,
                  Names{}}),
    [](const ::testing::TestParamInfo<EventCase>& c) { return std::string(c.param.name); });

TEST(Events, AFrameNotesEachKindOnceInTheOrderItFirstHappened) {
  FrameEvents events;
  for (const Event e : {Event::kShot, Event::kHurt, Event::kShot, Event::kShot, Event::kHurt, Event::kDeath})
    events.Add(e);
  EXPECT_EQ(std::vector<Event>(events.begin(), events.end()),
            (std::vector<Event>{Event::kShot, Event::kHurt, Event::kDeath}));
  events.Clear();
  EXPECT_EQ(events.size(), 0);
}

TEST(Events, ACrowdOfHydrantsInViewIsOneShotAFrame) {
  Game game;
  game.StartCustom(Map({kSky, kSky, kSky, kSky, kGrass},
                       {{kHydrant, 6, 0}, {kHydrant, 8, 0}, {kHydrant, 10, 0}, {kHydrant, 12, 0}}));
  game.Run(1);  // all four fire in the first frame
  EXPECT_EQ(std::vector<Event>(game.events.begin(), game.events.end()), std::vector<Event>{Event::kShot});
}

TEST(Events, EachFrameStartsWithAnEmptyList) {
  Game game("-,U");  // the first frame's keys come before the first contacts
  game.StartCustom(kField);
  game.Run(2);
  EXPECT_EQ(game.events.size(), 1);
  game.Run(1);
  EXPECT_EQ(game.events.size(), 0);
}

}  // namespace
}  // namespace game::testing
