// The game's arithmetic: values are stored in single precision, formulas are
// evaluated in double from the stored values, and whole numbers are taken by
// these two rules only. Every routine of the core goes through these helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace game {

// The largest whole number not above v (Int(-0.5) is -1).
inline double Int(double v) { return std::floor(v); }

// The nearest whole number, an exact half going to the even neighbour.
inline double Round(double v) { return std::nearbyint(v); }

// A value as it is stored: rounded to single precision.
inline float Single(double v) { return static_cast<float>(v); }

// Whether two stored values are the same to the bit. memcmp, not
// std::bit_cast: the browser build's library lacks the latter.
inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A cell coordinate of a probe (signed 16-bit). Values beyond that range lie
// outside every map, so they are pinned to the range's ends; so is a position
// that is not a number (a clock run past single precision makes one).
inline std::int16_t Probe(double whole) {
  if (!(whole >= INT16_MIN)) return INT16_MIN;
  if (whole > INT16_MAX) return INT16_MAX;
  return static_cast<std::int16_t>(whole);
}

// Int(v) for v in [INT16_MIN, INT16_MAX): a truncation, one down below zero.
inline int WholeBelow(double v) {
  const int t = static_cast<int>(v);
  return t > v ? t - 1 : t;
}

// Probe(Int(v)) and Probe(Round(v)), worked out on integers: the probes of
// every sprite in every frame take them, and std::nearbyint is a library
// call where the instruction set lacks a rounding instruction. Outside the
// probe range, NaN included, Probe pins v itself to the same end.
inline std::int16_t ProbeInt(double v) {
  if (!(v >= INT16_MIN && v < INT16_MAX)) return Probe(v);
  return static_cast<std::int16_t>(WholeBelow(v));
}

inline std::int16_t ProbeRound(double v) {
  if (!(v >= INT16_MIN && v < INT16_MAX)) return Probe(v);
  const int below = WholeBelow(v);
  const double half = below + 0.5;
  const bool up = v > half || (v == half && (below & 1) != 0);
  return static_cast<std::int16_t>(up ? below + 1 : below);
}

}  // namespace game
