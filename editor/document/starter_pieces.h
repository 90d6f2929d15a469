// The pieces a new library starts with: a ledge, a spring launch, a gremlin
// pit and an extra life on a shelf. Each is drawn down to the level's bottom
// through a floor three cells thick (grass over two of ground), so it drops
// into a flat floor of that thickness without a seam.
#pragma once

#include <string>
#include <vector>

#include "editor/document/selection.h"

namespace editor {

struct NamedPiece {
  std::string name;
  Piece piece;
};

// The floor the starter pieces fit: its top row of grass, then ground.
inline constexpr int kStarterFloorRows = 3;

std::vector<NamedPiece> StarterPieces();

}  // namespace editor
