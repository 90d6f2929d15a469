// What a check found, drawn over the view: the cells a player can stand on
// faintly tinted, the other sprites' paths while the route is played, the
// route with a dot at each takeoff and its window in frames beside it, and
// the traps as red marks. A result of an earlier level is drawn faded; a
// level the search could not decide gets no route.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "editor/app/draw.h"
#include "editor/app/level_check.h"
#include "editor/document/tools.h"

namespace editor {

// A takeoff's window colour runs from red at this many frames or fewer ...
inline constexpr int kTightWindow = 4;
// ... to green at this many or more.
inline constexpr int kEasyWindow = 20;

void DrawCheckOverlay(QImage& view, const CheckResult& result, bool stale, const ViewState& state);

// The trap on a cell, if any.
std::optional<game::Trap> TrapAt(const game::LevelReport& report, Cell cell);
// A trap's tooltip: how long the keys take to reach it.
QString TrapTip(const game::Trap& trap, double step);

}  // namespace editor
