// The tile and sprite pictures that the game and the editor share, read from
// the XPM files built into the programs.
#pragma once

#include <QImage>
#include <array>

#include "assets/colours.h"

namespace pictures {

struct GamePictures { std::array<QImage, 6> tiles; std::array<QImage, 11> spritePics; };
// The editor's sprite palette, indexed by sprite type id: 0,1,3,4,5 are game pictures 0,4,6,6,10; index 2 is a null QImage.
struct EditorPictures { std::array<QImage, 6> tiles; std::array<QImage, 6> spritePics; };

GamePictures LoadGamePictures(bool keyed);     // keyed: colour key turned into full transparency (ARGB32_Premultiplied), else opaque RGB32 as stored
EditorPictures LoadEditorPictures(bool keyed);
QImage Keyed(const QImage& picture);           // copy with the colour key made fully transparent

}  // namespace pictures
