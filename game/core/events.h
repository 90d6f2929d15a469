// What happened in a frame, for the sounds: a short list the core fills and
// the window plays. Each kind is noted at most once a frame, in the order it
// first happened, so the list never overflows and a crowd of hydrants firing
// together is one entry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class Event : std::uint8_t {
  kJump,       // the player left the ground with the jump key
  kSpring,     // a springy tile launched a sprite
  kHurt,       // a sprite lost health
  kDeath,      // the player died
  kExtraLife,  // the player collected an extra life
  kShot,       // a hydrant in view fired
  kExitWalk,   // the player reached the end of the level and walks out
  kGameOver,   // the last life was lost
  kVictory,    // the whole game was won
};
inline constexpr int kEventKinds = 9;

// The event's name in lxt's output.
inline std::string_view EventName(Event e) {
  constexpr std::array<std::string_view, kEventKinds> kNames{"jump",   "spring",   "hurt",     "death",  "extraLife",
                                                               "shot",   "exitWalk", "gameOver", "victory"};
  return kNames[static_cast<std::size_t>(e)];
}

class FrameEvents {
 public:
  void Clear() { count_ = 0; }
  void Add(Event e) {
    if (!Has(e)) list_[count_++] = e;
  }
  bool Has(Event e) const {
    for (int i = 0; i < count_; ++i)
      if (list_[i] == e) return true;
    return false;
  }
  int size() const { return count_; }
  Event operator[](int i) const { return list_[i]; }
  const Event* begin() const { return list_.data(); }
  const Event* end() const { return list_.data() + count_; }

 private:
  std::array<Event, kEventKinds> list_{};
  int count_ = 0;
};

}  // namespace game
