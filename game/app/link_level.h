// A play link opened in the game: its level added as a custom level of its
// own (progress and best times kept under the level's digest, apart from
// any file), and its proof played through the core before the player is
// told the level can be finished.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/result.h"
#include "game/app/level_sources.h"
#include "game/core/world.h"
#include "game/search/link_proof.h"

namespace game {

enum class LinkVerdict : std::uint8_t { kNotProved, kProved, kDoesNotHold };

struct OpenedLink {
  int custom = kNoCustomLevel;
  LinkVerdict verdict = LinkVerdict::kNotProved;
  ProofCheck proof;
};

// Whether a command-line argument is a play link rather than a level file
// or folder: no such file, and a '#' in it.
bool IsPlayLinkArgument(const std::string& argument);

// Reads the link (a whole address or its part after '#'), adds its level to
// `rules` and names it in `sources` with its verdict; a level that cannot be
// played is refused with the reason, a damaged proof never is.
level::Result<OpenedLink> AddPlayLink(Rules& rules, LevelSources& sources, std::string_view address);

// What is said as the link's level starts, each short enough for the view:
// "Proved finishable · par 28.1 s" then "Tightest jump 12 frames"; "This
// link's proof does not hold"; or "Play link: Not proved".
struct LinkNotes {
  QString name;
  QString then;  // empty when nothing follows
};
LinkNotes LinkNotesOf(const OpenedLink& link);

}  // namespace game
