// Brindlemark in a browser page: the game's own core and drawing compiled to
// WebAssembly. The page (index.html) owns the canvas, the scaling, the files
// and the settings; this side runs the frames and hands over each frame's
// pixels and the sounds the frame's events call for. Text from the page
// (a level string) comes through the heap: an address can hold megabytes.
#include "web/page.h"

#include <emscripten/emscripten.h>

#include <string>

#include "game/sound/synth.h"
#include "level/level_file.h"
#include "web/race.h"

namespace web {
namespace {

// JavaScript the page provides (index.html), called from the frames.
EM_JS(void, PresentFrame, (const std::uint8_t* rgba), { Brindlemark.present(rgba); });
EM_JS(void, SayPane, (int pane), { Brindlemark.pane(pane); });
EM_JS(void, KeepSound, (int kind, const float* samples, int count, int rate),
      { Brindlemark.keepSound(kind, samples, count, rate); });

Page thePage;           // for the page's whole life
std::string handed;     // the text the page handed over last
std::string refusal;    // the reason last given to the page

void KeepSounds() {
  const game::sound::Bank bank = game::sound::SynthesiseAll();
  for (int kind = 0; kind < game::kEventKinds; ++kind)
    KeepSound(kind, bank[std::size_t(kind)].data(), int(bank[std::size_t(kind)].size()), game::sound::kSampleRate);
}

// The handed text as a custom level, read as the desktop reads a level file:
// refused past a level file's size, its lines joined.
level::Result<int> AddHandedLevel() {
  if (level::Result<> size = level::CheckFileSize(handed.size(), "it"); !size.ok()) return size.failure();
  return game::AddCustomLevel(thePage.rules, level::JoinLines(handed));
}

const char* Say(const level::Result<int>& added) {
  refusal = added.ok() ? "" : added.reason();
  return refusal.c_str();
}

}  // namespace

Page& ThePage() { return thePage; }
std::string& HandedText() { return handed; }

game::FrameResult RunOne(float reading, game::Keys keys) {
  const game::FrameInput input{reading, keys, thePage.menu};
  const int finished = thePage.world.levelsFinished;
  game::MoveFrame(thePage.world, thePage.rules, input);
  game::DrawFrame(thePage.frame, thePage.world, thePage.rules);
  const game::FrameResult result = game::EndFrame(thePage.world, thePage.rules, input);
  thePage.menu.clear();
  FollowRace(reading, finished);
  if (result.pane) SayPane(int(*result.pane));
  return result;
}

// RGB32 pixels 0xffRRGGBB to the canvas's bytes R, G, B, A.
void Present() {
  const game::Pixel* from = thePage.frame.pixels.data();
  std::uint8_t* to = thePage.rgba.data();
  for (std::size_t i = 0; i < thePage.frame.pixels.size(); ++i, to += 4) {
    to[0] = std::uint8_t(from[i] >> 16);
    to[1] = std::uint8_t(from[i] >> 8);
    to[2] = std::uint8_t(from[i]);
    to[3] = 0xff;
  }
  DrawGhost(thePage.rgba.data());
  PresentFrame(thePage.rgba.data());
}

}  // namespace web

extern "C" {

// The most bytes of text the page hands over: one past a level file's
// limit, so a longer text is refused without being copied whole.
EMSCRIPTEN_KEEPALIVE int web_most_text_bytes() { return int(level::kMaxFileBytes + 1); }

// Room in the heap for the text the page hands over next, `bytes` long.
EMSCRIPTEN_KEEPALIVE char* web_text(int bytes) {
  web::handed.assign(std::size_t(bytes), '\0');
  return web::handed.data();
}

// The handed text (the address's level or Open Level…) played as level 1
// from the next frame. Returns the reason it was refused, or "".
EMSCRIPTEN_KEEPALIVE const char* web_load_level() {
  const level::Result<int> added = web::AddHandedLevel();
  if (added.ok()) web::thePage.menu.push_back({game::MenuCommand::kLoadLevel, added.value()});
  web::RaceLink(added.ok() ? added.value() : game::kNoCustomLevel);
  return web::Say(added);
}

EMSCRIPTEN_KEEPALIVE void web_set_sound(bool on) { web::thePage.soundOn = on; }

// Starts the game on the built-in levels, or on the handed text when there
// is one that plays. Returns the reason the text was refused, or "".
EMSCRIPTEN_KEEPALIVE const char* web_start() {
  level::Result<int> added = game::kNoCustomLevel;
  if (!web::handed.empty()) added = web::AddHandedLevel();
  web::thePage.world = game::NewWorld(web::thePage.rules, 0, added.ok() ? added.value() : game::kNoCustomLevel);
  web::RaceLink(added.ok() ? added.value() : game::kNoCustomLevel);
  web::Begin();
  return web::Say(added);
}

}  // extern "C"

int main() {
  web::KeepSounds();
  return 0;
}
