/*
 * Six voices each hold a bank sound and a read position; Play claims one, and Mix sums and
 * advances them, freeing each one that reaches its end.
 */
#include "game/sound/mixer.h"

#include <algorithm>

namespace game::sound {

namespace {

// The samples a voice still has to play; an empty voice counts 0, so Play takes it before any busy
// one.
std::size_t Left(const Samples* sound, std::size_t at) { return sound ? sound->size() - at : 0; }

}  // namespace

void Mixer::Play(Event e) {
  const Samples& sound = bank_[static_cast<std::size_t>(e)];
  Voice* chosen = &voices_[0];
  for (Voice& v : voices_) {
    if (v.sound == &sound) {
      chosen = &v;
      break;
    }
    // Ties keep the earlier voice.
    if (Left(v.sound, v.at) < Left(chosen->sound, chosen->at)) chosen = &v;
  }
  *chosen = {&sound, 0};
}

void Mixer::StopAll() { voices_.fill({}); }

void Mixer::Mix(float* out, std::size_t count, float gain) {
  std::fill(out, out + count, 0.0f);
  for (Voice& v : voices_) {
    if (!v.sound) continue;
    const std::size_t n = std::min(count, v.sound->size() - v.at);
    const float* from = v.sound->data() + v.at;
    for (std::size_t i = 0; i < n; ++i) out[i] += from[i] * gain;
    v.at += n;
    if (v.at == v.sound->size()) v = {};
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace game::sound
