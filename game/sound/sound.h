// The game's sound output: the synthesised sounds played on the default
// audio device as the frames' events ask. Without a device the game runs
// silently; Opened says why, for the program to tell. Nothing here waits
// for the device: the audio thread pulls the samples.
#pragma once

#include <cstdint>

#include "base/result.h"
#include "game/core/events.h"
#include "game/sound/mixer.h"
#include "game/sound/synth.h"

namespace game::sound {

class Sound {
 public:
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool HasDevice() const { return device_ != 0; }
  // Why there is no device; ok when there is one.
  const level::Result<>& Opened() const { return opened_; }
  int Volume() const { return volume_; }

  // Plays what the frame's events call for (nothing when off or paused).
  void Play(const FrameEvents& events);
  // Off stops what is playing at once; on plays from the next event.
  void SetEnabled(bool on);
  void SetVolume(int percent);  // 0 to 100
  // Paused: silent, and what was playing is dropped rather than resumed.
  void SetPaused(bool paused);

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  bool Audible() const { return enabled_ && !paused_; }

  Bank bank_;
  Mixer mixer_;
  std::uint32_t device_ = 0;
  level::Result<> opened_ = level::Done{};
  bool enabled_ = true;
  bool paused_ = false;
  int volume_ = 100;
  float gain_ = 1;
};

}  // namespace game::sound
