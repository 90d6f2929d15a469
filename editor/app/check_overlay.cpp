/*
 * Paints a level check's findings over an already rendered view image, and answers hover questions
 * about traps and repairs. DrawCheckOverlay rebuilds an OverlayCache whenever the result or route
 * object changes. IndexRuns cuts the route and each other sprite's thinned trail into runs of up
 * to 32 points with bounding boxes, so DrawRuns can skip runs outside the view. Layers are painted
 * in a fixed order (reach, runs, jumps, traps, stopping place, repairs), so later marks sit on
 * top. TrapAt, RepairAt and the tip functions read the same report for tooltip text.
 */
#include "editor/app/check_overlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <set>

#include "editor/app/check_text.h"

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(CheckOverlay)
};

// Painter opacity for a result that no longer matches the level. It applies to every layer drawn
// after it is set.
constexpr double kStaleOpacity = 0.35;
const QColor kReachTint(80, 200, 255, 48);
const QColor kPlaceColour(255, 150, 0);
const QColor kGhostColour(0, 190, 110);
const QColor kGhostFill(0, 190, 110, 110);
const QColor kErasedWash(255, 255, 255, 170);
const QColor kPlaceFill(255, 150, 0, 70);

// Cells to pixels of the view.
struct Mapping {
  double cell;
  double scrollX;
  double scrollY;
  // Example: with a cell of 16 pixels and scroll (10, 2), cell (12.5, 3) maps to pixel (40, 16).
  QPointF At(double x, double y) const { return {(x - scrollX) * cell, (y - scrollY) * cell}; }
};

// Maps a jump window linearly from kTightWindow (red) to kEasyWindow (green), clamped at both
// ends. Example: 12 frames gives t = (12 - 4) / 16 = 0.5, so hue is 1/6, which is yellow.
QColor WindowColour(int frames) {
  const double t = std::clamp(double(frames - kTightWindow) / (kEasyWindow - kTightWindow), 0.0, 1.0);
  return QColor::fromHsvF(float(t / 3), 1.0f, 0.85f);  // hue 0 (red) to 1/3 (green)
}

QColor SpriteColour(std::uint8_t def) {
  // game::kDrop gets orange, and every other sprite type gets magenta.
  return def == game::kDrop ? QColor(255, 140, 0) : QColor(190, 40, 200);
}

void DrawReach(QPainter& p, const game::LevelReport& report, const Mapping& m, QRectF shownCells) {
  // Only reach cells inside shownCells, which has a one-cell margin, are filled.
  for (const auto& [col, row] : report.reach) {
    if (!shownCells.contains(col, row)) continue;
    const QPointF corner = m.At(col, row);
    p.fillRect(QRectF(corner, QSizeF(m.cell, m.cell)), kReachTint);
  }
}

// Points per run, which sets the granularity at which runs are culled against the view.
constexpr std::size_t kRunPoints = 32;
constexpr int kTrailBlock = 4;  // pixels: a sprite's trail marks each block of the view once

// A sprite that patrols the same floor for the whole route passes each
// place many times: its trail keeps each eighth of a cell once.
constexpr double kTrailGrain = 8;

// Records which result and route the cache was built for, so a rebuild happens only when either
// pointer changes. Runs point into route and into cache.trails, so trails is filled completely
// before any run is added. A later push_back could move its storage.
void IndexRuns(const CheckResult& result, const std::vector<game::RoutePoint>& route, OverlayCache& cache) {
  cache.indexed = &result;
  cache.route = &route;
  cache.runs.clear();
  cache.trails.clear();
  const auto add = [&](const game::RoutePoint* points, std::size_t size, int sprite) {
    // The route's runs share their end points, so the line between them is drawn too.
    const std::size_t overlap = sprite < 0 ? 1 : 0;
    for (std::size_t start = 0; start < size; start += kRunPoints) {
      // A route run takes one extra point, the next run's first point, so consecutive polylines
      // join. The min keeps the last run inside the array. Example: 70 route points give runs at
      // 0, 32 and 64 with counts 33, 33 and 6.
      PathRun run{points + start, std::min(kRunPoints + overlap, size - start), 0, 0, 0, 0, sprite};
      const auto [minX, maxX] = std::minmax_element(run.first, run.first + run.count,
                                                    [](const auto& a, const auto& b) { return a.x < b.x; });
      const auto [minY, maxY] = std::minmax_element(run.first, run.first + run.count,
                                                    [](const auto& a, const auto& b) { return a.y < b.y; });
      run.left = minX->x;
      run.right = maxX->x;
      run.top = minY->y;
      run.bottom = maxY->y;
      cache.runs.push_back(run);
    }
  };
  // Without a proven finishable route the cache stays empty, and DrawRuns draws nothing.
  if (result.report.finishable != game::Finishable::kYes || !result.report.hasRoute) return;
  // The other sprites move as they did along the result's own route alone.
  if (&route != &result.report.path) {
    // Another route, such as the fastest one, gets only its own line and no sprite trails.
    add(route.data(), route.size(), -1);
    return;
  }
  // Each sprite's places first, so the runs can point into them.
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // (first, count) in trails, by sprite
  // The places already kept for the current sprite, as squares of 1/kTrailGrain cell. It is
  // cleared for each sprite, so two sprites crossing the same place both keep it.
  std::set<std::pair<int, int>> seen;
  for (const SpritePath& path : result.sprites) {
    seen.clear();
    const std::size_t first = cache.trails.size();
    for (const auto& flight : path.flights)
      for (const game::RoutePoint& point : flight)
        if (seen.emplace(int(std::floor(point.x * kTrailGrain)), int(std::floor(point.y * kTrailGrain))).second)
          cache.trails.push_back(point);
    spans.emplace_back(first, cache.trails.size() - first);
  }
  // Sprite runs carry the sprite's def as their id. They are indexed before the route, so their
  // dots are painted beneath its line.
  for (std::size_t i = 0; i < spans.size(); ++i)
    add(cache.trails.data() + spans[i].first, spans[i].second, result.sprites[i].def);
  add(route.data(), route.size(), -1);
}

// The runs in view: the route as a line, dropping points closer than a
// pixel or two to the last one drawn; the other sprites as trails of dots,
// each block of the view marked once.
void DrawRuns(QPainter& p, OverlayCache& cache, const Mapping& m, QRectF shownCells, QSize view) {
  // The view is split into kTrailBlock-pixel blocks, with one flag per block reset on every
  // redraw. Across all sprite runs, each block gets at most one dot.
  const int blocksWide = view.width() / kTrailBlock + 1;
  cache.marked.assign(std::size_t(blocksWide) * std::size_t(view.height() / kTrailBlock + 1), 0);
  QPolygonF line;
  for (const PathRun& run : cache.runs) {
    // Bounding-box cull in cells. The half-cell offset of route points is covered by the one-cell
    // margin of shownCells.
    if (run.right < shownCells.left() || run.left > shownCells.right() || run.bottom < shownCells.top() ||
        run.top > shownCells.bottom())
      continue;
    if (run.sprite >= 0) {
      const QColor colour = SpriteColour(std::uint8_t(run.sprite));
      for (std::size_t i = 0; i < run.count; ++i) {
        const QPointF at = m.At(run.first[i].x, run.first[i].y);
        // Dots off the image are skipped, which also keeps the block index inside marked.
        if (at.x() < 0 || at.y() < 0 || at.x() >= view.width() || at.y() >= view.height()) continue;
        std::uint8_t& mark = cache.marked[std::size_t(int(at.y()) / kTrailBlock * blocksWide + int(at.x()) / kTrailBlock)];
        if (mark) continue;
        mark = 1;
        p.fillRect(QRectF(at - QPointF(1, 1), QSizeF(2.5, 2.5)), colour);
      }
      continue;
    }
    p.setPen(QPen(kRouteColour, 2.5));
    line.clear();
    for (std::size_t i = 0; i < run.count; ++i) {
      // The player's centre: half a cell right of and below his position.
      const QPointF at = m.At(run.first[i].x + 0.5, run.first[i].y + 0.5);
      // The level finished in the last frame puts him on the next level's start: no line to it.
      if (i > 0 && std::abs(run.first[i].x - run.first[i - 1].x) + std::abs(run.first[i].y - run.first[i - 1].y) > kLeap) {
        p.drawPolyline(line);
        line.clear();
      }
      // A point is kept if it is the first, the run's last, or at least 2 pixels (Manhattan) from
      // the last kept point. This thins dense frames while run ends still meet the next run.
      if (line.isEmpty() || i + 1 == run.count || (at - line.back()).manhattanLength() >= 2) line.append(at);
    }
    p.drawPolyline(line);
  }
}

void DrawJumps(QPainter& p, const game::LevelReport& report, const Mapping& m, QRectF shown) {
  QFont font = p.font();
  // Text is half a cell high but at least 9 pixels, as in DrawRepairs.
  font.setPixelSize(std::max(9, int(m.cell / 2)));
  font.setBold(true);
  p.setFont(font);
  for (const game::JumpWindow& jump : report.jumps) {
    // A jump's frame indexes report.path, and frames outside it are skipped.
    if (jump.frame < 0 || std::size_t(jump.frame) >= report.path.size()) continue;
    const game::RoutePoint& at = report.path[std::size_t(jump.frame)];
    const QPointF dot = m.At(at.x + 0.5, at.y + 0.5);
    // shown is in pixels and is widened by one cell, so a dot just off the edge still gets its
    // label.
    if (!shown.adjusted(-m.cell, -m.cell, m.cell, m.cell).contains(dot)) continue;
    const QColor colour = WindowColour(jump.window());
    p.setPen(Qt::black);
    p.setBrush(colour);
    p.drawEllipse(dot, 4.0, 4.0);
    const QString label = QString::number(jump.window());
    const QPointF textAt = dot + QPointF(6, -6);
    // The label is drawn twice: in black one pixel down and right as a shadow, then in the window
    // colour.
    p.drawText(textAt + QPointF(1, 1), label);
    p.setPen(colour);
    p.drawText(textAt, label);
  }
  // Clears the brush so later rectangles are not filled with the last jump colour.
  p.setBrush(Qt::NoBrush);
}

void DrawTraps(QPainter& p, const game::LevelReport& report, const Mapping& m, QRectF shownCells) {
  p.setPen(QPen(kTrapColour, 3));
  for (const game::Trap& trap : report.traps) {
    if (!shownCells.contains(trap.col, trap.row)) continue;
    const QRectF cell(m.At(trap.col, trap.row), QSizeF(m.cell, m.cell));
    // The cross is inset by one sixth of a cell on each side, inside the cell's frame.
    const QRectF mark = cell.adjusted(m.cell / 6, m.cell / 6, -m.cell / 6, -m.cell / 6);
    p.drawRect(cell.adjusted(1, 1, -1, -1));
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
  }
}

// The place where the player is stopped: a ring; the cells that stop him:
// tinted, in dashed frames.
void DrawPlace(QPainter& p, const game::LevelReport& report, const Mapping& m, QRectF shownCells) {
  // Without a stopping place, neither the blocking cells nor the ring are drawn.
  if (!report.hasPlace) return;
  p.setPen(QPen(kPlaceColour, 2, Qt::DashLine));
  for (const auto& [col, row] : report.blocking) {
    if (!shownCells.contains(col, row)) continue;
    const QRectF cell = QRectF(m.At(col, row), QSizeF(m.cell, m.cell)).adjusted(1, 1, -1, -1);
    p.fillRect(cell, kPlaceFill);
    p.drawRect(cell);
  }
  // Blocking cells in view are drawn even when the ring's own cell is out of view.
  if (!shownCells.contains(report.placeCol, report.placeRow)) return;
  p.setPen(QPen(kPlaceColour, 3));
  p.drawEllipse(m.At(report.placeCol + 0.5, report.placeRow + 0.5), m.cell * 0.4, m.cell * 0.4);
}

// Each repair's cells as ghosts: a step added filled green, a tile or
// sprite taken away washed out; the repair's number on its first cell.
void DrawRepairs(QPainter& p, const game::LevelReport& report, const Mapping& m, QRectF shownCells) {
  QFont font = p.font();
  font.setPixelSize(std::max(9, int(m.cell / 2)));
  font.setBold(true);
  p.setFont(font);
  for (std::size_t i = 0; i < report.repairs.size(); ++i) {
    const game::Repair& repair = report.repairs[i];
    for (const game::CellChange& c : repair.cells) {
      if (!shownCells.contains(c.col, c.row)) continue;
      const QRectF cell = QRectF(m.At(c.col, c.row), QSizeF(m.cell, m.cell)).adjusted(1, 1, -1, -1);
      // A change counts as an addition when it sets a non-empty value without removing a sprite. A
      // removed sprite or an emptied cell gets the white wash.
      const bool adds = !c.removesSprite && c.value != level::kEmptyCell;
      p.fillRect(cell, adds ? kGhostFill : kErasedWash);
      p.setPen(QPen(kGhostColour, 2, Qt::DashLine));
      p.drawRect(cell);
    }
    // Each repair is expected to have at least one cell, and its first cell carries the number
    // tag.
    const game::CellChange& first = repair.cells.front();
    if (!shownCells.contains(first.col, first.row)) continue;
    // Numbers start at 1, matching the Apply Repair menu items and RepairTip.
    const QString number = QString::number(i + 1);
    const QRectF tag(m.At(first.col, first.row) + QPointF(2, 2), QSizeF(m.cell / 2, m.cell / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(kGhostColour.darker(160));
    p.drawRoundedRect(tag, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    p.drawText(tag, Qt::AlignCenter, number);
  }
}

}  // namespace

void DrawCheckOverlay(QImage& view, const CheckResult& result, const std::vector<game::RoutePoint>& route, bool stale,
                      const ViewState& state, OverlayCache& cache) {
  // The cache is keyed on object addresses, not contents. A new result, or a switch between the
  // result's route and the fastest route, rebuilds it.
  if (cache.indexed != &result || cache.route != &route) IndexRuns(result, route, cache);
  QPainter p(&view);
  if (stale) p.setOpacity(kStaleOpacity);
  const Mapping m{double(CellPixelsAt(state.zoom)), double(state.scrollX), double(state.scrollY)};
  const QRectF shown(view.rect());
  // Visible cells with a one-cell margin on every side, so cells partly in view are not culled.
  const QRectF shownCells(m.scrollX - 1, m.scrollY - 1, shown.width() / m.cell + 2, shown.height() / m.cell + 2);
  DrawReach(p, result.report, m, shownCells);
  // Set after DrawReach, so the reach tint is filled without antialiasing.
  p.setRenderHint(QPainter::Antialiasing);
  DrawRuns(p, cache, m, shownCells, view.size());
  // Only a level proven finishable has a route to show.
  if (result.report.finishable == game::Finishable::kYes && result.report.hasRoute && &route == &result.report.path)
    DrawJumps(p, result.report, m, shown);
  DrawTraps(p, result.report, m, shownCells);
  DrawPlace(p, result.report, m, shownCells);
  DrawRepairs(p, result.report, m, shownCells);
}

std::optional<game::Trap> TrapAt(const game::LevelReport& report, Cell cell) {
  // Returns the first trap in report order that lies on the cell.
  for (const game::Trap& trap : report.traps)
    if (trap.col == cell.col && trap.row == cell.row) return trap;
  return std::nullopt;
}

std::optional<std::size_t> RepairAt(const game::LevelReport& report, Cell cell) {
  // Returns the first repair, in report order, that has any cell on the given cell.
  for (std::size_t i = 0; i < report.repairs.size(); ++i)
    for (const game::CellChange& c : report.repairs[i].cells)
      if (c.col == cell.col && c.row == cell.row) return i;
  return std::nullopt;
}

QString RepairText(const game::Repair& repair) {
  QStringList changes;
  for (const game::CellChange& c : repair.cells) {
    // QT_TRANSLATE_NOOP only marks the strings, and Words::tr translates them below. A removed
    // sprite takes precedence over the cell's value.
    const char* what = c.removesSprite                  ? QT_TRANSLATE_NOOP("CheckOverlay", "take away a sprite at %1, %2")
                       : c.value == level::kEmptyCell ? QT_TRANSLATE_NOOP("CheckOverlay", "remove the tile at %1, %2")
                                                        : QT_TRANSLATE_NOOP("CheckOverlay", "add a step at %1, %2");
    changes << Words::tr(what).arg(c.col).arg(c.row);
  }
  // Several changes are joined with a translated " and ".
  return changes.join(Words::tr(" and "));
}

QString RepairTip(const game::Repair& repair, std::size_t index) {
  const QString mends = repair.fixes == game::RepairFixes::kTrap
                            ? Words::tr("The trap gets a way out.")
                            : Words::tr("The level becomes finishable.");
  // Both %1 markers take index + 1; the second arg call fills %2 and %3 together.
  return Words::tr("Repair %1: %2. %3 Level > Apply Repair %1 makes the change.")
      .arg(index + 1)
      .arg(RepairText(repair), mends);
}

QString TrapTip(const game::Trap& trap, double step) {
  // Frames times the step length gives seconds of play, formatted by PlaySeconds.
  return Words::tr("Stuck for good here, %1 s of play from the start. Level > Play to Here plays to it")
      .arg(PlaySeconds(double(trap.frames) * step));
}

}  // namespace editor
