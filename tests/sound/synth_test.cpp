// The synthesised sounds: lengths, levels balanced against each other, quiet
// ends, and the mixer's voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/sound/mixer.h"
#include "game/sound/synth.h"

namespace game::sound {
namespace {

struct Figures {
  double seconds = 0;
  double peak = 0;
  double rms = 0;
  double endLevel = 0;  // the largest sample of the last millisecond
};

Figures Measure(const Samples& s) {
  Figures f;
  f.seconds = double(s.size()) / kSampleRate;
  double sum = 0;
  for (const float v : s) {
    sum += double(v) * v;
    f.peak = std::max(f.peak, double(std::fabs(v)));
  }
  f.rms = s.empty() ? 0 : std::sqrt(sum / double(s.size()));
  const std::size_t tail = kSampleRate / 1000;
  for (std::size_t i = s.size() - std::min(tail, s.size()); i < s.size(); ++i)
    f.endLevel = std::max(f.endLevel, double(std::fabs(s[i])));
  return f;
}

std::vector<Event> AllEvents() {
  std::vector<Event> all;
  for (int i = 0; i < kEventKinds; ++i) all.push_back(static_cast<Event>(i));
  return all;
}

class EachSound : public ::testing::TestWithParam<Event> {};

TEST_P(EachSound, IsShortAudibleAndEndsInSilence) {
  const Event e = GetParam();
  const Samples s = Synthesise(e);
  const Figures f = Measure(s);
  const bool jingle = e == Event::kGameOver || e == Event::kVictory;
  EXPECT_GT(f.seconds, 0.05);
  EXPECT_LE(f.seconds, jingle ? 3.0 : 0.3);
  EXPECT_GT(f.rms, 0.05);
  EXPECT_LE(f.peak, 1.0);
  // No click at either end: it rises from silence, and the last millisecond
  // is nearly silent down to a silent last sample.
  EXPECT_LT(std::fabs(s.front()), 0.05f);
  EXPECT_LT(f.endLevel, 0.1 * f.peak);
  EXPECT_LT(std::fabs(s.back()), 1e-3f);
  // Made the same on every start.
  EXPECT_EQ(Synthesise(e), s);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, ::testing::ValuesIn(AllEvents()),
                         [](const ::testing::TestParamInfo<Event>& c) { return std::string(EventName(c.param)); });

TEST(Sounds, NoneIsMoreThanTwiceAsLoudAsAnother) {
  const Bank bank = SynthesiseAll();
  double quietest = 1e9;
  double loudest = 0;
  for (const Samples& s : bank) {
    quietest = std::min(quietest, Measure(s).rms);
    loudest = std::max(loudest, Measure(s).rms);
  }
  EXPECT_LE(loudest, 2 * quietest);
}

// The mixer, on a bank of two short ramps.
Bank TinyBank() {
  Bank bank;
  bank[static_cast<int>(Event::kJump)] = {0.5f, 0.5f, 0.5f};
  bank[static_cast<int>(Event::kShot)] = {0.25f, 0.25f};
  bank[static_cast<int>(Event::kDeath)] = {0.75f, 0.75f, 0.75f, 0.75f};
  return bank;
}

std::vector<float> MixOut(Mixer& m, std::size_t n, float gain = 1) {
  std::vector<float> out(n, 9.0f);  // filled over: no stale samples pass through
  m.Mix(out.data(), n, gain);
  return out;
}

TEST(Mixer, SumsVoicesScalesByTheVolumeAndClips) {
  const Bank bank = TinyBank();
  Mixer m(bank);
  EXPECT_EQ(MixOut(m, 4), (std::vector<float>{0, 0, 0, 0}));
  m.Play(Event::kJump);
  m.Play(Event::kShot);
  EXPECT_EQ(MixOut(m, 4, 0.5f), (std::vector<float>{0.375f, 0.375f, 0.25f, 0}));
  m.Play(Event::kJump);
  m.Play(Event::kDeath);
  EXPECT_EQ(MixOut(m, 2), (std::vector<float>{1, 1}));  // 1.25 clipped
}

TEST(Mixer, ASoundAskedForAgainStartsOverInsteadOfDoubling) {
  const Bank bank = TinyBank();
  Mixer m(bank);
  m.Play(Event::kShot);
  EXPECT_EQ(MixOut(m, 1), (std::vector<float>{0.25f}));
  m.Play(Event::kShot);  // a second hydrant: the same voice from the start
  EXPECT_EQ(MixOut(m, 3), (std::vector<float>{0.25f, 0.25f, 0}));
}

TEST(Mixer, PlaysOnAcrossBuffersAndStopsAtOnce) {
  const Bank bank = TinyBank();
  Mixer m(bank);
  m.Play(Event::kDeath);
  EXPECT_EQ(MixOut(m, 3), (std::vector<float>{0.75f, 0.75f, 0.75f}));
  EXPECT_EQ(MixOut(m, 2), (std::vector<float>{0.75f, 0}));
  m.Play(Event::kDeath);
  m.StopAll();
  EXPECT_EQ(MixOut(m, 2), (std::vector<float>{0, 0}));
}

TEST(Mixer, WithEveryVoiceBusyTheOneNearestItsEndGivesWay) {
  Bank bank;
  for (int i = 0; i < kEventKinds; ++i) bank[i] = Samples(100, 0.01f * float(i + 1));
  Mixer m(bank);
  for (int i = 0; i < kEventKinds - 1; ++i) {
    m.Play(static_cast<Event>(i));
    MixOut(m, 1);  // each voice is one sample further on than the next
  }
  m.Play(Event::kVictory);
  // The oldest voices were the ones replaced; what plays sums the newest six.
  float want = 0;
  for (int i = kEventKinds - 6; i < kEventKinds; ++i) want += 0.01f * float(i + 1);
  EXPECT_NEAR(MixOut(m, 1)[0], want, 1e-6);
}

}  // namespace
}  // namespace game::sound
