/*
 * Loads the XPM tiles and sprites embedded under :/pictures/ as 32-bit images, optionally turning
 * the colour key into transparent pixels, and builds the editor's six-slot sprite palette from the
 * game's eleven sprites. Each file's place in its name list is the index it gets in GamePictures.
 */
#include "assets/pictures.h"

#include <QString>

namespace pictures {
namespace {

// The order here is the index into GamePictures.tiles.
constexpr std::array<const char*, 6> kTileFiles = {
    "tile-0-sky.xpm",   "tile-1-crate.xpm",  "tile-2-spring.xpm",
    "tile-3-grass.xpm", "tile-4-ground.xpm", "tile-5-earth.xpm",
};

constexpr std::array<const char*, 11> kSpriteFiles = {
    "sprite-0-player-left-walk.xpm",  "sprite-1-player-left.xpm",
    "sprite-2-player-right-walk.xpm", "sprite-3-player-right.xpm",
    "sprite-4-hydrant.xpm",           "sprite-5-drop.xpm",
    "sprite-6-gremlin-left-a.xpm",    "sprite-7-gremlin-left-b.xpm",
    "sprite-8-gremlin-right-a.xpm",   "sprite-9-gremlin-right-b.xpm",
    "sprite-10-extra-life.xpm",
};

// The game picture the editor shows for each sprite type id; the drop has none.
constexpr int kNoPicture = -1;
// Each entry is an index into kSpriteFiles; type 2 holds kNoPicture, so its slot stays a null
// QImage.
constexpr std::array<int, 6> kEditorSpritePicture = {0, 4, kNoPicture, 6, 6, 10};

QImage LoadPicture(const char* file, bool keyed) {
  // XPM reads as an indexed image; the programs want plain 32-bit pixels.
  const QImage stored = QImage(QStringLiteral(":/pictures/") + QLatin1String(file))
                            .convertToFormat(QImage::Format_RGB32);
  // A resource that fails to load gives a null image, which stays null through both conversions.
  return keyed ? Keyed(stored) : stored;
}

}  // namespace

QImage Keyed(const QImage& picture) {
  // Only pixels equal to kColourKey in all four bytes become transparent; an RGB32 source stores
  // alpha 0xff, so every magenta pixel matches.
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < keyed.height(); ++y) {
    // Both ARGB32 formats store one 32-bit QRgb per pixel, so a scan line can be indexed directly.
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if (line[x] == kColourKey) line[x] = qRgba(0, 0, 0, 0);
  }
  return keyed;
}

GamePictures LoadGamePictures(bool keyed) {
  GamePictures loaded;
  for (std::size_t i = 0; i < kTileFiles.size(); ++i) loaded.tiles[i] = LoadPicture(kTileFiles[i], keyed);
  for (std::size_t i = 0; i < kSpriteFiles.size(); ++i)
    loaded.spritePics[i] = LoadPicture(kSpriteFiles[i], keyed);
  return loaded;
}

EditorPictures LoadEditorPictures(bool keyed) {
  // All eleven sprites are loaded, though the palette uses only five of them.
  const GamePictures game = LoadGamePictures(keyed);
  EditorPictures editor;
  editor.tiles = game.tiles;
  for (std::size_t type = 0; type < kEditorSpritePicture.size(); ++type)
    if (kEditorSpritePicture[type] != kNoPicture)
      editor.spritePics[type] = game.spritePics[static_cast<std::size_t>(kEditorSpritePicture[type])];
  return editor;
}

}  // namespace pictures
