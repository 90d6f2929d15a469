/*
 * Draws set-panel thumbnails in two stages. MakeThumbnailColours reduces each tile picture and
 * sprite picture to one mean colour over the sky. CellImage then paints a level one pixel per cell
 * from those colours, and DrawThumbnail scales that into kThumbnailBox without smoothing. A level
 * string that does not load gives a null image.
 */
#include "editor/app/set_thumbnail.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/colours.h"

namespace editor {

namespace {

// The mean colour of the picture over the sky; the sky for a missing one.
QRgb AverageOverSky(const QImage& picture) {
  if (picture.isNull()) return pictures::kSkyColour;
  // Drawing the picture over a sky-filled image makes its transparent pixels count as sky in the
  // mean.
  QImage over(picture.size(), QImage::Format_RGB32);
  over.fill(pictures::kSkyColour);
  QPainter(&over).drawImage(0, 0, picture);
  long long r = 0, g = 0, b = 0;
  for (int y = 0; y < over.height(); ++y)
    for (int x = 0; x < over.width(); ++x) {
      const QRgb c = over.pixel(x, y);
      r += qRed(c);
      g += qGreen(c);
      b += qBlue(c);
    }
  // The floor of one keeps an empty picture from dividing by zero.
  const long long n = std::max<long long>(1, static_cast<long long>(over.width()) * over.height());
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

}  // namespace

ThumbnailColours MakeThumbnailColours(const pictures::EditorPictures& keyed) {
  ThumbnailColours colours{};
  for (std::size_t i = 0; i < colours.tiles.size(); ++i) colours.tiles[i] = AverageOverSky(keyed.tiles[i]);
  for (std::size_t i = 0; i < colours.sprites.size(); ++i) colours.sprites[i] = AverageOverSky(keyed.spritePics[i]);
  return colours;
}

QImage CellImage(const Document& doc, const ThumbnailColours& colours) {
  // mapMaxCol and mapMaxRow are the highest indices, so a map with highest column 50 gives an
  // image 51 pixels wide.
  const int width = doc.mapMaxCol + 1;
  const int height = doc.mapMaxRow + 1;
  QImage image(width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < width; ++col) {
      const std::uint8_t value = doc.Cell(col, row);
      // A cell value with no entry in tilePictures, or a picture index past the colours, is drawn
      // as sky.
      const std::size_t picture = value < doc.tilePictures.size() ? doc.tilePictures[value] : colours.tiles.size();
      line[col] = picture < colours.tiles.size() ? colours.tiles[picture] : pictures::kSkyColour;
    }
  }
  for (const EditorSprite& s : doc.sprites) {
    // A sprite marks the cell under its floored position; dead sprites and those off the grid are
    // skipped, and a later sprite on the same cell covers an earlier one.
    const int col = static_cast<int>(std::floor(s.x));
    const int row = static_cast<int>(std::floor(s.y));
    if (s.alive && col >= 0 && col < width && row >= 0 && row < height)
      image.setPixel(col, row, s.def < colours.sprites.size() ? colours.sprites[s.def] : pictures::kSkyColour);
  }
  return image;
}

QImage DrawThumbnail(std::string_view levelString, const ThumbnailColours& colours) {
  Document doc;
  if (!LoadMap(doc, levelString).ok()) return {};
  return CellImage(doc, colours).scaled(kThumbnailBox, Qt::KeepAspectRatio, Qt::FastTransformation);
}

}  // namespace editor
