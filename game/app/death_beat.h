// The beat the window holds the game for when the player loses a life: the
// stunned player hops and falls away out of the view over the held frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr double kDeathBeatSeconds = 0.9;

// How far below the place of death the falling player is, in tiles, `t`
// seconds into the beat: the killed player's hop, then a fall that leaves
// the view from any row before the beat ends.
double DeathBeatDrop(double t);

// Which key presses cut the beat short: a new press only. A key held when
// the beat began (the player was running when hit) and the presses a held
// key repeats let it run its time. X may hand a repeat over as a release and
// a press of the same moment, neither marked as repeated: that press is a
// repeat too.
class BeatKeys {
 public:
  // A key went down at `time` (0: not known); whether it cuts the beat.
  bool Press(int key, bool autoRepeat, std::uint64_t time);
  void Release(int key, bool autoRepeat, std::uint64_t time);
  // Focus lost: the releases will go elsewhere.
  void ReleaseAll() { held_ = {}; }
  // The beat begins: the keys held now cannot end it.
  void BeatBegins() { heldAtBeat_ = held_; }

 private:
  struct KeySet {
    std::array<int, 16> keys{};  // more keys than this are never held at once
    std::size_t count = 0;
    bool Has(int key) const;
    void Add(int key);
    void Remove(int key);
  };
  KeySet held_;
  KeySet heldAtBeat_;
  int released_ = 0;  // the key released last, and when
  std::uint64_t releasedAt_ = 0;
};

}  // namespace game
