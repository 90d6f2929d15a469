// A level drawn small for the set panel: one pixel a cell in the average
// colour of its tile, a sprite as a pixel of its picture's colour, then
// scaled to the thumbnail's box. Cheap enough for a folder of 99 levels.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <array>
#include <string_view>

#include "assets/pictures.h"
#include "editor/document/document.h"

namespace editor {

// The box a thumbnail fits in, its shape kept.
inline constexpr QSize kThumbnailBox{240, 72};

struct ThumbnailColours {
  std::array<QRgb, 6> tiles;    // by tile picture, as drawn over the sky
  std::array<QRgb, 6> sprites;  // by sprite type id; sky for those without a picture
};
ThumbnailColours MakeThumbnailColours(const pictures::EditorPictures& keyed);

// The level of doc, one pixel a cell.
QImage CellImage(const Document& doc, const ThumbnailColours& colours);

// The level string drawn small; a null image when it does not decode.
QImage DrawThumbnail(std::string_view levelString, const ThumbnailColours& colours);

}  // namespace editor
