// Writes every synthesised sound to DIR/<event>.f32 (raw 32-bit float, mono,
// 44.1 kHz) for listening and measuring, e.g.
//   sox -t f32 -r 44100 -c 1 DIR/jump.f32 -n stat
#include <cstdio>
#include <string>

#include "game/sound/synth.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_samples DIR\n");
    return 2;
  }
  for (int i = 0; i < game::kEventKinds; ++i) {
    const auto e = static_cast<game::Event>(i);
    const game::sound::Samples s = game::sound::Synthesise(e);
    const std::string path = std::string(argv[1]) + "/" + std::string(game::EventName(e)) + ".f32";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(s.data(), sizeof(float), s.size(), f) != s.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "sound_samples: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
