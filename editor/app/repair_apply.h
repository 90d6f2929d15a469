// A repair that Check Level found, made on the document: the window runs it
// as one step of the history.
#pragma once

#include "editor/document/document.h"
#include "game/search/report.h"

namespace editor {

// Sets each changed cell's tile; a sprite removal takes away the sprite the
// level string lists first on that cell (the lowest slot above the marker),
// as the search that confirmed the repair did. Cells outside the grid are
// passed over.
void ApplyRepair(Document& doc, const game::Repair& repair);

}  // namespace editor
