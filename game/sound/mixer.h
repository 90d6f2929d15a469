// Plays the synthesised sounds: a few voices summed into the output buffer.
// No allocation, no locks: the owner guards it against the audio thread.
#pragma once

#include <array>
#include <cstddef>

#include "game/core/events.h"
#include "game/sound/synth.h"

namespace game::sound {

class Mixer {
 public:
  explicit Mixer(const Bank& bank) : bank_(bank) {}

  // Starts the event's sound; the same sound already playing starts over,
  // and with every voice busy the one nearest its end gives way.
  void Play(Event e);
  void StopAll();
  // Fills out with the voices' sum times gain (0 to 1), clipped to -1..1.
  void Mix(float* out, std::size_t count, float gain);

 private:
  struct Voice {
    const Samples* sound = nullptr;
    std::size_t at = 0;
  };
  static constexpr int kVoices = 6;

  const Bank& bank_;
  std::array<Voice, kVoices> voices_{};
};

}  // namespace game::sound
