// A report kept across an edit: when the cells a level changed in lie where
// none of the report's frames came near, and nothing else the report read
// of the level changed, a new search would play the very same frames and
// say the very same, so the report stands.
#pragma once

#include "game/search/report.h"

namespace game {

// Whether `before`, made by MakeKeptReport of the level `was` starts on, is
// exactly what MakeReport would make of the level `now` starts on, under
// the same limits and horizon. It stands when the two levels differ in
// cells only, each outside the report's footprint; when the report was not
// cut short by time, memory or a cancel (a bound on states cuts alike); and
// when the exit distance that orders the search reads the same on every
// cell of the footprint, and the exit is in reach of both or neither. A
// level that cannot be finished, or one with traps, is searched again: the
// stuck place and the repairs read cells, and the exit distance, well
// beyond the frames.
bool ReportStands(const LevelReport& before, const SearchStart& was, const SearchStart& now);

}  // namespace game
