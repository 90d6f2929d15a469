// Game > Levels...: the levels of the source being played that the player
// has reached, each with its best time; choosing one starts it.
#pragma once

#include <optional>

#include "game/app/progress.h"

class QWidget;

namespace game {

// The list's lines, level `first` to the furthest reached but no further
// than `last`, the source's last level: "Level 2    best 38.9 s".
std::vector<std::string> LevelLines(const SourceProgress* progress, int first, int last);
// The level chosen, or none when cancelled.
std::optional<int> AskLevel(QWidget* owner, const SourceProgress* progress, int first, int last);

}  // namespace game
