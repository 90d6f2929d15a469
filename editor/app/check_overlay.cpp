#include "editor/app/check_overlay.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace editor {

namespace {

constexpr double kStaleOpacity = 0.35;
const QColor kReachTint(80, 200, 255, 48);
const QColor kRouteColour(30, 90, 255);
const QColor kTrapColour(230, 20, 20);

// Cells to pixels of the view.
struct Mapping {
  double cell;
  double scrollX;
  double scrollY;
  QPointF At(double x, double y) const { return {(x - scrollX) * cell, (y - scrollY) * cell}; }
};

QColor WindowColour(int frames) {
  const double t = std::clamp(double(frames - kTightWindow) / (kEasyWindow - kTightWindow), 0.0, 1.0);
  return QColor::fromHsvF(float(t / 3), 1.0f, 0.85f);  // hue 0 (red) to 1/3 (green)
}

QColor SpriteColour(std::uint8_t def) {
  return def == game::kDrop ? QColor(255, 140, 0) : QColor(190, 40, 200);
}

void DrawReach(QPainter& p, const game::LevelReport& report, const Mapping& m) {
  for (const auto& [col, row] : report.reach) {
    const QPointF corner = m.At(col, row);
    p.fillRect(QRectF(corner, QSizeF(m.cell, m.cell)), kReachTint);
  }
}

// A polyline through points, cut where it leaves the view so a long path
// costs only what shows.
template <typename Points>
void DrawPath(QPainter& p, const Points& points, const Mapping& m, QRectF shown, QPointF offset) {
  QPolygonF line;
  const auto flush = [&] {
    if (line.size() > 1) p.drawPolyline(line);
    line.clear();
  };
  for (const game::RoutePoint& point : points) {
    const QPointF at = m.At(point.x + offset.x(), point.y + offset.y());
    if (!shown.contains(at)) {
      if (!line.isEmpty()) line.append(at);
      flush();
      continue;
    }
    line.append(at);
  }
  flush();
}

void DrawRoute(QPainter& p, const CheckResult& result, const Mapping& m, QRectF shown) {
  const game::LevelReport& report = result.report;
  for (const SpritePath& path : result.sprites) {
    p.setPen(QPen(SpriteColour(path.def), 1.5, Qt::DashLine));
    for (const auto& flight : path.flights) DrawPath(p, flight, m, shown, {});
  }
  // The player's centre: half a cell right of and below his position.
  const QPointF centre(0.5, 0.5);
  p.setPen(QPen(kRouteColour, 2.5));
  DrawPath(p, report.path, m, shown, centre);
  QFont font = p.font();
  font.setPixelSize(std::max(9, int(m.cell / 2)));
  font.setBold(true);
  p.setFont(font);
  for (const game::JumpWindow& jump : report.jumps) {
    if (jump.frame < 0 || std::size_t(jump.frame) >= report.path.size()) continue;
    const game::RoutePoint& at = report.path[std::size_t(jump.frame)];
    const QPointF dot = m.At(at.x + centre.x(), at.y + centre.y());
    if (!shown.adjusted(-m.cell, -m.cell, m.cell, m.cell).contains(dot)) continue;
    const QColor colour = WindowColour(jump.window());
    p.setPen(Qt::black);
    p.setBrush(colour);
    p.drawEllipse(dot, 4.0, 4.0);
    const QString label = QString::number(jump.window());
    const QPointF textAt = dot + QPointF(6, -6);
    p.setPen(Qt::black);
    p.drawText(textAt + QPointF(1, 1), label);
    p.setPen(colour);
    p.drawText(textAt, label);
  }
  p.setBrush(Qt::NoBrush);
}

void DrawTraps(QPainter& p, const game::LevelReport& report, const Mapping& m) {
  p.setPen(QPen(kTrapColour, 3));
  for (const game::Trap& trap : report.traps) {
    const QRectF cell(m.At(trap.col, trap.row), QSizeF(m.cell, m.cell));
    const QRectF mark = cell.adjusted(m.cell / 6, m.cell / 6, -m.cell / 6, -m.cell / 6);
    p.drawRect(cell.adjusted(1, 1, -1, -1));
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
  }
}

}  // namespace

void DrawCheckOverlay(QImage& view, const CheckResult& result, bool stale, const ViewState& state) {
  QPainter p(&view);
  p.setRenderHint(QPainter::Antialiasing);
  if (stale) p.setOpacity(kStaleOpacity);
  const Mapping m{double(CellPixelsAt(state.zoom)), double(state.scrollX), double(state.scrollY)};
  const QRectF shown(view.rect());
  DrawReach(p, result.report, m);
  // Only a level proven finishable has a route to show.
  if (result.report.finishable == game::Finishable::kYes && result.report.hasRoute) DrawRoute(p, result, m, shown);
  DrawTraps(p, result.report, m);
}

std::optional<game::Trap> TrapAt(const game::LevelReport& report, Cell cell) {
  for (const game::Trap& trap : report.traps)
    if (trap.col == cell.col && trap.row == cell.row) return trap;
  return std::nullopt;
}

QString TrapTip(const game::Trap& trap, double step) {
  return QStringLiteral("Stuck for good here, %1 s of play from the start. Right-click: Play to Here")
      .arg(double(trap.frames) * step, 0, 'f', 1);
}

}  // namespace editor
