// The two colours every picture and view agrees on, as 32-bit pixels
// 0xAARRGGBB (the layout of QImage's RGB32 and ARGB32), free of Qt so the
// game's drawing can use them anywhere.
#pragma once

#include <cstdint>

namespace pictures {

inline constexpr std::uint32_t kColourKey = 0xffff00ffu;  // magenta: "no pixel here"
inline constexpr std::uint32_t kSkyColour = 0xffb9dcffu;  // the views' background, (185, 220, 255)

}  // namespace pictures
