// The sound output on SDL's disk audio driver, which writes what the device
// would play into a file at the device's pace: an event is heard within one
// frame, Sound off is silence at once, and without a device the game goes on
// silently with one line on standard error.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/sound/sound.h"

namespace game::sound {
namespace {

namespace fs = std::filesystem;

// The longest frame the game aims for (20 frames a second), in samples.
constexpr std::size_t kFrameSamples = kSampleRate / 20;
// The driver writes through a buffered file: up to 4 KiB may not have
// reached the file yet when its size is read.
constexpr std::size_t kFileSlack = 4096 / sizeof(float);
// Where a sound asked for must be heard; Latency returns kWindow when it is not.
constexpr std::size_t kWindow = kFrameSamples + kFileSlack;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "sound-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::size_t SamplesIn(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : static_cast<std::size_t>(size) / sizeof(float);
}

// Waits (at the device's real pace) until the file holds `count` samples.
void WaitFor(const fs::path& file, std::size_t count) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SamplesIn(file) < count && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_GE(SamplesIn(file), count) << "the disk driver stopped writing";
}

std::vector<float> Read(const fs::path& file, std::size_t from, std::size_t to) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> s(to - from);
  in.seekg(static_cast<std::streamoff>(from * sizeof(float)));
  in.read(reinterpret_cast<char*>(s.data()), static_cast<std::streamsize>(s.size() * sizeof(float)));
  return s;
}

// The first sample of s louder than a whisper, or s.size().
std::size_t FirstSound(const std::vector<float>& s) {
  std::size_t i = 0;
  while (i < s.size() && std::fabs(s[i]) < 1e-3f) ++i;
  return i;
}

class DiskSound : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // Plays the event and returns the sample index, counted from the moment it
  // was asked for, where it was first heard (kWindow when not).
  std::size_t Latency(Sound& sound, Event e) {
    FrameEvents events;
    events.Add(e);
    const std::size_t asked = SamplesIn(out);
    sound.Play(events);
    WaitFor(out, asked + kWindow);
    return FirstSound(Read(out, asked, asked + kWindow));
  }

  TempDir dir;
  fs::path out = dir.path() / "out.raw";
};

TEST_F(DiskSound, AJumpIsHeardWithinOneFrameAndSoundOffSilencesAtOnce) {
  Sound sound;
  ASSERT_TRUE(sound.HasDevice());
  WaitFor(out, kFrameSamples);
  EXPECT_EQ(FirstSound(Read(out, 0, SamplesIn(out))), SamplesIn(out)) << "silent before any event";

  EXPECT_LT(Latency(sound, Event::kJump), kWindow);

  // The victory jingle plays for two seconds; Sound off cuts it short.
  EXPECT_LT(Latency(sound, Event::kVictory), kWindow);
  sound.SetEnabled(false);
  const std::size_t off = SamplesIn(out) + kFileSlack + 2 * 512;  // what was written or mixed before
  WaitFor(out, off + kFrameSamples);
  const std::vector<float> after = Read(out, off, off + kFrameSamples);
  EXPECT_EQ(FirstSound(after), after.size()) << "sound after Sound off";
  // And events while off stay silent.
  EXPECT_EQ(Latency(sound, Event::kJump), kWindow);

  sound.SetEnabled(true);
  EXPECT_LT(Latency(sound, Event::kHurt), kWindow);
}

TEST_F(DiskSound, PausedIsSilentAndTheVolumeScales) {
  Sound sound;
  ASSERT_TRUE(sound.HasDevice());
  sound.SetPaused(true);
  EXPECT_EQ(Latency(sound, Event::kJump), kWindow);
  sound.SetPaused(false);
  // The same sound at full volume and at a quarter: the loudest sample of
  // each, heard in full.
  float peaks[2] = {0, 0};
  for (const int i : {0, 1}) {
    sound.SetVolume(i == 0 ? 100 : 25);
    const std::size_t asked = SamplesIn(out);
    FrameEvents events;
    events.Add(Event::kExtraLife);
    sound.Play(events);
    const std::size_t end = asked + kSampleRate / 2 + kFileSlack;  // the sound lasts under 0.3 s
    WaitFor(out, end);
    for (const float v : Read(out, asked, end)) peaks[i] = std::max(peaks[i], std::fabs(v));
  }
  EXPECT_GT(peaks[0], 0.1f);
  EXPECT_NEAR(peaks[1], peaks[0] / 4, 1e-4f);
}

// The program tells the reason; the output itself prints nothing.
TEST(NoDevice, RunsSilentlyAndGivesTheReason) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    Sound sound;
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_FALSE(sound.Opened().ok());
    EXPECT_FALSE(sound.Opened().reason().empty());
    FrameEvents events;
    events.Add(Event::kJump);
    for (int i = 0; i < 3; ++i) sound.Play(events);
    sound.SetEnabled(false);
    sound.SetVolume(50);
    sound.SetPaused(true);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace game::sound
