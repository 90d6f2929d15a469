// The built-in level strings: 0 to 3, and 4 for the victory level.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// The pieces that built-in level n (0 to 4, as the callers check) is put
// together from, in order.
std::span<const std::string_view> BuiltinLevelPieces(int n);

// The level string of built-in level n (0 to 3; 4 is the victory level).
std::string BuiltinLevel(int n);

}  // namespace game
