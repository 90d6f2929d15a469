/*
 * Draws the minimap strip. AverageColours reduces each tile and sprite picture to one colour.
 * MinimapPicture keeps the level at one colour per cell and repaints only cells whose value
 * changed. Minimap::Show places that picture in the strip by the layout, adds sprite dots, route
 * lines, trap dots and the view's rectangle, then asks for a repaint. Presses and drags turn a
 * point into a cell and emit jump. While a drag lasts, the strip's origin is held so the level
 * does not slide under the pointer.
 */
#include "editor/app/minimap.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/app/check_overlay.h"

namespace editor {

namespace {

constexpr QRgb kOutsideColour = qRgb(96, 96, 96);  // the strip beyond a level narrower than it
constexpr QRgb kShownColour = qRgb(255, 230, 0);    // the rectangle of the cells in view
// Index of the empty cell's colour, also used for a value with no tile picture or a picture index
// past it.
constexpr std::size_t kEmptyColour = 8;

// The picture's average colour over the sky it is drawn on.
QRgb Average(const QImage& picture) {
  // Clear pixels count as sky, so a tile with holes averages to what the view shows.
  double sum[3] = {0, 0, 0};
  const QColor sky = QColor::fromRgb(pictures::kSkyColour);
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb px = argb.pixel(x, y);
      const bool clear = qAlpha(px) == 0;
      sum[0] += clear ? sky.red() : qRed(px);
      sum[1] += clear ? sky.green() : qGreen(px);
      sum[2] += clear ? sky.blue() : qBlue(px);
    }
  // At least 1, so a picture with no pixels divides by 1 and averages to black.
  const double n = std::max(1, argb.width() * argb.height());
  return qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

// A sprite's dot: the average of its opaque pixels alone, so it stands out.
QRgb OpaqueAverage(const QImage& picture) {
  double sum[3] = {0, 0, 0};
  int n = 0;
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (const QRgb px = argb.pixel(x, y); qAlpha(px) != 0) {
        sum[0] += qRed(px);
        sum[1] += qGreen(px);
        sum[2] += qBlue(px);
        ++n;
      }
  if (n == 0) return qRgb(0, 0, 0);
  return qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

}  // namespace

MinimapColours AverageColours(const ViewPictures& pics) {
  MinimapColours colours;
  for (std::size_t v = 0; v < pics.tiles.size(); ++v) colours.tiles[v] = Average(pics.tiles[v]);
  // Set after the loop, so the empty slot is always the sky colour even when there are nine tile
  // pictures.
  colours.tiles[kEmptyColour] = pictures::kSkyColour;
  for (std::size_t t = 0; t < pics.sprites.size(); ++t) colours.sprites[t] = OpaqueAverage(pics.sprites[t]);
  return colours;
}

// The image is made again, with every cell painted, when the scale or the level's size changes;
// otherwise only cells whose value differs from painted. At scale 3 a 10 by 4 level gives a 30 by
// 12 image.
int MinimapPicture::Update(const Document& doc, int scale, const MinimapColours& colours) {
  const int cols = doc.mapMaxCol + 1;
  const int rows = doc.mapMaxRow + 1;
  if (!doc.HasGrid()) return 0;
  if (scale != cellPixels || image.width() != cols * scale || image.height() != rows * scale) {
    image = QImage(cols * scale, rows * scale, QImage::Format_RGB32);
    // painted restarts at zeros, but whole makes the first pass paint every cell, so a cell of
    // value 0 is not skipped.
    painted.assign(doc.mapCells.size(), 0);
    cellPixels = scale;
    whole = true;
  }
  int changed = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      // Cells are row by row: column 2 of row 1 in a 10-wide level is at 12.
      const std::size_t at = std::size_t(row) * std::size_t(cols) + std::size_t(col);
      const std::uint8_t value = doc.mapCells[at];
      if (!whole && painted[at] == value) continue;
      painted[at] = value;
      ++changed;
      const std::size_t picture = value < doc.tilePictures.size() ? doc.tilePictures[value] : kEmptyColour;
      const QRgb colour = colours.tiles[std::min(picture, kEmptyColour)];
      for (int y = 0; y < scale; ++y) {
        // Each of the cell's scale pixel rows is filled from the cell's left edge.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row * scale + y)) + col * scale;
        std::fill_n(line, scale, colour);
      }
    }
  whole = false;
  return changed;
}

Minimap::Minimap(const ViewPictures& pics, QWidget* parent) : QWidget(parent), colours(AverageColours(pics)) {
  setObjectName(QStringLiteral("minimap"));
  // The width follows the column the strip sits in; Show fixes the height from the layout.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

void Minimap::Show(const Document& doc, Area shown, const MinimapMarks& marks) {
  cols = doc.HasGrid() ? doc.mapMaxCol + 1 : 0;
  rows = doc.HasGrid() ? doc.mapMaxRow + 1 : 0;
  const MinimapLayout was = layout;
  layout = LayOutMinimap(cols, rows, width(), shown);
  // During a drag at the same scale the old origin is kept, so the cell under the pointer stays
  // put; at a new scale the new layout's origin stands.
  if (dragging && layout.cellPixels == was.cellPixels) {
    layout.originX = was.originX;
    layout.originY = was.originY;
  }
  if (height() != layout.height) setFixedHeight(layout.height);
  if (strip.size() != QSize(layout.width, layout.height))
    strip = QImage(std::max(layout.width, 1), std::max(layout.height, 1), QImage::Format_RGB32);
  strip.fill(kOutsideColour);
  picture.Update(doc, layout.cellPixels, colours);
  QPainter p(&strip);
  p.drawImage(QPoint(-layout.originX, -layout.originY), picture.Image());
  DrawMarks(p, doc, marks);
  const int s = layout.cellPixels;
  p.setPen(QColor::fromRgb(kShownColour));
  p.setBrush(Qt::NoBrush);
  // Clamped to the level's size so a view larger than the level draws no farther; the -1 keeps the
  // right and bottom edges inside the last cell.
  p.drawRect(shown.col * s - layout.originX, shown.row * s - layout.originY, std::min(shown.width, cols) * s - 1,
             std::min(shown.height, rows) * s - 1);
  p.end();
  update();
}

void Minimap::DrawMarks(QPainter& p, const Document& doc, const MinimapMarks& marks) {
  const int s = layout.cellPixels;
  // Dots are at least 2 pixels, so they show at scale 1.
  const int dot = std::max(2, s);
  // In picture pixels, grown by a dot on each side, so a sprite at the strip's very edge still
  // gets its dot.
  const QRect inStrip(layout.originX - dot, layout.originY - dot, layout.width + 2 * dot, layout.height + 2 * dot);
  for (const EditorSprite& sprite : doc.sprites) {
    // Floored to the cell the sprite stands in: x 3.7 draws in column 3.
    const QPoint at(int(std::floor(sprite.x)) * s, int(std::floor(sprite.y)) * s);
    if (!sprite.alive || !inStrip.contains(at)) continue;
    // def is taken modulo the ten sprite colours, so any value picks one.
    const QRgb colour = colours.sprites[std::size_t(sprite.def) % colours.sprites.size()];
    p.fillRect(at.x() - layout.originX + (s - dot) / 2, at.y() - layout.originY + (s - dot) / 2, dot, dot,
               QColor::fromRgb(colour));
  }
  if (marks.route) {
    p.setPen(QPen(kRouteColour, 1));
    // Route points are in picture pixels, so the painter is shifted by the origin for the lines
    // and reset before the traps.
    p.translate(-layout.originX, -layout.originY);
    for (const QPolygonF& line : RouteLines(*marks.route)) p.drawPolyline(line);
    p.resetTransform();
  }
  if (marks.traps)
    for (const game::Trap& trap : *marks.traps)
      p.fillRect(trap.col * s - layout.originX + (s - dot) / 2, trap.row * s - layout.originY + (s - dot) / 2, dot, dot,
                 kTrapColour);
}

const std::vector<QPolygonF>& Minimap::RouteLines(const std::vector<game::RoutePoint>& route) {
  const int s = layout.cellPixels;
  // Lines are rebuilt only when the route's address, its size or the scale differ from the last
  // call.
  if (lineOf == &route && lineSize == route.size() && lineScale == s) return routeLine;
  lineOf = &route;
  lineSize = route.size();
  lineScale = s;
  routeLine.assign(1, {});
  for (std::size_t i = 0; i < route.size(); ++i) {
    const QPointF at((route[i].x + 0.5) * s, (route[i].y + 0.5) * s);
    // A jump of more than kLeap cells, summed over x and y, starts a new line so no stroke crosses
    // the gap.
    if (i > 0 && std::abs(route[i].x - route[i - 1].x) + std::abs(route[i].y - route[i - 1].y) > kLeap)
      routeLine.emplace_back();
    QPolygonF& line = routeLine.back();
    // A point less than one pixel from the last kept is skipped unless it opens a line or ends the
    // route, so a long route at a small scale draws few segments.
    if (line.isEmpty() || i + 1 == route.size() || (at - line.back()).manhattanLength() >= 1) line.append(at);
  }
  return routeLine;
}

void Minimap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, strip);
}

void Minimap::JumpTo(QPointF position) {
  // No grid: there is no cell to jump to.
  if (cols == 0) return;
  emit jump(MinimapCell(layout, cols, rows, int(position.x()), int(position.y())));
}

void Minimap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A press starts the drag and jumps at once.
  dragging = true;
  JumpTo(event->position());
}

void Minimap::mouseMoveEvent(QMouseEvent* event) {
  if (dragging) JumpTo(event->position());
}

void Minimap::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging) return;
  // The last jump with the strip let go: it slides to follow the view.
  dragging = false;
  JumpTo(event->position());
}

}  // namespace editor
