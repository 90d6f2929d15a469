#include "game/view/render.h"

#include <algorithm>
#include <cmath>

#include "assets/colours.h"
#include "game/core/numbers.h"
#include "game/view/prepared.h"

namespace game {
namespace {

constexpr double kWalkPeriod = 0.2; // seconds: 0.1 walking picture, 0.1 still
constexpr int kLifeStep = 11;
constexpr int kLivesRowY = kViewHeight - 11;

// A whole pixel or cell, nearest with halves to even. Values far outside the
// view are pinned, since everything beyond its edges is cut off anyway.
int Whole(double v) {
  if (std::isnan(v)) v = -1.0e6;  // a position past any number: off the view, like one far out
  return static_cast<int>(Round(std::clamp(v, -1.0e6, 1.0e6)));
}

void DrawTiles(Frame& frame, const World& g, const Rules& r, const Pose& pose) {
  if (g.mapCells.size() != std::size_t(g.mapMaxCol + 1) * std::size_t(g.mapMaxRow + 1)) return;  // no world yet
  const double camX = pose.cameraX;
  const double camY = pose.cameraY;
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
      DrawKeyed(frame, (col - baseCol) * kCellPixels - offsetX, (row - baseRow) * kCellPixels - offsetY,
                prepared::kTiles[r.tileDefs[cell].picture]);
    }
  }
}

int SpritePicture(const SpriteDef& def, bool right, bool walking) {
  if (right) return walking ? def.picRightWalk : def.picRightStill;
  return walking ? def.picLeftWalk : def.picLeftStill;
}

// From the last slot down, so that the player in slot 0 is drawn over the rest.
void DrawSprites(Frame& frame, const World& g, const Rules& r, const Pose& pose) {
  const double cycle = double(g.loop.now) / kWalkPeriod;
  const bool walkPhase = cycle - Int(cycle) < 0.5;
  const double camX = pose.cameraX;
  const double camY = pose.cameraY;
  for (int i = g.lastSprite; i >= 0; --i) {
    const Sprite& s = g.sprites[i];
    const SpritePlace at = pose.sprites.empty() ? SpritePlace{s.x, s.y} : pose.sprites[std::size_t(i)];
    if (!s.alive || at.x < camX - 1 || at.x > camX + kViewCols + 1) continue;
    const int picture = SpritePicture(r.DefOf(s), s.facingRight == 1, walkPhase && s.vx != 0);
    DrawKeyed(frame, Whole((at.x - camX) * kCellPixels), Whole((at.y - camY) * kCellPixels),
              prepared::kSprites[picture]);
  }
}

void DrawLifeIcons(Frame& frame, const World& g) {
  // Icons past the view's right edge are not drawn at all.
  for (int i = 1; i <= g.lives && kLifeStep * i - 10 < kViewWidth; ++i)
    DrawKeyed(frame, kLifeStep * i - 10, kLivesRowY, prepared::kLifeIcon);
}

// A prepared text with its place measured from (x, y).
void DrawPlaced(Frame& frame, int x, int y, const prepared::Placed& text) {
  DrawKeyed(frame, x + text.x, y + text.y, text.picture);
}

// Level 0 shows the welcome, drifting with the camera at half its speed;
// the others show the pane in the middle.
void DrawPane(Frame& frame, const World& g, const ViewTexts& texts, const Pose& pose) {
  if (g.currentLevel == 0) {
    DrawPlaced(frame, Whole(100 - 10 * pose.cameraX), Whole(60 - 20 * pose.cameraY),
               texts.panes[std::size_t(Pane::kWelcome)]);
  } else {
    DrawPlaced(frame, (kViewWidth - prepared::kPaneWidth) / 2, (kViewHeight - prepared::kPaneHeight) / 2,
               texts.panes[std::size_t(g.pane)]);
  }
}

}  // namespace

void DrawKeyed(Frame& frame, int x, int y, const Picture& picture) {
  const int top = std::max(0, y);
  const int bottom = std::min(kViewHeight, y + picture.height);
  const int left = std::max(0, x);
  const int right = std::min(kViewWidth, x + picture.width);
  for (int row = top; row < bottom; ++row) {
    const Pixel* from = picture.pixels + std::ptrdiff_t(row - y) * picture.width;
    Pixel* to = frame.pixels.data() + std::ptrdiff_t(row) * kViewWidth;
    for (int col = left; col < right; ++col)
      if (const Pixel pixel = from[col - x]; pixel != pictures::kColourKey) to[col] = pixel;
  }
}

const ViewTexts& PreparedTexts() {
  static const ViewTexts texts{prepared::kPanes, prepared::kInfinite};
  return texts;
}

void DrawFrame(Frame& frame, const World& g, const Rules& r, const ViewTexts& texts) {
  DrawFrame(frame, g, r, texts, Pose{g.cameraX, g.cameraY, {}});
}

void DrawFrame(Frame& frame, const World& g, const Rules& r, const ViewTexts& texts, const Pose& pose) {
  frame.pixels.fill(pictures::kSkyColour);
  DrawTiles(frame, g, r, pose);
  DrawSprites(frame, g, r, pose);
  if (g.infiniteLives) {
    DrawPlaced(frame, 0, 0, texts.infinite);
  } else {
    DrawLifeIcons(frame, g);
  }
  DrawPane(frame, g, texts, pose);
}

}  // namespace game
