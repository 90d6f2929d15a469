// Replace Tile: which tile becomes which, in the selection or the whole level.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/document/document.h"

class QWidget;

namespace editor {

struct ReplaceChoice {
  std::uint8_t from = 0;
  std::uint8_t to = kEmptyCell;
  bool wholeLevel = true;
};

// Asks for the two tiles, by name (Empty among them), and where, starting
// from the last pair; "In the selection" is offered only when there is one,
// and chosen first then. Nothing when cancelled.
std::optional<ReplaceChoice> AskReplaceTile(QWidget* owner, bool hasSelection, const ReplaceChoice& last);

}  // namespace editor
