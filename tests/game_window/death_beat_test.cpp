// The death beat runs its time while the player holds the key he was
// running with: only a new press cuts it short.
#include <gtest/gtest.h>

#include <Qt>
#include <vector>

#include "game/app/death_beat.h"

namespace game {
namespace {

struct KeyStep {
  enum Kind { kPress, kRelease, kBeatBegins, kFocusLost } kind;
  int key = 0;
  bool repeat = false;
  std::uint64_t time = 0;
};

KeyStep Down(int key, std::uint64_t time, bool repeat = false) { return {KeyStep::kPress, key, repeat, time}; }
KeyStep Up(int key, std::uint64_t time, bool repeat = false) { return {KeyStep::kRelease, key, repeat, time}; }
const KeyStep kBeat{KeyStep::kBeatBegins};
const KeyStep kFocusLost{KeyStep::kFocusLost};

struct BeatCase {
  const char* name;
  std::vector<KeyStep> steps;
  int cutAt;  // the step whose press cuts the beat; -1: none does
};

class DeathBeatKeys : public ::testing::TestWithParam<BeatCase> {};

TEST_P(DeathBeatKeys, OnlyANewPressCutsTheBeat) {
  BeatKeys keys;
  bool inBeat = false;
  int cut = -1;
  const std::vector<KeyStep>& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size() && cut < 0; ++i) {
    const KeyStep& s = steps[i];
    switch (s.kind) {
      case KeyStep::kPress:
        if (keys.Press(s.key, s.repeat, s.time) && inBeat) cut = static_cast<int>(i);
        break;
      case KeyStep::kRelease: keys.Release(s.key, s.repeat, s.time); break;
      case KeyStep::kBeatBegins:
        keys.BeatBegins();
        inBeat = true;
        break;
      case KeyStep::kFocusLost: keys.ReleaseAll(); break;
    }
  }
  EXPECT_EQ(cut, GetParam().cutAt);
}

constexpr int R = Qt::Key_Right;
constexpr int U = Qt::Key_Up;

INSTANTIATE_TEST_SUITE_P(
    Steps, DeathBeatKeys,
    ::testing::Values(
        // Right held from before the hit, repeated as marked pairs.
        BeatCase{"heldAndRepeated",
                 {Down(R, 100), kBeat, Up(R, 600, true), Down(R, 600, true), Up(R, 640, true), Down(R, 640, true)},
                 -1},
        // The same repeats as X may hand them over: unmarked, a release and a press of one moment.
        BeatCase{"heldAndRepeatedUnmarked", {Down(R, 100), kBeat, Up(R, 600), Down(R, 600), Up(R, 640), Down(R, 640)},
                 -1},
        // The beat began between the halves of an unmarked repeat.
        BeatCase{"beatInsideARepeat", {Down(R, 100), Up(R, 600), kBeat, Down(R, 600)}, -1},
        // A key held when the beat began never cuts it, even pressed again.
        BeatCase{"heldThenPressedAgain", {Down(R, 100), kBeat, Up(R, 300), Down(R, 500)}, -1},
        BeatCase{"heldThenFocusLost", {Down(R, 100), kBeat, kFocusLost, Down(R, 500)}, -1},
        BeatCase{"otherKeyWhileHeld", {Down(R, 100), kBeat, Up(R, 600, true), Down(R, 600, true), Down(U, 700)}, 4},
        BeatCase{"freshPress", {kBeat, Down(R, 300)}, 1},
        BeatCase{"freshPressThenRepeats", {kBeat, Down(R, 300), Up(R, 800, true), Down(R, 800, true)}, 1},
        // A repeat whose first press went to another window is no new press.
        BeatCase{"repeatOnly", {kBeat, Down(R, 300, true)}, -1},
        // Released before the hit: pressing it again is new.
        BeatCase{"releasedBeforeTheBeat", {Down(R, 100), Up(R, 200), kBeat, Down(R, 300)}, 3},
        // Held in the last beat, released and pressed again before this one began and
        // released: a new press in this beat.
        BeatCase{"heldInTheLastBeatOnly", {Down(R, 100), kBeat, Up(R, 300), kBeat, Down(R, 500)}, 4},
        // Events without a time (a test's own, some platforms'): never taken for a repeat pair.
        BeatCase{"noTimes", {Down(R, 0), Up(R, 0), kBeat, Down(R, 0)}, 3}),
    [](const ::testing::TestParamInfo<BeatCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game
