// The game's own verdict on a level, asked before a play-test: the one place
// the editor calls into the game's core.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "editor/document/document.h"

namespace editor {

// Done when the game builds a world from the level string, else the game's
// reason (a sprite count beyond its counter, a string its reader refuses).
level::Result<> CheckPlayable(std::string_view levelString);

// The document's level string when the game would play it, else why not: the
// writer's reason, then the game's.
level::Result<std::string> PlayableString(const Document& doc);

}  // namespace editor
