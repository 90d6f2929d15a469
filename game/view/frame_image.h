// The frame and the prepared pictures seen as QImages, for the window, lxt
// and the tests: each image reads the pixels where they are, nothing copied.
#pragma once

#include <QImage>

#include "game/view/frame.h"

namespace game {

// Stays valid as long as frame does, and shows whatever is drawn into it.
inline QImage FrameImage(Frame& frame) {
  return QImage(reinterpret_cast<uchar*>(frame.pixels.data()), kViewWidth, kViewHeight,
                kViewWidth * int(sizeof(Pixel)), QImage::Format_RGB32);
}

// Read only: the pixels are the program's own constants.
inline QImage PictureImage(const Picture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                picture.width * int(sizeof(Pixel)), QImage::Format_RGB32);
}

}  // namespace game
