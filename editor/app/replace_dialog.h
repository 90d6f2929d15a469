// Replace Tile: which tile becomes which, in the selection or the whole level.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace editor {

struct ReplaceChoice {
  std::uint8_t from;
  std::uint8_t to;
  bool wholeLevel;
};

// Asks for the two tiles (Empty among them) and where; "In the selection"
// is offered only when there is one, and chosen first then. Nothing when
// cancelled.
std::optional<ReplaceChoice> AskReplaceTile(QWidget* owner, bool hasSelection);

}  // namespace editor
