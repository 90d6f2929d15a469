/*
 * Renders the editor's view into a QImage, mostly by copying raw pixel rows instead of painting.
 * PrepareCache builds, in the caller's DrawCache, one finished picture per tile value plus each
 * sprite scaled to the cell size with its opaque runs, and rebuilds them only when the cell size,
 * the grid, the passable tint or the tile-picture mapping change. Draw then layers onto the view
 * through a Canvas: the cells, the grey area and red border past the level, the sprites, pile
 * badges at high zoom, the floating piece, the marching outlines, the rectangle and cursor frames,
 * and two lines fixed to the view. QPainter is used only for the empty-document hint and the pile
 * badges.
 */
#include "editor/app/draw.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <cstring>

#include "editor/document/editing.h"
#include "editor/document/view_geometry.h"
#include "game/core/game.h"

namespace editor {

namespace {

// Gives the free functions here a tr() under the LevelView context.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(LevelView)
};

const QRgb kLineColour = qRgb(0, 0, 0);
const QRgb kOutsideColour = qRgb(112, 124, 140);  // beyond the level's edge
const QRgb kBorderColour = qRgb(160, 0, 0);
const QRgb kGridColour = qRgb(120, 150, 190);
const QRgb kRectangleColour = qRgb(255, 255, 0);
const QRgb kMarchLightColour = qRgb(255, 255, 255);  // between the outline's dark dashes
// The slot in DrawCache::cells holding the plain empty cell, one past the eight tile values; it
// also stands in for any value that has no picture.
constexpr int kEmptyPicture = 8;
// The two fixed lines enclose this many cells from the view's corner.
constexpr int kFixedLineCols = 10;
constexpr int kFixedLineRows = 6;

// Used for sprite types that have no picture of their own; it is made at kCellPixels and scaled
// like every other picture.
QImage Placeholder(int typeId) {
  QImage box(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  box.fill(Qt::white);
  QPainter p(&box);
  p.setPen(QColor::fromRgb(kLineColour));
  p.drawRect(0, 0, kCellPixels - 1, kCellPixels - 1);
  QFont font;
  font.setPixelSize(14);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.drawText(box.rect(), Qt::AlignCenter, QString::number(typeId));
  return box;
}

// Scales both axes by cellPixels / kCellPixels with no smoothing, so pixel art stays sharp; at
// half of kCellPixels a picture shrinks to half its width and height. The conversion gives every
// cached picture the 32-bit layout that CopyOpaque and CopyRuns copy as raw QRgb values.
QImage Scaled(const QImage& picture, int cellPixels) {
  const QImage scaled = picture.scaled(picture.size() * cellPixels / kCellPixels, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
  return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How much of the tint shows over a passable tile's picture.
constexpr double kPassableOpacity = 0.45;

// An empty cell (sky and its tick, a quarter of the side long), the tile over
// it through the colour key, the passable tint, and the grid line over all.
QImage CellPicture(const QImage* tile, int cellPixels, bool grid, bool tint) {
  // RGB32 has no transparent pixels, so the whole cell can be copied row by row.
  QImage cell(cellPixels, cellPixels, QImage::Format_RGB32);
  cell.fill(pictures::kSkyColour);
  QPainter p(&cell);
  // The tick takes the top-left quarter of the first row, at least one pixel wide.
  p.fillRect(0, 0, std::max(1, cellPixels / 4), 1, QColor::fromRgb(kLineColour));
  if (tile) p.drawImage(0, 0, Scaled(*tile, cellPixels));
  if (tint) {
    p.setOpacity(kPassableOpacity);
    p.fillRect(cell.rect(), QColor::fromRgb(kPassableTint));
    p.setOpacity(1);
  }
  // Grid lines cover only each cell's top row and left column; the neighbouring cells complete the
  // lattice.
  if (grid) {
    p.fillRect(0, 0, cellPixels, 1, QColor::fromRgb(kGridColour));
    p.fillRect(0, 0, 1, cellPixels, QColor::fromRgb(kGridColour));
  }
  return cell;
}

// The keyed pictures are either opaque or fully clear, pixel by pixel, so a
// sprite is drawn by copying its opaque runs.
std::vector<OpaqueRun> OpaqueRuns(const QImage& picture) {
  // A row whose alphas are 0, 255, 255, 0, 255 yields the runs {y, 1, 2} and {y, 4, 1}; a sprite
  // that is fully clear gives no runs and draws nothing.
  std::vector<OpaqueRun> runs;
  for (int y = 0; y < picture.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < picture.width() && qAlpha(row[x]) != 0) ++x;
      runs.push_back({y, start, x - start});
    }
  }
  return runs;
}

void PrepareCache(DrawCache& cache, const Document& doc, const ViewPictures& pics, int cellPixels,
                  const ViewState& state) {
  const bool grid = state.grid;
  // The comparison covers everything the cached pictures depend on, so scrolling or editing at the
  // same zoom reuses them untouched.
  if (cache.cellPixels == cellPixels && cache.grid == grid && cache.passable == state.passable &&
      cache.tilePictures == doc.tilePictures)
    return;
  cache.cellPixels = cellPixels;
  cache.grid = grid;
  cache.passable = state.passable;
  cache.tilePictures = doc.tilePictures;
  // Sprites are rescaled and their runs recomputed together, so spriteRuns[t] always matches
  // sprites[t].
  for (std::size_t t = 0; t < cache.sprites.size(); ++t) {
    cache.sprites[t] = Scaled(pics.sprites[t], cellPixels);
    cache.spriteRuns[t] = OpaqueRuns(cache.sprites[t]);
  }
  // Each tile value takes the picture that doc.tilePictures names for it; the tint goes only on
  // values Passable accepts, and only while the view asks for it.
  for (std::size_t v = 0; v < doc.tilePictures.size(); ++v)
    cache.cells[v] = CellPicture(&pics.tiles[doc.tilePictures[v]], cellPixels, grid, state.passable && Passable(int(v)));
  // The empty cell gets the grid but never a tile or the tint.
  cache.cells[kEmptyPicture] = CellPicture(nullptr, cellPixels, grid, false);
}

// The view's pixels, reached without a detach check per row.
struct Canvas {
  // stride is bytesPerLine counted in QRgb units, because rows may be padded; bits() is taken once
  // here, so Row() is plain pointer arithmetic.
  explicit Canvas(QImage& view)
      : bits(reinterpret_cast<QRgb*>(view.bits())),
        stride(view.bytesPerLine() / qsizetype(sizeof(QRgb))),
        width(view.width()),
        height(view.height()) {}
  QRgb* Row(int y) const { return bits + y * stride; }

  QRgb* bits;
  qsizetype stride;
  int width;
  int height;
};

void FillPixels(const Canvas& view, const QRect& area, QRgb colour) {
  // Clipping to the canvas lets callers pass any rectangle: one wholly outside intersects to
  // nothing, and the loop does not run.
  const QRect r = area.intersected(QRect(0, 0, view.width, view.height));
  for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(view.Row(y) + r.left(), r.width(), colour);
}

// Copies an opaque picture to x, y row by row, clipped to the view.
void CopyOpaque(const Canvas& view, const QImage& picture, int x, int y) {
  // A picture 20 pixels wide at x = -5 copies its columns 5 to 19 into view columns 0 to 14; a
  // picture placed past the right edge gives right <= left and returns.
  const int left = std::max(0, -x);
  const int right = std::min(picture.width(), view.width - x);
  if (right <= left) return;
  const int top = std::max(0, -y);
  const int bottom = std::min(picture.height(), view.height - y);
  const std::size_t bytes = std::size_t(right - left) * sizeof(QRgb);
  for (int row = top; row < bottom; ++row)
    std::memcpy(view.Row(y + row) + x + left, reinterpret_cast<const QRgb*>(picture.constScanLine(row)) + left, bytes);
}

void CopyRuns(const Canvas& view, const QImage& picture, const std::vector<OpaqueRun>& runs, int x, int y) {
  for (const OpaqueRun& run : runs) {
    // Each run is clipped on its own; left - x turns the clipped view column back into the
    // picture's column.
    const int row = y + run.row;
    if (row < 0 || row >= view.height) continue;
    const int left = std::max(x + run.start, 0);
    const int right = std::min(x + run.start + run.length, view.width);
    if (right <= left) continue;
    std::memcpy(view.Row(row) + left,
                reinterpret_cast<const QRgb*>(picture.constScanLine(run.row)) + (left - x),
                std::size_t(right - left) * sizeof(QRgb));
  }
}

// Counts the sprites on each cell of the view's cols x rows from the corner.
void CountPiles(std::vector<std::uint16_t>& counts, const Document& doc, int sx, int sy, int cols, int rows) {
  // assign keeps the vector's storage, so cache.pileCounts is reused between redraws; counts are
  // indexed as row * cols + col.
  counts.assign(std::size_t(cols) * std::size_t(rows), 0);
  for (const EditorSprite& s : doc.sprites) {
    if (!s.alive) continue;
    // A sprite counts on the cell holding its top-left point, the floor of its coordinates,
    // relative to the scroll; sprites outside the view are skipped.
    const double col = std::floor(double(s.x)) - sx;
    const double row = std::floor(double(s.y)) - sy;
    if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
    std::uint16_t& count = counts[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
    // The count stops at UINT16_MAX instead of wrapping to zero.
    if (count < UINT16_MAX) ++count;
  }
}

void DrawPileBadges(QImage& view, const std::vector<std::uint16_t>& counts, int cols, int cell) {
  std::optional<QPainter> painter;  // made only when there is a pile to show
  QFont font;
  // The font follows the cell size: a 32-pixel cell gives 15 pixels, and it never goes below 9.
  font.setPixelSize(std::max(9, cell / 2 - 1));
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Only cells holding two or more sprites get a badge.
    if (counts[i] < 2) continue;
    if (!painter) {
      painter.emplace(&view);
      painter->setFont(font);
      painter->setPen(QColor::fromRgb(kRectangleColour));
    }
    const QString text = QStringLiteral("\u00D7%1").arg(counts[i]);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + 2;
    const int height = metrics.height();
    // With 43 columns, index 45 is column 2, row 1, so the badge's bottom-right corner lands at (3
    // * cell, 2 * cell), the corner of that cell.
    const int right = (int(i) % cols + 1) * cell;
    const int bottom = (int(i) / cols + 1) * cell;
    const QRect badge(right - width, bottom - height, width, height);
    painter->fillRect(badge, QColor::fromRgb(kLineColour));
    painter->drawText(badge, Qt::AlignCenter, text);
  }
}

// The tiles of the area's cells in view, valueAt giving each one's value.
template <typename ValueAt>
void DrawCells(const Canvas& canvas, const DrawCache& cache, Area area, int sx, int sy, ValueAt valueAt) {
  const int cell = cache.cellPixels;
  // The last column is the one the view's right edge cuts into: a view 848 pixels wide at 20-pixel
  // cells reaches sx + 42, and CopyOpaque clips that partial cell.
  const int lastCol = std::min(area.col + area.width - 1, sx + canvas.width / cell);
  const int lastRow = std::min(area.row + area.height - 1, sy + canvas.height / cell);
  for (int r = std::max(area.row, sy); r <= lastRow; ++r)
    for (int c = std::max(area.col, sx); c <= lastCol; ++c) {
      const std::uint8_t value = valueAt(c, r);
      // Any value with no picture of its own, 8 and up, shows as an empty cell.
      CopyOpaque(canvas, cache.cells[value < cache.tilePictures.size() ? value : kEmptyPicture], (c - sx) * cell,
                 (r - sy) * cell);
    }
}

// A sprite with its top-left corner at x, y pixels of the view.
void DrawSprite(const Canvas& canvas, const DrawCache& cache, std::uint8_t def, double x, double y) {
  const int cell = cache.cellPixels;
  // A sprite at least a cell beyond the left or top edge, or starting past the right or bottom
  // edge, is skipped before the runs are copied; a def outside the cache draws nothing.
  if (def >= cache.sprites.size() || x >= canvas.width || y >= canvas.height || x <= -cell || y <= -cell) return;
  // int() truncates a sub-cell position toward zero.
  CopyRuns(canvas, cache.sprites[def], cache.spriteRuns[def], int(x), int(y));
}

// The floating piece as it would land: cut at the level's edges.
void DrawFloating(const Canvas& canvas, const Document& doc, const DrawCache& cache, const FloatingPiece& floating,
                  int sx, int sy) {
  const Cell at = floating.at;
  // Only the part of the piece inside the level is drawn, and a piece sprite only when its cell
  // lies in that part, so the preview matches what placing the piece keeps.
  const Area landing = ClipToLevel(doc, {at.col, at.row, floating.piece.width, floating.piece.height});
  DrawCells(canvas, cache, landing, sx, sy, [&](int c, int r) { return floating.piece.Cell(c - at.col, r - at.row); });
  for (const PieceSprite& s : floating.piece.sprites)
    if (landing.Holds(at.col + s.col, at.row + s.row))
      DrawSprite(canvas, cache, s.def, double(at.col + s.col - sx) * cache.cellPixels,
                 double(at.row + s.row - sy) * cache.cellPixels);
}

// Without a floating piece this returns a default Area, which the outline loop in Draw treats as
// empty.
Area FloatingArea(const ViewState& state) {
  if (!state.floating) return {};
  return {state.floating->at.col, state.floating->at.row, state.floating->piece.width, state.floating->piece.height};
}

QRect InPixels(Area area, int sx, int sy, int cell) {
  return QRect((area.col - sx) * cell, (area.row - sy) * cell, area.width * cell, area.height * cell);
}

// Dark and light dashes along the rectangle's edge, clockwise from its
// top-left corner; the phase moves them along. Only the part in view is
// walked, so a whole long level costs no more than the view's edge.
void DrawMarching(const Canvas& canvas, const QRect& r, int phase) {
  // With kMarchDash 4 and phase 0, along 0 to 3 gives 8 to 11 divided by 4, which is 2, even, so
  // dark; along 4 to 7 gives 3, odd, so light. Raising the phase by one shifts every dash one
  // pixel forward along the edge. The added 2 * kMarchDash keeps the numerator from going negative
  // while the phase runs up to twice the dash length.
  const auto put = [&](int x, int y, long along) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    canvas.Row(y)[x] = ((along + 2 * kMarchDash - phase) / kMarchDash) % 2 ? kMarchLightColour : kLineColour;
  };
  // along counts clockwise: the top edge from 0, the right edge from w, the bottom edge from w + h
  // running right to left, and the left edge from 2w + h running bottom to top.
  const long w = r.width();
  const long h = r.height();
  const int x0 = std::max(r.left(), 0);
  const int x1 = std::min(r.right(), canvas.width - 1);
  const int y0 = std::max(r.top(), 0);
  const int y1 = std::min(r.bottom(), canvas.height - 1);
  // The loops visit only columns and rows inside the view; put still drops edge points whose other
  // coordinate lies outside it.
  for (int x = x0; x <= x1; ++x) {
    put(x, r.top(), x - r.left());
    put(x, r.bottom(), w + h + (r.right() - x));
  }
  for (int y = y0; y <= y1; ++y) {
    put(r.right(), y, w + (y - r.top()));
    put(r.left(), y, 2 * w + h + (r.bottom() - y));
  }
}

void DrawHint(QImage& view) {
  QPainter p(&view);
  QFont font;
  font.setPixelSize(16);
  p.setFont(font);
  p.setPen(QColor::fromRgb(kLineColour));
  p.drawText(QRect(0, 0, view.width(), view.height()), Qt::AlignCenter,
             Words::tr("No level yet.\nFile > New (Ctrl+N) makes an empty level,\n"
                       "File > Open (Ctrl+O) or dropping a .lxt file here opens one."));
}

}  // namespace

// The picture at index 3 gets a small square badge at its top right: a black frame, a gold fill
// and a black bar inside.
pictures::EditorPictures EditorArt() {
  pictures::EditorPictures art = pictures::LoadEditorPictures(true);
  QImage& smart = art.spritePics[3];
  QPainter p(&smart);
  p.fillRect(13, 0, 7, 7, QColor::fromRgb(kLineColour));
  p.fillRect(14, 1, 5, 5, QColor(255, 215, 0));
  p.fillRect(16, 2, 1, 3, QColor::fromRgb(kLineColour));  // an exclamation mark: it chases
  return art;
}

ViewPictures MakeViewPictures(const pictures::EditorPictures& keyed) {
  ViewPictures pics;
  pics.tiles = keyed.tiles;
  for (int t = 0; t < int(pics.sprites.size()); ++t) {
    // A type past the end of the palette's pictures, or one whose image is null, gets the numbered
    // placeholder.
    const bool hasPicture = t < int(keyed.spritePics.size()) && !keyed.spritePics[t].isNull();
    pics.sprites[t] = hasPicture ? keyed.spritePics[t] : Placeholder(t);
  }
  return pics;
}

bool Passable(int tileValue) {
  // The rules are built once, on the first call, by the game's own DefineTiles, and reused on
  // every later call.
  static const game::Rules rules = [] {
    game::Rules r;
    game::DefineTiles(r);
    return r;
  }();
  // Values outside 0 to kTileValues - 1 are never passable; any other tile passes unless its
  // definition carries the kSolid flag.
  return tileValue >= 0 && tileValue < game::kTileValues && (rules.tileDefs[std::size_t(tileValue)].flags & game::kSolid) == 0;
}

QString CameraText(float scrollX, float scrollY) {
  // Truncating to int shows whole cells, so 12.7 reads "12".
  return QStringLiteral("%1, %2").arg(int(scrollX)).arg(int(scrollY));
}

void Draw(QImage& view, const Document& doc, const ViewPictures& pics, DrawCache& cache, const ViewState& state) {
  // Each call first makes sure the cache matches this cell size and these view settings.
  const int cell = CellPixelsAt(state.zoom);
  PrepareCache(cache, doc, pics, cell, state);
  const int sx = int(state.scrollX);
  const int sy = int(state.scrollY);

  // Without a grid, the view is cleared to sky and shows the hint; sprites and overlays are still
  // drawn over it.
  if (!doc.HasGrid()) {
    view.fill(pictures::kSkyColour);
    DrawHint(view);
  }
  const Canvas canvas(view);
  if (doc.HasGrid()) {
    DrawCells(canvas, cache, WholeLevel(doc), sx, sy, [&](int c, int r) { return doc.Cell(c, r); });
    // Beyond the level, and its border just outside the last column and row.
    const int right = (doc.mapMaxCol + 1 - sx) * cell;
    const int bottom = (doc.mapMaxRow + 1 - sy) * cell;
    // The outside fills reach the view's far corner; the border lines are drawn over them, one
    // pixel wide, and meet at (right, bottom).
    FillPixels(canvas, QRect(QPoint(right, 0), QPoint(canvas.width, canvas.height)), kOutsideColour);
    FillPixels(canvas, QRect(QPoint(0, bottom), QPoint(canvas.width, canvas.height)), kOutsideColour);
    FillPixels(canvas, QRect(right, 0, 1, bottom + 1), kBorderColour);
    FillPixels(canvas, QRect(0, bottom, right + 1, 1), kBorderColour);
  }

  // Sprites go over the cells and the outside fill in document order, so later sprites cover
  // earlier ones.
  for (const EditorSprite& s : doc.sprites)
    if (s.alive) DrawSprite(canvas, cache, s.def, (double(s.x) - sx) * cell, (double(s.y) - sy) * cell);
  if (state.zoom >= kBadgeZoom) {
    // Rounding up gives a partly shown column or row its count as well: 848 pixels at 20-pixel
    // cells gives 43 columns.
    const int cols = (canvas.width + cell - 1) / cell;
    CountPiles(cache.pileCounts, doc, sx, sy, cols, (canvas.height + cell - 1) / cell);
    DrawPileBadges(view, cache.pileCounts, cols, cell);
  }

  // The floating piece is drawn after the sprites, so it shows over whatever it would replace.
  if (state.floating) DrawFloating(canvas, doc, cache, *state.floating, sx, sy);
  for (const Area& outlined : {state.selection, FloatingArea(state)})
    if (!outlined.Empty()) DrawMarching(canvas, InPixels(outlined, sx, sy, cell), state.marchPhase);
  // A black line inside a yellow one shows on sky and on tiles.
  const auto frame = [&](const Area& area) {
    const QRect outer = InPixels(area, sx, sy, cell);
    // The outer rectangle is drawn yellow and the one a pixel inside it black, each as four
    // one-pixel edges.
    for (auto [r, colour] : {std::pair{outer, kRectangleColour}, std::pair{outer.adjusted(1, 1, -1, -1), kLineColour}})
      for (const QRect& edge : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                                QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
        FillPixels(canvas, edge, colour);
  };
  if (state.rectangle)
    frame({state.rectangle->left(), state.rectangle->top(), state.rectangle->width(), state.rectangle->height()});
  if (state.cursor) frame({state.cursor->col, state.cursor->row, 1, 1});
  // Two lines fixed to the view, whatever the scroll position.
  FillPixels(canvas, QRect(kFixedLineCols * cell, 0, 1, kFixedLineRows * cell + 1), kLineColour);
  // Each line runs one pixel past kFixedLineCols * cell or kFixedLineRows * cell, so the two meet
  // in their corner pixel.
  FillPixels(canvas, QRect(0, kFixedLineRows * cell, kFixedLineCols * cell + 1, 1), kLineColour);
}

}  // namespace editor
