// The shared pictures: sizes, the colour key where it belongs and nowhere
// near it elsewhere, the sky, the walking and facing pictures, the editor's
// palette and the keyed copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/pictures.h"

namespace {

using pictures::kColourKey;

// Loads the unkeyed game pictures on the first call only and hands every later caller the same
// const copy, so the tests that only read pictures share one load.
const pictures::GamePictures& Stored() {
  static const pictures::GamePictures stored = pictures::LoadGamePictures(false);
  return stored;
}

// Tiles come first, then sprite pictures, so a "picture i" in a message counts the tiles before
// the sprites; two calls give the same order, so index i names the same picture in both.
std::vector<QImage> All(const pictures::GamePictures& art) {
  std::vector<QImage> all(art.tiles.begin(), art.tiles.end());
  all.insert(all.end(), art.spritePics.begin(), art.spritePics.end());
  return all;
}

// Counts only exact matches of the whole QRgb value with the key; near misses are left to
// NearlyKey.
int CountKeyed(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == kColourKey;
  return count;
}

// Stops at the first pixel that is not the key; used to count the all-key rows at the top of a
// picture.
bool RowIsKey(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, y) != kColourKey) return false;
  return true;
}

// Close enough to magenta to be mistaken for it, or to show as a stray fringe.
bool NearlyKey(QRgb c) {
  // Each channel must lie within 64 of 255, 0, 255: qRgb(200, 40, 230) is off by 55, 40 and 25 and
  // counts, while a red of 190 is off by 65 and does not; the exact key itself is excluded.
  return c != kColourKey && 255 - qRed(c) <= 64 && qGreen(c) <= 64 && 255 - qBlue(c) <= 64;
}

// Each row with at least one differing pixel appears once, in ascending order, since the inner
// loop stops at the first difference; a's size bounds both loops, so b must be at least as large.
std::vector<int> DifferingRows(const QImage& a, const QImage& b) {
  std::vector<int> rows;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        rows.push_back(y);
        break;
      }
  return rows;
}

TEST(Pictures, HaveTheirSizesAndFormats) {
  // Both loads are checked: the unkeyed one must be RGB32 and the keyed one premultiplied ARGB32,
  // with the same sizes.
  for (bool keyed : {false, true}) {
    const pictures::GamePictures art = pictures::LoadGamePictures(keyed);
    const QImage::Format format = keyed ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    for (std::size_t i = 0; i < art.tiles.size(); ++i) {
      EXPECT_EQ(art.tiles[i].size(), QSize(20, 20)) << "tile " << i;
      EXPECT_EQ(art.tiles[i].format(), format) << "tile " << i;
    }
    for (std::size_t i = 0; i < art.spritePics.size(); ++i) {
      // Sprite picture 5 is the one 5 by 5 picture; every other tile and sprite is 20 by 20.
      EXPECT_EQ(art.spritePics[i].size(), i == 5 ? QSize(5, 5) : QSize(20, 20)) << "sprite " << i;
      EXPECT_EQ(art.spritePics[i].format(), format) << "sprite " << i;
    }
  }
}

TEST(Pictures, SkyTileIsTheBackgroundColourWithWhiteClouds) {
  const QImage& sky = Stored().tiles[0];
  int skyPixels = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb c = sky.pixel(x, y);
      // The 76 border pixels of the 20 by 20 tile.
      const bool edge = x == 0 || y == 0 || x == 19 || y == 19;
      // Its edges must vanish into the view's background and into neighbouring sky.
      if (edge) {
        EXPECT_EQ(c, pictures::kSkyColour) << x << "," << y;
      }
      if (c == pictures::kSkyColour) {
        ++skyPixels;
      } else {
        EXPECT_GE(qRed(c), 0xD0) << x << "," << y;  // cloud: white, lightly shaded
        EXPECT_GE(qGreen(c), 0xD0) << x << "," << y;
        EXPECT_GE(qBlue(c), 0xD0) << x << "," << y;
      }
    }
  // Of the 400 pixels, more than half must be plain sky and fewer than all of them, so at least
  // one cloud pixel exists.
  EXPECT_GT(skyPixels, 200);
  EXPECT_LT(skyPixels, 400);  // there is a cloud
}

TEST(Pictures, OnlyTheSpringAndTheSpritesCarryTheColourKey) {
  // Tile 2, the spring, is left out: it is the one tile allowed to carry the key.
  for (std::size_t i : {0, 1, 3, 4, 5}) EXPECT_EQ(CountKeyed(Stored().tiles[i]), 0) << "tile " << i;
  for (std::size_t i = 0; i < Stored().spritePics.size(); ++i) {
    const QImage& sprite = Stored().spritePics[i];
    // Corners come from each sprite's own size, so the 5 by 5 picture is checked at 4, 4 rather
    // than 19, 19.
    const int right = sprite.width() - 1, bottom = sprite.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
      EXPECT_EQ(sprite.pixel(corner), kColourKey) << "sprite " << i << " corner " << corner.x() << "," << corner.y();
    EXPECT_LT(CountKeyed(sprite), sprite.width() * sprite.height()) << "sprite " << i;
  }
}

TEST(Pictures, SpringIsOpenAboveItsPlateAndStandsOnTheBottomEdge) {
  const QImage& spring = Stored().tiles[2];
  int plate = 0;
  while (plate < 20 && RowIsKey(spring, plate)) ++plate;
  ASSERT_GT(plate, 0);
  ASSERT_LT(plate, 10);
  int yellow = 0;
  for (int x = 0; x < 20; ++x) {
    const QRgb c = spring.pixel(x, plate);
    // A pixel is yellow when red is above 200, green above 150 and blue below 140; at least 14 of
    // the plate row's 20 must be.
    yellow += qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 140;
  }
  EXPECT_GE(yellow, 14) << "row " << plate << " is not a yellow plate";
  for (int x = 0; x < 20; ++x) EXPECT_NE(spring.pixel(x, 19), kColourKey) << x;
}

TEST(Pictures, NoPixelIsNearlyTheColourKey) {
  const std::vector<QImage> all = All(Stored());
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int y = 0; y < all[i].height(); ++y)
      for (int x = 0; x < all[i].width(); ++x)
        EXPECT_FALSE(NearlyKey(all[i].pixel(x, y))) << "picture " << i << " at " << x << "," << y;
}

TEST(Pictures, FacingRightMirrorsFacingLeft) {
  const auto& sprites = Stored().spritePics;
  // Each pair is a left-facing picture and its right-facing partner; a horizontal mirror of the
  // first must equal the second pixel for pixel.
  const int pairs[][2] = {{0, 2}, {1, 3}, {6, 8}, {7, 9}};
  for (const auto& [left, right] : pairs)
    EXPECT_EQ(sprites[left].mirrored(true, false), sprites[right]) << left << " vs " << right;
}

// The player walks on the lower halves of its legs: the walking picture is the
// still one with only its lowest rows set one pixel towards where it looks.
TEST(Pictures, PlayerWalksOnlyWithTheLowerHalvesOfItsLegs) {
  const auto& sprites = Stored().spritePics;
  // Picture 0 walks left from still picture 1, picture 2 walks right from still picture 3; dx is
  // the one-pixel step towards where the player looks.
  const struct { int walk, still, dx; } cases[] = {{0, 1, -1}, {2, 3, +1}};
  for (const auto& c : cases) {
    const QImage& walk = sprites[c.walk];
    const QImage& still = sprites[c.still];
    const std::vector<int> rows = DifferingRows(walk, still);
    ASSERT_FALSE(rows.empty()) << c.walk;
    EXPECT_GE(rows.front(), 14) << c.walk;  // the body and the upper legs stay put
    EXPECT_EQ(rows.back(), 19) << c.walk;
    // Every row from the first differing one down to 19 must be the shifted still row, not only
    // the rows that happen to differ.
    for (int y = rows.front(); y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // The walking pixel at x comes from the still picture's column x - dx: with dx = -1,
        // column 5 takes column 6, and column 19 reaches past the edge and must be the key.
        const int from = x - c.dx;
        const QRgb expected = from >= 0 && from < 20 ? still.pixel(from, y) : kColourKey;
        EXPECT_EQ(walk.pixel(x, y), expected) << c.walk << " at " << x << "," << y;
      }
  }
}

TEST(Pictures, GremlinStepsDifferOnlyBelowTheHead) {
  const auto& sprites = Stored().spritePics;
  for (const auto& [a, b] : {std::pair{6, 7}, std::pair{8, 9}}) {
    const std::vector<int> rows = DifferingRows(sprites[a], sprites[b]);
    ASSERT_FALSE(rows.empty()) << a;
    EXPECT_GE(rows.front(), 10) << a;
  }
}

TEST(Pictures, EditorPaletteIsTheGamesArtwork) {
  for (bool keyed : {false, true}) {
    const pictures::GamePictures game = pictures::LoadGamePictures(keyed);
    const pictures::EditorPictures editor = pictures::LoadEditorPictures(keyed);
    EXPECT_EQ(editor.tiles, game.tiles);
    // Index is the editor's sprite type, value the game sprite picture it shows: type 1 shows
    // picture 4, types 3 and 4 both show 6, and type 2 must be a null image.
    const int gamePicture[] = {0, 4, -1, 6, 6, 10};  // by sprite type id; the drop has none
    for (std::size_t type = 0; type < 6; ++type) {
      if (gamePicture[type] < 0) {
        EXPECT_TRUE(editor.spritePics[type].isNull());
      } else {
        EXPECT_EQ(editor.spritePics[type], game.spritePics[gamePicture[type]]) << "type " << type;
      }
    }
  }
}

TEST(Pictures, KeyedCopiesAreClearExactlyWhereTheKeyWas) {
  const std::vector<QImage> stored = All(Stored());
  const std::vector<QImage> loadedKeyed = All(pictures::LoadGamePictures(true));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Keying a stored picture must give exactly what a keyed load gives, so both routes produce
    // one result.
    const QImage keyed = pictures::Keyed(stored[i]);
    EXPECT_EQ(keyed, loadedKeyed[i]) << "picture " << i;
    EXPECT_EQ(keyed.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y)
      for (int x = 0; x < keyed.width(); ++x) {
        const QRgb before = stored[i].pixel(x, y);
        const QRgb after = keyed.pixel(x, y);
        // Key pixels become fully clear; every other pixel keeps its exact value, so keying
        // touches nothing but the key.
        if (before == kColourKey) {
          EXPECT_EQ(qAlpha(after), 0) << "picture " << i << " at " << x << "," << y;
        } else {
          EXPECT_EQ(after, before) << "picture " << i << " at " << x << "," << y;
        }
      }
  }
}

}  // namespace
