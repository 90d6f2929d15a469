// The game's sounds, made in code at start-up: square, triangle and noise
// voices with envelopes, one sound for each kind of frame event. No I/O.
#pragma once

#include <array>
#include <vector>

#include "game/core/events.h"

namespace game::sound {

inline constexpr int kSampleRate = 44100;

// One sound's samples, mono, -1 to 1.
using Samples = std::vector<float>;

// Every sound, indexed by the event it answers.
using Bank = std::array<Samples, kEventKinds>;

Samples Synthesise(Event e);
Bank SynthesiseAll();

}  // namespace game::sound
