// The built-in level strings: 0 to 3, and 4 for the victory level.
#pragma once

#include <string>

namespace game {

// The level string of built-in level n (0 to 3; 4 is the victory level).
std::string BuiltinLevel(int n);

}  // namespace game
