// Game > Levels...: the levels of the source being played that the player
// has reached, each with its best time; choosing one starts it.
#pragma once

#include <optional>

#include "game/app/progress.h"

class QWidget;

namespace game {

// The level chosen, or none when cancelled.
std::optional<int> AskLevel(QWidget* owner, const SourceProgress* progress, int first, int last,
                            const SourceProgress* assisted = nullptr);

}  // namespace game
