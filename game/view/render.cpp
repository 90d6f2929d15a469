#include "game/view/render.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "game/core/numbers.h"
#include "game/view/pane.h"

namespace game {
namespace {

constexpr int kTile = 20;           // pixels
constexpr int kViewPixels = 11;     // the view's regular font
constexpr double kWalkPeriod = 0.2; // seconds: 0.1 walking picture, 0.1 still
constexpr int kLifeIcon = 10;
constexpr int kLifeStep = 11;
constexpr int kLivesRowY = kViewHeight - 11;
constexpr QPoint kInfinitePos(1, kViewHeight - 13);

// A whole pixel or cell, nearest with halves to even. Values far outside the
// view are pinned, since everything beyond its edges is cut off anyway.
int Whole(double v) {
  if (std::isnan(v)) v = -1.0e6;  // a position past any number: off the view, like one far out
  return static_cast<int>(Round(std::clamp(v, -1.0e6, 1.0e6)));
}

void DrawTiles(QPainter& p, const Screen& screen, const State& g) {
  if (g.MapCells.size() != std::size_t(g.mapMaxCol + 1) * std::size_t(g.mapMaxRow + 1)) return;  // no world yet
  const double camX = g.cameraX;
  const double camY = g.cameraY;
  const int offsetX = Whole(kTile * (camX - Int(camX)));
  const int offsetY = Whole(kTile * (camY - Int(camY)));
  const int firstCol = std::max(Whole(camX - 1), 0);
  const int lastCol = std::min(Whole(camX + 16 + 1), int(g.mapMaxCol));
  const int firstRow = std::max(Whole(camY - 1), 0);
  const int lastRow = std::min(Whole(camY + 10), int(g.mapMaxRow));
  const int baseCol = Whole(Int(camX));
  const int baseRow = Whole(Int(camY));
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const std::uint8_t cell = g.Cell(col, row);
      if (cell >= kTileValues) continue;  // 255: empty
      const QImage& picture = screen.tiles[g.TileDefs[cell].picture];
      p.drawImage(QPoint((col - baseCol) * kTile - offsetX, (row - baseRow) * kTile - offsetY), picture);
    }
  }
}

int SpritePicture(const SpriteDef& def, bool right, bool walking) {
  if (right) return walking ? def.picRightWalk : def.picRightStill;
  return walking ? def.picLeftWalk : def.picLeftStill;
}

// From the last slot down, so that the player in slot 0 is drawn over the rest.
void DrawSprites(QPainter& p, const Screen& screen, const State& g, float clock) {
  const double cycle = double(clock) / kWalkPeriod;
  const bool walkPhase = cycle - Int(cycle) < 0.5;
  const double camX = g.cameraX;
  const double camY = g.cameraY;
  for (int i = g.lastSprite; i >= 0; --i) {
    const Sprite& s = g.Sprites[i];
    if (!s.alive || double(s.x) < camX - 1 || double(s.x) > camX + 17) continue;
    const QPoint at(Whole((double(s.x) - camX) * kTile), Whole((double(s.y) - camY) * kTile));
    const int picture = SpritePicture(g.DefOf(s), s.facingRight == 1, walkPhase && s.vx != 0);
    p.drawImage(at, screen.spritePics[picture]);
  }
}

void DrawLifeIcons(QPainter& p, const Screen& screen, const State& g) {
  // Icons past the view's right edge are not drawn at all.
  for (int i = 1; i <= g.lives && kLifeStep * i - 10 < kViewWidth; ++i)
    p.drawImage(QPoint(kLifeStep * i - 10, kLivesRowY), screen.lifeIcon);
}

}  // namespace

Screen MakeScreen() {
  const pictures::GamePictures pics = pictures::LoadGamePictures(true);
  Screen screen{MakeTextImage(kViewWidth, kViewHeight, pictures::kSkyColour, fonts::Sans(kViewPixels, false),
                              qRgb(0, 0, 0)),
                MakePane(), pics.tiles, pics.spritePics, {}};
  // Nearest pixels only: no blended colour, so the key stays exact.
  screen.lifeIcon = pics.spritePics[2].scaled(kLifeIcon, kLifeIcon, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return screen;
}

void DrawFrame(Screen& screen, const State& g, float clock) {
  TextImage& view = screen.TextScrollBox;
  Clear(view);
  {
    QPainter p(&view.image);
    DrawTiles(p, screen, g);
    DrawSprites(p, screen, g, clock);
    if (!g.infiniteLives) DrawLifeIcons(p, screen, g);
  }
  if (g.infiniteLives) {
    view.textPos = kInfinitePos;
    Print(view, QStringLiteral("Infinite"));
  }
  if (g.currentLevel != 0) {
    DrawKeyed(view.image, QPoint((kViewWidth - kPaneWidth) / 2, (kViewHeight - kPaneHeight) / 2),
              screen.welcomePane.image);
  } else {
    DrawWelcome(screen, g);
  }
}

void DrawWelcome(Screen& screen, const State& g) {
  Clear(screen.welcomePane);
  PrintWelcome(screen.welcomePane);
  const QPoint at(Whole(100 - 10 * double(g.cameraX)), Whole(60 - 20 * double(g.cameraY)));
  DrawKeyed(screen.TextScrollBox.image, at, screen.welcomePane.image);
}

}  // namespace game
