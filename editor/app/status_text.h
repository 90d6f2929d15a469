// The words the editor shows for its tools and cells: the tile and sprite
// names, and the status line under the pointer, in the chosen language.
#pragma once

#include <QString>
#include <optional>

#include "editor/document/selection.h"
#include "editor/document/tools.h"

namespace editor {

// "Grass", "Smart gremlin"; a value without a name gives "tile 7", "sprite 9".
// The tiles with a name, Sky (0) to Earth (5): those the palette offers.
inline constexpr int kNamedTiles = 6;
QString TileName(int value);
QString SpriteName(int type);

// What a click does with this tool: "Paint Grass", "Erase sprites",
// "Fill with Crate".
QString ToolText(const ToolState& tool);

// "Selection 12 x 4" for the part of the area inside the level; empty when
// none of it is.
QString SelectionText(const Document& doc, Area selection);

// "Cell 12, 4: Grass, 2 sprites | Level 51 x 21 | Paint Grass". Without a cell
// under the pointer (or outside the level) the first part is left out;
// without a level the line says how to begin.
QString StatusText(const Document& doc, const ToolState& tool, std::optional<Cell> pointer);

// The name of an undo step ("Paint", "Move"), kept in English in the history.
QString StepName(std::string_view step);

}  // namespace editor
