#include "game/sound/sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/result.h"

namespace game::sound {

namespace {

constexpr int kBufferSamples = 512;  // 12 ms at 44.1 kHz: well within a frame

// Holds the audio thread off while the mixer changes.
class Locked {
 public:
  explicit Locked(std::uint32_t device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  std::uint32_t device_;
};

// Standard error closed for a while: the sound libraries below SDL print
// lines of their own when there is no card, where one line of ours says it.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// Opens the default device, or says why not.
level::Result<std::uint32_t> OpenDevice(const SDL_AudioSpec& want) {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return level::Fail(SDL_GetError());
  const std::uint32_t device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return level::Fail(std::move(reason));
  }
  return device;
}

}  // namespace

Sound::Sound() : bank_(SynthesiseAll()), mixer_(bank_) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Qt and the default handlers keep Ctrl+C
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = Fill;
  want.userdata = this;
  const level::Result<std::uint32_t> device = OpenDevice(want);
  if (!device.ok()) {
    opened_ = device.failure();
    return;
  }
  device_ = device.value();
  SDL_PauseAudioDevice(device_, 0);
}

Sound::~Sound() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* sound = static_cast<Sound*>(self);
  sound->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float),
                    sound->gain_);
}

void Sound::Play(const FrameEvents& events) {
  if (!device_ || !Audible() || events.size() == 0) return;
  const Locked lock(device_);
  for (const Event e : events) mixer_.Play(e);
}

void Sound::SetEnabled(bool on) {
  const Locked lock(device_);
  enabled_ = on;
  if (!Audible()) mixer_.StopAll();
}

void Sound::SetVolume(int percent) {
  const Locked lock(device_);
  volume_ = std::clamp(percent, 0, 100);
  gain_ = static_cast<float>(volume_) / 100.0f;
}

void Sound::SetPaused(bool paused) {
  const Locked lock(device_);
  paused_ = paused;
  if (!Audible()) mixer_.StopAll();
}

}  // namespace game::sound
