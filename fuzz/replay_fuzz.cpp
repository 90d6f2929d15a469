// Arbitrary bytes into the replay reader: it refuses with a reason or gives a
// replay that writes back to text it reads the same way; a replay that starts
// is played for a few frames, as lxt run --replay would play it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/core/replay.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"

namespace {

constexpr std::size_t kFramesPlayed = 64;

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const level::Result<game::Replay> read = game::ReadReplay(bytes);
  if (!read.ok()) {
    Require(!read.reason().empty());
    return 0;
  }
  const game::Replay& replay = read.value();
  Require(!replay.frames.empty());
  const std::string text = game::WriteReplay(replay);
  const level::Result<game::Replay> again = game::ReadReplay(text);
  Require(again.ok() && game::WriteReplay(again.value()) == text);
  level::Result<game::ReplayGame> started = game::StartReplay(replay);
  if (!started.ok()) return 0;
  game::ReplayGame& g = started.value();
  std::vector<game::MenuCommand> menu;
  for (std::size_t k = 0; k < std::min(replay.frames.size(), kFramesPlayed); ++k)
    game::RunFrame(g.world, g.rules, game::ReplayInput(replay, k, menu));
  return 0;
}
