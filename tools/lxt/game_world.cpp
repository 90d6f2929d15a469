// The game's world as lxt shows it: what the game's LoadMap builds.
#include <array>
#include <string>

#include "commands.h"
#include "game/core/game.h"
#include "json_out.h"

namespace lxt {

// Lists slots 0 to lastSprite inclusive. child shows the sprite's child only when its def has
// hasChild equal to 1, and -1 otherwise.
void AppendGameSprites(JsonLine& out, const game::World& g, const game::Rules& r) {
  for (int i = 0; i <= g.lastSprite; ++i) {
    const game::Sprite& s = g.sprites[i];
    const bool parent = r.spriteDefs[s.def].hasChild == 1;
    out.BeginObject().Key("slot").Int(i).Key("def").Int(s.def).Key("x").Float(s.x).Key("y").Float(s.y);
    out.Key("child").Int(parent ? s.child : -1).EndObject();
  }
}

// Counts sprites by def, so every def must be below kSpriteTypes. For example, one player and two
// drops give "sprites=3 player=1 hydrant=0 drop=2 smart=0 dumb=0 life=0".
std::string GameSpriteCounts(const game::World& g) {
  std::array<int, game::kSpriteTypes> counts{};
  for (int i = 0; i <= g.lastSprite; ++i) ++counts[g.sprites[i].def];
  static constexpr std::array<const char*, game::kSpriteTypes> kNames = {"player", "hydrant", "drop",
                                                                        "smart",  "dumb",    "life"};
  std::string text = "sprites=" + std::to_string(g.lastSprite + 1);
  for (int type = 0; type < game::kSpriteTypes; ++type) text += std::string(" ") + kNames[type] + "=" + std::to_string(counts[type]);
  return text;
}

}  // namespace lxt
