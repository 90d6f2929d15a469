// Keys compared and printed by the checks, found through the type's own namespace.
#pragma once

#include <ostream>

#include "game/core/frame.h"

namespace game {

inline bool operator==(const Keys& a, const Keys& b) {
  return a.left == b.left && a.up == b.up && a.right == b.right && a.down == b.down;
}
inline std::ostream& operator<<(std::ostream& out, const Keys& k) {
  return out << "{left " << k.left << ", up " << k.up << ", right " << k.right << ", down " << k.down << "}";
}

}  // namespace game
