// Shared by the game's drawing and window tests: hand-made worlds and checks
// of what the 320 x 200 view shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QSet>

#include "assets/pictures.h"
#include "game/core/game.h"

namespace view_checks {

// The definitions and the levels, made once.
inline const game::Rules& TheRules() {
  static const game::Rules rules = game::MakeRules();
  return rules;
}

// An empty map of cols x rows cells, no sprites.
inline game::World EmptyWorld(int cols, int rows) {
  game::World g;
  g.mapMaxCol = static_cast<std::int16_t>(cols - 1);
  g.mapMaxRow = static_cast<std::int16_t>(rows - 1);
  g.mapCells.assign(static_cast<std::size_t>(cols * rows), 255);
  g.sprites.assign(1, game::Sprite{});
  g.lastSprite = -1;
  return g;
}

inline void SetCell(game::World& g, int col, int row, std::uint8_t value) {
  g.mapCells[static_cast<std::size_t>(row * (g.mapMaxCol + 1) + col)] = value;
}

// True when every pixel of picture except the colour key shows at `at` in the
// view (pixels outside the view are not looked at).
inline bool ShowsPicture(const QImage& view, QPoint at, const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QPoint p = at + QPoint(x, y);
      const QRgb want = picture.pixel(x, y);
      if (want != pictures::kColourKey && view.rect().contains(p) && view.pixel(p) != want) return false;
    }
  return true;
}

// The smallest rectangle holding every pixel of that colour.
inline QRect Bounds(const QImage& image, QRgb colour) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

// Every colour that a frame may show: the sky, black and white (texts, dots)
// and the colours of the pictures, the colour key excepted.
inline QSet<QRgb> DrawableColours() {
  QSet<QRgb> colours{pictures::kSkyColour, qRgb(0, 0, 0), qRgb(255, 255, 255)};
  const pictures::GamePictures art = pictures::LoadGamePictures(false);
  auto add = [&](const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
  };
  for (const QImage& p : art.tiles) add(p);
  for (const QImage& p : art.spritePics) add(p);
  colours.remove(pictures::kColourKey);
  return colours;
}

// The first pixel of the view whose colour no picture, text or dot has: a
// blended edge or the colour key. (-1, -1) when there is none.
inline QPoint StrayPixel(const QImage& view, const QSet<QRgb>& allowed) {
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x)
      if (!allowed.contains(view.pixel(x, y) | 0xff000000u)) return {x, y};
  return {-1, -1};
}

}  // namespace view_checks
