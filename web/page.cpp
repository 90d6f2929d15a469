// Brindlemark in a browser page: the game's own core and drawing compiled to
// WebAssembly. The page (index.html) owns the canvas, the scaling, the files
// and the settings; this side runs the frames on requestAnimationFrame,
// reads the keys and gamepads, and hands over each frame's pixels and the
// sounds the frame's events call for.
//
// With a test script (see StartTest) the frames run on a virtual clock with
// the keys of a key script, exactly as `lxt run` plays them, and the chosen
// frames are read back from the canvas for the browser test.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/sound/synth.h"
#include "game/view/render.h"
#include "web/web_keys.h"

namespace {

constexpr int kStartDelayMs = 10;  // the first frame, as in the desktop game

// JavaScript the page provides (index.html), called from the frames.
EM_JS(void, PresentFrame, (const std::uint8_t* rgba), { Brindlemark.present(rgba); });
EM_JS(void, PlaySound, (int kind), { Brindlemark.play(kind); });
EM_JS(void, KeepSound, (int kind, const float* samples, int count, int rate),
      { Brindlemark.keepSound(kind, samples, count, rate); });
EM_JS(void, SayPaused, (bool paused), { Brindlemark.paused(paused); });
EM_JS(void, SaySoundOn, (bool on), { Brindlemark.soundOn(on); });
EM_JS(void, CaptureFrame, (int frame), { Brindlemark.capture(frame); });
EM_JS(void, TestDone, (), { Brindlemark.testDone(); });

struct Game {
  game::Rules rules = game::MakeRules();
  game::World world;
  game::Frame frame;
  std::array<std::uint8_t, sizeof(game::Frame::pixels)> rgba;  // what the canvas takes
  web::WebKeys keys;
  std::vector<game::MenuCommand> menu;  // given since the last frame
  double dueMs = 0;        // page time of the next frame
  double stoppedMs = 0;    // page time spent paused, left out of the game's clock
  double pausedAtMs = -1;  // negative: running
  bool soundOn = true;

  // The test: a key script on a virtual clock, N frames, some captured.
  bool testing = false;
  game::VirtualClock clock;
  game::ScriptPlayer script;
  std::int64_t testFrames = 0;
  std::vector<std::int64_t> captures;
};

Game theGame;  // for the page's whole life
Game* const g = &theGame;

// RGB32 pixels 0xffRRGGBB to the canvas's bytes R, G, B, A.
void Present() {
  const game::Pixel* from = g->frame.pixels.data();
  std::uint8_t* to = g->rgba.data();
  for (std::size_t i = 0; i < g->frame.pixels.size(); ++i, to += 4) {
    to[0] = std::uint8_t(from[i] >> 16);
    to[1] = std::uint8_t(from[i] >> 8);
    to[2] = std::uint8_t(from[i]);
    to[3] = 0xff;
  }
  PresentFrame(g->rgba.data());
}

void PlayEvents(const game::FrameEvents& events) {
  if (!g->soundOn) return;
  for (int kind = 0; kind < game::kEventKinds; ++kind)
    if (events.Has(game::Event(kind))) PlaySound(kind);
}

// One frame of the game as the desktop window runs it: the movement, the
// picture, then the checks.
game::FrameResult RunOne(float reading, game::Keys keys) {
  const game::FrameInput input{reading, keys, g->menu};
  game::MoveFrame(g->world, g->rules, input);
  game::DrawFrame(g->frame, g->world, g->rules);
  const game::FrameResult result = game::EndFrame(g->world, g->rules, input);
  g->menu.clear();
  return result;
}

game::Keys PadKeys() {
  game::Keys keys;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return keys;
  const int count = emscripten_get_num_gamepads();
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
    keys = web::Combine(keys, web::PadKeys(pad.axis, pad.numAxes, pad.digitalButton, pad.numButtons));
  }
  return keys;
}

// The test's frames all in one go: the clock is the script's, not the page's.
void RunTest() {
  for (std::int64_t frame = 0; frame < g->testFrames; ++frame) {
    for (const game::ScriptCommand& c : g->script.MenuAt(frame))
      if (c.kind == game::ScriptCommand::kInfiniteLives) g->menu.push_back({game::MenuCommand::kInfiniteLives});
    RunOne(g->clock.Reading(), g->script.KeysAt(frame));
    g->clock.Pause();
    if (std::find(g->captures.begin(), g->captures.end(), frame) != g->captures.end()) {
      Present();
      CaptureFrame(int(frame));
    }
  }
  TestDone();
}

void Tick() {
  const double now = emscripten_get_now();
  if (g->pausedAtMs >= 0 || now < g->dueMs) return;
  const double reading = (now - g->stoppedMs) / 1000.0;
  const game::FrameResult result = RunOne(static_cast<float>(reading), web::Combine(g->keys.Poll(), PadKeys()));
  PlayEvents(result.events);
  Present();
  g->dueMs = now + result.pauseMs;
}

void SetPaused(bool paused) {
  const double now = emscripten_get_now();
  if (paused == (g->pausedAtMs >= 0)) return;
  if (paused) {
    g->pausedAtMs = now;
    g->keys.ReleaseAll();
  } else {
    g->stoppedMs += now - g->pausedAtMs;
    g->dueMs += now - g->pausedAtMs;
    g->pausedAtMs = -1;
  }
  SayPaused(paused);
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (web::Steers(e->code)) {
    if (down) g->keys.Press(e->code);
    else g->keys.Release(e->code);
    return true;  // no scrolling by the arrows or Space
  }
  if (!down || e->repeat || e->ctrlKey || e->altKey || e->metaKey) return false;
  if (std::strcmp(e->code, "KeyP") == 0) {
    SetPaused(g->pausedAtMs < 0);
  } else if (std::strcmp(e->code, "KeyM") == 0) {
    g->soundOn = !g->soundOn;
    SaySoundOn(g->soundOn);
  } else if (std::strcmp(e->code, "F2") == 0) {
    g->menu.push_back({game::MenuCommand::kNewGame});
  } else {
    return false;
  }
  return true;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  if (type == EMSCRIPTEN_EVENT_BLUR) SetPaused(true);
  return false;
}

void KeepSounds() {
  const game::sound::Bank bank = game::sound::SynthesiseAll();
  for (int kind = 0; kind < game::kEventKinds; ++kind)
    KeepSound(kind, bank[std::size_t(kind)].data(), int(bank[std::size_t(kind)].size()), game::sound::kSampleRate);
}

}  // namespace

extern "C" {

// A level string from the page (its address or Open Level…): played as
// level 1 from the next frame. Returns the reason it was refused, or "".
EMSCRIPTEN_KEEPALIVE const char* web_load_level(const char* text) {
  static std::string reason;
  const level::Result<int> added = game::AddCustomLevel(g->rules, text);
  if (!added.ok()) {
    reason = added.reason();
    return reason.c_str();
  }
  g->menu.push_back({game::MenuCommand::kLoadLevel, added.value()});
  return "";
}

EMSCRIPTEN_KEEPALIVE void web_set_sound(bool on) { g->soundOn = on; }
EMSCRIPTEN_KEEPALIVE void web_set_paused(bool paused) { SetPaused(paused); }

// The test: `script` is an lxt key script; the frames run from the reading
// `clock`, `step` seconds apart, and frames listed in `captures` (comma
// separated) are drawn on the canvas and read back. Returns the reason a
// script was refused, or "".
EMSCRIPTEN_KEEPALIVE const char* web_start_test(const char* script, int frames, double clock, double step,
                                               const char* captures) {
  static std::string reason;
  level::Result<game::KeyScript> parsed = game::ParseKeyScript(script, game::ScriptSource::CommandLine);
  if (!parsed.ok()) {
    reason = parsed.reason();
    return reason.c_str();
  }
  g->testing = true;
  g->script = game::ScriptPlayer(std::move(parsed.value()));
  g->clock = game::VirtualClock{clock, step};
  g->testFrames = frames;
  for (const char* p = captures; *p;) {
    char* end = nullptr;
    const long long frame = std::strtoll(p, &end, 10);
    if (end == p) break;
    g->captures.push_back(frame);
    p = *end == ',' ? end + 1 : end;
  }
  return "";
}

// Starts the game on the built-in levels, or on the level string `level`
// when the page gave one that plays; the page shows a refusal's reason.
EMSCRIPTEN_KEEPALIVE const char* web_start(const char* level) {
  static std::string reason;
  int custom = game::kNoCustomLevel;
  if (*level) {
    const level::Result<int> added = game::AddCustomLevel(g->rules, level);
    if (added.ok()) custom = added.value();
    else reason = added.reason();
  }
  g->world = game::NewWorld(g->rules, 0, custom);
  g->dueMs = emscripten_get_now() + kStartDelayMs;
  g->stoppedMs = emscripten_get_now();
  if (g->testing) RunTest();
  else emscripten_set_main_loop(Tick, 0, false);
  return reason.c_str();
}

}  // extern "C"

int main() {
  KeepSounds();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnFocus);
  return 0;
}
