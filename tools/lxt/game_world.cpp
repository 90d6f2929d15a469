// Temporary until the game core lands: the game's world is not built yet.
#include <cstdio>
#include <cstdlib>

#include "commands.h"

namespace lxt {

void AppendGameSprites(JsonLine&, std::string_view) {
  std::fputs("lxt: the game reader needs the game core\n", stderr);
  std::exit(kBadLevel);
}

std::string GameSpriteCounts(std::string_view) {
  std::fputs("lxt: check needs the game core\n", stderr);
  std::exit(kBadLevel);
}

}  // namespace lxt
