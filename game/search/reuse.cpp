/*
 * Decides whether a kept report still holds for an edited level, cheapest checks first: the
 * report's own kind, the starts' settings, then both levels decoded and compared cell by cell
 * against the footprint, and only when cells changed, both levels started afresh to compare exit
 * distances. ReportStands is the one entry; any failure to decode or match answers no.
 */
#include "game/search/reuse.h"

#include "game/search/explore.h"
#include "game/search/footprint.h"
#include "game/search/level_edit.h"

namespace game {

namespace {

bool NoScript(const KeyScript& script) { return script.runs.empty() && script.menu.empty(); }

// Everything of the two starts but their level's cells.
bool SameButLevel(const SearchStart& was, const SearchStart& now) {
  // Only whether customLevel is empty is compared, since its cells are compared later; any `after`
  // script on either side is refused.
  return was.builtin == now.builtin && was.customLevel.empty() == now.customLevel.empty() &&
         was.clock == now.clock && was.step == now.step && was.assists == now.assists && NoScript(was.after) &&
         NoScript(now.after);
}

bool ReportKept(const LevelReport& report) {
  if (!report.footprint || report.stalled) return false;
  if (report.stopped != StopReason::kNone && report.stopped != StopReason::kStates) return false;
  if (report.finishable == Finishable::kNo || report.hasPlace || !report.repairs.empty()) return false;
  // A report covered to the end is kept only without traps; one stopped by the state bound is kept
  // even with the traps it lists.
  return report.stopped != StopReason::kNone || report.traps.empty();
}

// Whether the cells that differ all lie outside the footprint.
bool ChangedOutside(const level::Decoded& a, const level::Decoded& b, const search::Footprint& footprint) {
  // A footprint of another size than the level cannot be matched to its cells, so it answers no.
  if (footprint.cols() != a.width || footprint.rows() != a.height) return false;
  for (int row = 0; row < a.height; ++row)
    for (int col = 0; col < a.width; ++col)
      if (a.Cell(col, row) != b.Cell(col, row) && footprint.Has(col, row)) return false;
  return true;
}

// The search's reading of the level outside frames: the exit distance at
// the footprint's cells, and whether the exit is in reach at all.
bool SameReading(const SearchStart& was, const SearchStart& now, const search::Footprint& footprint) {
  SearchStart plainWas = was;
  SearchStart plainNow = now;
  // Cleared so that these two games note nothing into any footprint.
  plainWas.footprint = plainNow.footprint = nullptr;
  const StartedGame a(plainWas);
  const StartedGame b(plainNow);
  if (search::ExitInReach(a.g, a.rules) != search::ExitInReach(b.g, b.rules)) return false;
  const search::ExitDistance da(a.g, a.rules);
  const search::ExitDistance db(b.g, b.rules);
  for (int row = 0; row < footprint.rows(); ++row)
    for (int col = 0; col < footprint.cols(); ++col)
      if (footprint.Has(col, row) && da.AtCell(col, row) != db.AtCell(col, row)) return false;
  return true;
}

}  // namespace

bool ReportStands(const LevelReport& before, const SearchStart& was, const SearchStart& now) {
  if (!ReportKept(before) || !SameButLevel(was, now)) return false;
  const level::Result<level::Decoded> a = level::Decode(LevelTextOf(was), level::Reader::Game);
  const level::Result<level::Decoded> b = level::Decode(LevelTextOf(now), level::Reader::Game);
  if (!a.ok() || !b.ok()) return false;
  if (a.value().width != b.value().width || a.value().height != b.value().height ||
      a.value().records != b.value().records)
    return false;
  // Identical cells: the report stands without starting any game.
  if (a.value().cells == b.value().cells) return true;
  return ChangedOutside(a.value(), b.value(), *before.footprint) && SameReading(was, now, *before.footprint);
}

}  // namespace game
