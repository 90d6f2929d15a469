// The minimap: a strip above the view with the whole level in its tiles'
// average colours, the sprites as dots, the part in view as a rectangle and,
// while the check overlay is shown, the route as a line and the traps as red
// dots. A click or a drag on it moves the view there.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "editor/app/draw.h"
#include "editor/document/minimap_geometry.h"
#include "game/search/report.h"

namespace editor {

// What the check overlay shows, for the minimap to mark; none while hidden.
struct MinimapMarks {
  const std::vector<game::RoutePoint>* route = nullptr;
  const std::vector<game::Trap>* traps = nullptr;
};

// One colour per tile value (8: an empty cell) and per sprite type.
struct MinimapColours {
  std::array<QRgb, 9> tiles{};
  std::array<QRgb, 10> sprites{};
};
MinimapColours AverageColours(const ViewPictures& pics);

// The level's tiles at the minimap's scale, kept between redraws: an update
// repaints only the cells that changed since the last.
class MinimapPicture {
 public:
  // Returns how many cells were painted.
  int Update(const Document& doc, int cellPixels, const MinimapColours& colours);
  const QImage& Image() const { return image; }

 private:
  QImage image;
  std::vector<std::uint8_t> painted;  // the tile value each cell shows
  int cellPixels = 0;
  bool whole = true;  // every cell is to be painted: the picture is new
};

class Minimap : public QWidget {
  Q_OBJECT

 public:
  Minimap(const ViewPictures& pics, QWidget* parent);

  // Draws the strip for the level with these cells in view.
  void Show(const Document& doc, Area shown, const MinimapMarks& marks);
  const QImage& Strip() const { return strip; }
  const MinimapLayout& Layout() const { return layout; }

 signals:
  // The designer clicked or dragged on the cell: the view goes there.
  void jump(Cell cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void JumpTo(QPointF position);
  void DrawMarks(QPainter& p, const Document& doc, const MinimapMarks& marks);
  const std::vector<QPolygonF>& RouteLines(const std::vector<game::RoutePoint>& route);

  MinimapColours colours;
  MinimapPicture picture;
  MinimapLayout layout;
  QImage strip;
  int cols = 0;
  int rows = 0;
  bool dragging = false;  // the strip holds still under a drag
  // The route as a line in the level picture's pixels, one point per pixel
  // moved, made again when the route or the scale changes.
  const std::vector<game::RoutePoint>* lineOf = nullptr;
  std::size_t lineSize = 0;
  int lineScale = 0;
  std::vector<QPolygonF> routeLine;
};

}  // namespace editor
