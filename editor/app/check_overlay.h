// What a check found, drawn over the view: the cells a player can stand on
// faintly tinted, the other sprites' paths while the route is played, the
// route with a dot at each takeoff and its window in frames beside it, and
// the traps as red marks. A level that cannot be finished gets the place
// where the player is stopped and the cells that stop him; its repairs (and
// a trap's) are drawn as numbered ghost cells. A result of an earlier level is drawn faded; a
// level the search could not decide gets no route.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/app/draw.h"
#include "editor/app/level_check.h"
#include "editor/document/tools.h"

namespace editor {

// The route's line and the traps' marks, here and in the minimap.
inline const QColor kRouteColour(30, 90, 255);
inline const QColor kTrapColour(230, 20, 20);
// Cells between two frames of a route that no move covers: the level
// finished in the last frame puts the player on the next level's start.
inline constexpr float kLeap = 3;

// A takeoff's window colour runs from red at this many frames or fewer ...
inline constexpr int kTightWindow = 4;
// ... to green at this many or more.
inline constexpr int kEasyWindow = 20;

// A run of consecutive points of one path, with its bounds in cells: a
// redraw skips the runs outside the view without looking at their points.
struct PathRun {
  const game::RoutePoint* first = nullptr;
  std::size_t count = 0;
  float left = 0, right = 0, top = 0, bottom = 0;
  int sprite = -1;  // the other sprite's type id; -1: the player's route
};

// Made once per result (and route shown) and kept between redraws.
struct OverlayCache {
  const CheckResult* indexed = nullptr;
  const std::vector<game::RoutePoint>* route = nullptr;
  std::vector<PathRun> runs;
  std::vector<game::RoutePoint> trails;  // the other sprites' points, each place once per sprite
  std::vector<std::uint8_t> marked;  // blocks of the view a sprite's trail has marked in this redraw
};

// `route`: the path drawn, the result's own (the most forgiving) or the
// fastest; the jumps' windows belong to the result's own alone.
void DrawCheckOverlay(QImage& view, const CheckResult& result, const std::vector<game::RoutePoint>& route, bool stale,
                      const ViewState& state, OverlayCache& cache);

// The repair with a cell on `cell`, if any: its index in the report.
std::optional<std::size_t> RepairAt(const game::LevelReport& report, Cell cell);
// A repair's tooltip: what it changes, what it mends and how to apply it.
QString RepairTip(const game::Repair& repair, std::size_t index);
// What a repair changes, in a designer's words.
QString RepairText(const game::Repair& repair);

// The trap on a cell, if any.
std::optional<game::Trap> TrapAt(const game::LevelReport& report, Cell cell);
// A trap's tooltip: how long the keys take to reach it.
QString TrapTip(const game::Trap& trap, double step);

}  // namespace editor
