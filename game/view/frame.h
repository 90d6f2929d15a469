// The game's 320 x 200 view as plain pixels, and the keyed copy that puts a
// picture into it. Free of Qt: the desktop window, lxt and the browser all
// draw into the same buffer.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kViewWidth = 320;
inline constexpr int kViewHeight = 200;
inline constexpr int kCellPixels = 20;  // a tile, a cell of the world

// 0xAARRGGBB with the alpha always 0xff: the memory layout of
// QImage::Format_RGB32, so a window can show the buffer without copying it.
using Pixel = std::uint32_t;

struct Frame {
  std::array<Pixel, kViewWidth * kViewHeight> pixels;
};

// A picture prepared when the program was built: rows of pixels, the colour
// key where it has none. Empty (0 x 0) draws nothing.
struct Picture {
  int width = 0;
  int height = 0;
  const Pixel* pixels = nullptr;
};

// Copies picture onto frame with its top left at (x, y), leaving out the
// pixels of the colour key and whatever falls outside the frame.
void DrawKeyed(Frame& frame, int x, int y, const Picture& picture);

}  // namespace game
