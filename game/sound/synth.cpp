#include "game/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::sound {

namespace {

enum class Wave : std::uint8_t { kSquareHalf, kSquareQuarter, kSquareEighth, kTriangle, kNoise };

// One note: a wave gliding from one pitch to another (exponentially), with a
// short rise, an exponential fall (0: none) and a short fade to silence at
// its end so that no note stops with a click.
struct Note {
  Wave wave;
  double fromHz;
  double toHz;
  double seconds;
  double fall;  // seconds for the level to drop to about a third
};

constexpr double kRise = 0.003;  // seconds
constexpr double kFade = 0.015;
// Every sound is scaled to this RMS so that none is much louder than
// another; a sound whose peak would pass kPeak is scaled down to it.
constexpr double kTargetRms = 0.18;
constexpr double kPeak = 0.85;

// The sounds: short effects, two jingles.
std::vector<Note> NotesOf(Event e) {
  using enum Wave;
  switch (e) {
    case Event::kJump: return {{kSquareQuarter, 260, 620, 0.14, 0.12}};
    case Event::kSpring: return {{kTriangle, 140, 900, 0.09, 0}, {kSquareEighth, 900, 1300, 0.12, 0.06}};
    case Event::kHurt: return {{kNoise, 2200, 900, 0.05, 0}, {kSquareHalf, 420, 160, 0.15, 0.1}};
    case Event::kDeath: return {{kSquareHalf, 700, 90, 0.28, 0.2}};
    case Event::kExtraLife:
      return {{kSquareQuarter, 660, 660, 0.07, 0}, {kSquareQuarter, 880, 880, 0.07, 0},
              {kSquareQuarter, 1320, 1320, 0.12, 0.1}};
    case Event::kShot: return {{kNoise, 5000, 1500, 0.12, 0.05}};
    case Event::kExitWalk:
      return {{kTriangle, 523, 523, 0.06, 0}, {kTriangle, 659, 659, 0.06, 0}, {kTriangle, 784, 784, 0.06, 0},
              {kTriangle, 1047, 1047, 0.1, 0.08}};
    case Event::kGameOver:
      return {{kSquareHalf, 392, 392, 0.25, 0.4}, {kSquareHalf, 370, 370, 0.25, 0.4},
              {kSquareHalf, 349, 349, 0.25, 0.4}, {kSquareHalf, 330, 310, 0.7, 0.5}};
    case Event::kVictory:
      return {{kSquareQuarter, 523, 523, 0.14, 0}, {kSquareQuarter, 659, 659, 0.14, 0},
              {kSquareQuarter, 784, 784, 0.14, 0}, {kSquareQuarter, 1047, 1047, 0.3, 0.4},
              {kSquareQuarter, 784, 784, 0.14, 0}, {kSquareQuarter, 1047, 1047, 0.7, 0.6}};
  }
  return {};
}

// A 15-bit shift register: the same hiss on every run.
class Noise {
 public:
  float Next() {
    const unsigned bit = (state_ ^ (state_ >> 1)) & 1u;
    state_ = (state_ >> 1) | (bit << 14);
    return (state_ & 1u) != 0 ? 1.0f : -1.0f;
  }

 private:
  unsigned state_ = 1;
};

double WaveAt(Wave w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::kSquareHalf: return phase < 0.5 ? 1 : -1;
    case Wave::kSquareQuarter: return phase < 0.25 ? 1 : -1;
    case Wave::kSquareEighth: return phase < 0.125 ? 1 : -1;
    case Wave::kTriangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::kNoise: break;
  }
  return 0;
}

double Envelope(const Note& n, double t) {
  double level = std::min(1.0, t / kRise);
  if (n.fall > 0) level *= std::exp(-t / n.fall);
  return level * std::clamp((n.seconds - t) / kFade, 0.0, 1.0);
}

void AddNote(const Note& n, Noise& noise, Samples& out) {
  const int count = static_cast<int>(n.seconds * kSampleRate);
  const double glide = std::log(n.toHz / n.fromHz) / n.seconds;
  double phase = 0;
  float hiss = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    const double hz = n.fromHz * std::exp(glide * t);
    const double before = phase;
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double v;
    if (n.wave == Wave::kNoise) {
      if (phase < before) hiss = noise.Next();  // a new value once per period
      v = hiss;
    } else {
      v = WaveAt(n.wave, phase);
    }
    out.push_back(static_cast<float>(v * Envelope(n, t)));
  }
}

void Balance(Samples& s) {
  double sum = 0;
  float peak = 0;
  for (const float v : s) {
    sum += double(v) * v;
    peak = std::max(peak, std::fabs(v));
  }
  if (s.empty() || peak == 0) return;
  const double rms = std::sqrt(sum / double(s.size()));
  const double gain = std::min(kTargetRms / rms, kPeak / peak);
  for (float& v : s) v = static_cast<float>(v * gain);
}

}  // namespace

Samples Synthesise(Event e) {
  Samples out;
  Noise noise;
  for (const Note& n : NotesOf(e)) AddNote(n, noise, out);
  Balance(out);
  return out;
}

Bank SynthesiseAll() {
  Bank bank;
  for (int i = 0; i < kEventKinds; ++i) bank[i] = Synthesise(static_cast<Event>(i));
  return bank;
}

}  // namespace game::sound
