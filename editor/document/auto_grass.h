// Grass that finishes itself: the top cell of ground or earth under open sky
// shows the grass picture, and grass buried under more ground gives way to
// what lies below it. One rule, used by the painting tools while Auto Grass is
// on and by Apply Auto Grass over an area; it only ever writes tiles the
// level already has pictures for.
#pragma once

#include <cstdint>

#include "editor/document/selection.h"

namespace editor {

inline constexpr std::uint8_t kGrassTile = 3;
inline constexpr std::uint8_t kGroundTile = 4;
inline constexpr std::uint8_t kEarthTile = 5;

// The cell shows sky: nothing solid nor earth is drawn there.
bool ShowsSky(const Document& doc, std::uint8_t value);

// Applies the rule to the area's cells, clipped to the level; the cell above
// the area is read, never written. A top cell (row 0) has no sky above it.
// Returns how many cells changed.
int GrowGrass(Document& doc, Area area);

// The cells one painted cell can change: itself and the one below it.
Area GrassReach(Cell painted);

}  // namespace editor
