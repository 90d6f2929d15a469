/*
 * Renders the level view into a QImage in layers: cells from prebuilt cell pictures, sprites
 * blended over them, then the selection rectangle and two lines fixed to the view. DrawCache keeps
 * the cell and sprite pictures scaled to the current cell size, and PrepareCache rebuilds them
 * only when that size, the grid setting or the document's tile-to-picture mapping changes. Cell
 * pictures are opaque and copied row by row; sprite pictures keep transparency and are blended
 * pixel by pixel. EditorArt and MakeViewPictures prepare the source pictures that the cache
 * scales.
 */
#include "editor/draw.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "editor/document/editing.h"
#include "editor/document/view_geometry.h"

namespace editor {

namespace {

const QColor kLineColour = Qt::black;
const QRgb kOutsideColour = qRgb(112, 124, 140);  // beyond the level's edge
const QRgb kBorderColour = qRgb(160, 0, 0);
const QRgb kGridColour = qRgb(120, 150, 190);
const QColor kRectangleColour = QColor(255, 255, 0);
// The cache slot holding the plain empty-cell picture, used for every cell value that has no tile
// picture.
constexpr int kEmptyPicture = 8;
// The two fixed lines enclose this many cells from the view's corner.
constexpr int kFixedLineCols = 10;
constexpr int kFixedLineRows = 6;

QImage Placeholder(int typeId) {
  // Drawn at the unzoomed cell size so Scaled resizes it like any real picture.
  QImage box(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  box.fill(Qt::white);
  QPainter p(&box);
  p.setPen(kLineColour);
  p.drawRect(0, 0, kCellPixels - 1, kCellPixels - 1);
  QFont font;
  font.setPixelSize(14);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.drawText(box.rect(), Qt::AlignCenter, QString::number(typeId));
  return box;
}

QImage Scaled(const QImage& picture, int cellPixels) {
  // Scales by cellPixels / kCellPixels without smoothing; the premultiplied format is what Blend's
  // arithmetic assumes.
  const QImage scaled = picture.scaled(picture.size() * cellPixels / kCellPixels, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
  return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An empty cell (sky and its tick, a fifth of the side long), the tile over
// it through the colour key, and the grid line over both.
QImage CellPicture(const QImage* tile, int cellPixels, bool grid) {
  // An opaque format, so CopyOpaque can move whole rows of the finished cell.
  QImage cell(cellPixels, cellPixels, QImage::Format_RGB32);
  cell.fill(pictures::kSkyColour);
  QPainter p(&cell);
  p.fillRect(0, 0, std::max(1, cellPixels / 4), 1, kLineColour);
  if (tile) p.drawImage(0, 0, Scaled(*tile, cellPixels));
  if (grid) {
    p.fillRect(0, 0, cellPixels, 1, QColor::fromRgb(kGridColour));
    p.fillRect(0, 0, 1, cellPixels, QColor::fromRgb(kGridColour));
  }
  return cell;
}

void PrepareCache(DrawCache& cache, const Document& doc, const ViewPictures& pics, int cellPixels, bool grid) {
  // The tile mapping is compared by value, so any change to which picture a tile value uses forces
  // a rebuild.
  if (cache.cellPixels == cellPixels && cache.grid == grid && cache.tilePictures == doc.TilePictures) return;
  cache.cellPixels = cellPixels;
  cache.grid = grid;
  cache.tilePictures = doc.TilePictures;
  for (std::size_t t = 0; t < cache.sprites.size(); ++t) cache.sprites[t] = Scaled(pics.sprites[t], cellPixels);
  for (std::size_t v = 0; v < doc.TilePictures.size(); ++v)
    cache.cells[v] = CellPicture(&pics.tiles[doc.TilePictures[v]], cellPixels, grid);
  cache.cells[kEmptyPicture] = CellPicture(nullptr, cellPixels, grid);
}

// Copies an opaque picture to x, y row by row, clipped to the view.
void CopyOpaque(QImage& view, const QImage& picture, int x, int y) {
  // left, right, top and bottom bound the part of the picture that lands in the view; at x = -5
  // the first 5 columns are skipped.
  const int left = std::max(0, -x);
  const int right = std::min(picture.width(), view.width() - x);
  // A picture wholly left or right of the view copies nothing; rows outside the view are skipped
  // by the loop bounds.
  if (right <= left) return;
  const int top = std::max(0, -y);
  const int bottom = std::min(picture.height(), view.height() - y);
  const std::size_t bytes = std::size_t(right - left) * sizeof(QRgb);
  for (int row = top; row < bottom; ++row)
    std::memcpy(reinterpret_cast<QRgb*>(view.scanLine(y + row)) + x + left,
                reinterpret_cast<const QRgb*>(picture.constScanLine(row)) + left, bytes);
}

// Puts a premultiplied picture over the view, clipped; the keyed pictures
// are either opaque or fully clear, so most pixels are a copy or nothing.
void Blend(QImage& view, const QImage& picture, int x, int y) {
  const int left = std::max(0, -x);
  const int right = std::min(picture.width(), view.width() - x);
  const int top = std::max(0, -y);
  const int bottom = std::min(picture.height(), view.height() - y);
  for (int row = top; row < bottom; ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
    QRgb* to = reinterpret_cast<QRgb*>(view.scanLine(y + row)) + x;
    for (int col = left; col < right; ++col) {
      const QRgb s = from[col];
      const int alpha = qAlpha(s);
      // Opaque pixels are copied and clear ones skipped; a partly clear pixel is mixed as source
      // plus destination scaled by 255 - alpha, as the source is already premultiplied.
      if (alpha == 255)
        to[col] = s;
      else if (alpha != 0) {
        const QRgb d = to[col];
        const int keep = 255 - alpha;
        to[col] = qRgb(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255,
                       qBlue(s) + qBlue(d) * keep / 255);
      }
    }
  }
}

void DrawHint(QImage& view) {
  QPainter p(&view);
  QFont font;
  font.setPixelSize(16);
  p.setFont(font);
  p.setPen(kLineColour);
  p.drawText(QRect(0, 0, view.width(), view.height()), Qt::AlignCenter,
             QStringLiteral("No level yet.\nFile > New (Ctrl+N) makes an empty level,\n"
                            "File > Open (Ctrl+O) or dropping a .lxt file here opens one."));
}

}  // namespace

pictures::EditorPictures EditorArt() {
  pictures::EditorPictures art = pictures::LoadEditorPictures(true);
  // Sprite type 3's picture gets a black-framed yellow square with a mark inside at its top right,
  // so spritePics needs at least four entries.
  QImage& smart = art.spritePics[3];
  QPainter p(&smart);
  p.fillRect(13, 0, 7, 7, kLineColour);
  p.fillRect(14, 1, 5, 5, QColor(255, 215, 0));
  p.fillRect(16, 2, 1, 3, kLineColour);  // an exclamation mark: it chases
  return art;
}

ViewPictures MakeViewPictures(const pictures::EditorPictures& keyed) {
  ViewPictures pics;
  pics.tiles = keyed.tiles;
  for (int t = 0; t < int(pics.sprites.size()); ++t) {
    // Types beyond the loaded list, or with a null picture, get a numbered placeholder instead.
    const bool hasPicture = t < int(keyed.spritePics.size()) && !keyed.spritePics[t].isNull();
    pics.sprites[t] = hasPicture ? keyed.spritePics[t] : Placeholder(t);
  }
  return pics;
}

QString CameraText(float scrollX, float scrollY) {
  // Each scroll value is cut to an int before showing.
  return QStringLiteral("%1, %2").arg(int(scrollX)).arg(int(scrollY));
}

void Draw(QImage& view, const Document& doc, const ViewPictures& pics, DrawCache& cache, const ViewState& state) {
  const int cell = CellPixelsAt(state.zoom);
  PrepareCache(cache, doc, pics, cell, state.grid);
  const int sx = int(state.scrollX);
  const int sy = int(state.scrollY);
  // Only cells inside the level are drawn over this fill, so the outside colour shows past the
  // level's edge; with no level the whole view is sky.
  view.fill(doc.HasGrid() ? kOutsideColour : pictures::kSkyColour);

  if (doc.HasGrid()) {
    // The last cell drawn is the scroll plus the whole cells that fit, including a partial one:
    // 848 pixels at 20 per cell reach 42 past the scroll, capped at the level's last column.
    const int lastCol = std::min(int(doc.mapMaxCol), sx + view.width() / cell);
    const int lastRow = std::min(int(doc.mapMaxRow), sy + view.height() / cell);
    for (int r = sy; r <= lastRow; ++r)
      for (int c = sx; c <= lastCol; ++c) {
        const std::uint8_t value = doc.Cell(c, r);
        // Values with no tile picture draw as the empty cell.
        CopyOpaque(view, cache.cells[value < doc.TilePictures.size() ? value : kEmptyPicture], (c - sx) * cell,
                   (r - sy) * cell);
      }
    QPainter p(&view);  // the border just outside the level's last column and row
    // right and bottom are pixel offsets just past the last column and row, so the border sits
    // outside the level; QPainter clips it when it lies off the view.
    const int right = (doc.mapMaxCol + 1 - sx) * cell;
    const int bottom = (doc.mapMaxRow + 1 - sy) * cell;
    p.fillRect(right, 0, 1, bottom + 1, QColor::fromRgb(kBorderColour));
    p.fillRect(0, bottom, right + 1, 1, QColor::fromRgb(kBorderColour));
  } else {
    DrawHint(view);
  }

  for (const EditorSprite& s : doc.Sprites) {
    // Sprites whose type has no cached picture are skipped.
    if (!s.alive || s.def >= cache.sprites.size()) continue;
    const double x = (double(s.x) - sx) * cell;
    const double y = (double(s.y) - sy) * cell;
    // Skips only sprites wholly outside the view; a sprite partly inside is drawn and clipped by
    // Blend.
    if (x >= view.width() || y >= view.height() || x <= -cell || y <= -cell) continue;
    Blend(view, cache.sprites[s.def], int(x), int(y));
  }

  QPainter p(&view);
  if (state.rectangle) {
    const QRect& r = *state.rectangle;
    p.setPen(kRectangleColour);
    // One pixel is taken off the width and height so the outline lies inside the selected cells.
    p.drawRect((r.left() - sx) * cell, (r.top() - sy) * cell, r.width() * cell - 1, r.height() * cell - 1);
  }
  // Two lines fixed to the view, whatever the scroll position.
  p.fillRect(kFixedLineCols * cell, 0, 1, kFixedLineRows * cell + 1, kLineColour);
  p.fillRect(0, kFixedLineRows * cell, kFixedLineCols * cell + 1, 1, kLineColour);
}

}  // namespace editor
