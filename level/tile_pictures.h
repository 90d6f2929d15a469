// Which tile picture each tile value shows, the same in the game and in the editor.
#pragma once

#include <array>
#include <cstdint>

namespace level {

// Values 0 to 5 show their own picture; 6 and 7 show picture 0.
inline constexpr std::array<std::uint8_t, 8> kTilePictures = {0, 1, 2, 3, 4, 5, 0, 0};

}  // namespace level
