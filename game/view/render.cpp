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

void DrawTiles(QPainter& p, const Screen& screen, const World& g, const Rules& r) {
  if (g.MapCells.size() != std::size_t(g.mapMaxCol + 1) * std::size_t(g.mapMaxRow + 1)) return;  // no world yet
  const double camX = g.cameraX;
  const double camY = g.cameraY;
  const int offsetX = Whole(kCellPixels * (camX - Int(camX)));
  const int offsetY = Whole(kCellPixels * (camY - Int(camY)));
  const int firstCol = std::max(Whole(camX - 1), 0);
  const int lastCol = std::min(Whole(camX + kViewCols + 1), int(g.mapMaxCol));
  const int firstRow = std::max(Whole(camY - 1), 0);
  const int lastRow = std::min(Whole(camY + kViewRows), int(g.mapMaxRow));
  const int baseCol = Whole(Int(camX));
  const int baseRow = Whole(Int(camY));
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const std::uint8_t cell = g.Cell(col, row);
      if (cell >= kTileValues) continue;  // 255: empty
      const QImage& picture = screen.tiles[r.TileDefs[cell].picture];
      p.drawImage(QPoint((col - baseCol) * kCellPixels - offsetX, (row - baseRow) * kCellPixels - offsetY), picture);
    }
  }
}

int SpritePicture(const SpriteDef& def, bool right, bool walking) {
  if (right) return walking ? def.picRightWalk : def.picRightStill;
  return walking ? def.picLeftWalk : def.picLeftStill;
}

// From the last slot down, so that the player in slot 0 is drawn over the rest.
void DrawSprites(QPainter& p, const Screen& screen, const World& g, const Rules& r) {
  const double cycle = double(g.loop.now) / kWalkPeriod;
  const bool walkPhase = cycle - Int(cycle) < 0.5;
  const double camX = g.cameraX;
  const double camY = g.cameraY;
  for (int i = g.lastSprite; i >= 0; --i) {
    const Sprite& s = g.Sprites[i];
    if (!s.alive || double(s.x) < camX - 1 || double(s.x) > camX + kViewCols + 1) continue;
    const QPoint at(Whole((double(s.x) - camX) * kCellPixels), Whole((double(s.y) - camY) * kCellPixels));
    const int picture = SpritePicture(r.DefOf(s), s.facingRight == 1, walkPhase && s.vx != 0);
    p.drawImage(at, screen.spritePics[picture]);
  }
}

void DrawLifeIcons(QPainter& p, const Screen& screen, const World& g) {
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

void ShowPane(Screen& screen, Pane pane) {
  if (screen.shownPane == pane) return;
  DrawPane(screen.pane, pane);
  screen.shownPane = pane;
}

void DrawFrame(Screen& screen, const World& g, const Rules& r) {
  TextImage& view = screen.view;
  Clear(view);
  {
    QPainter p(&view.image);
    DrawTiles(p, screen, g, r);
    DrawSprites(p, screen, g, r);
    if (!g.infiniteLives) DrawLifeIcons(p, screen, g);
  }
  if (g.infiniteLives) {
    view.textPos = kInfinitePos;
    Print(view, QStringLiteral("Infinite"));
  }
  if (g.currentLevel != 0) {
    ShowPane(screen, g.pane);
    DrawKeyed(view.image, QPoint((kViewWidth - kPaneWidth) / 2, (kViewHeight - kPaneHeight) / 2),
              screen.pane.image);
  } else {
    DrawWelcome(screen, g);
  }
}

void DrawWelcome(Screen& screen, const World& g) {
  DrawPane(screen.pane, Pane::kWelcome);
  screen.shownPane = Pane::kWelcome;
  const QPoint at(Whole(100 - 10 * double(g.cameraX)), Whole(60 - 20 * double(g.cameraY)));
  DrawKeyed(screen.view.image, at, screen.pane.image);
}

}  // namespace game
