// The sound's cost: mixing one device buffer with every voice busy (against
// the buffer's own 11.6 ms of playing time), and playing a frame's events on
// a running device (SDL's dummy driver), which is all a frame pays for sound.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <vector>

#include "game/sound/mixer.h"
#include "game/sound/sound.h"

namespace {

using game::Event;

constexpr int kBuffer = 512;

void BM_MixBufferAllVoicesBusy(benchmark::State& state) {
  const game::sound::Bank bank = game::sound::SynthesiseAll();
  game::sound::Mixer mixer(bank);
  std::vector<float> out(kBuffer);
  const Event busy[] = {Event::kGameOver, Event::kVictory, Event::kDeath,
                        Event::kExitWalk, Event::kSpring, Event::kExtraLife};
  int i = 0;
  for (auto _ : state) {
    if (i++ % 20 == 0)
      for (const Event e : busy) mixer.Play(e);  // started over before any ends
    mixer.Mix(out.data(), out.size(), 0.75f);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["buffer_ms"] = 1000.0 * kBuffer / game::sound::kSampleRate;
  state.SetItemsProcessed(state.iterations() * kBuffer);
}
BENCHMARK(BM_MixBufferAllVoicesBusy);

void BM_PlayFrameEvents(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  game::sound::Sound sound;
  if (!sound.HasDevice()) {
    state.SkipWithError("no dummy audio device");
    return;
  }
  game::FrameEvents events;
  events.Add(Event::kJump);
  events.Add(Event::kShot);
  events.Add(Event::kHurt);
  for (auto _ : state) sound.Play(events);
}
BENCHMARK(BM_PlayFrameEvents);

}  // namespace
