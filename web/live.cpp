// The shipped page's frames: on requestAnimationFrame, at the pace the game
// asks, with the desktop's default controls on the keyboard and the pads,
// and a clock that stands still while the game is paused.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "game/input/arrow_keys.h"
#include "game/input/pad_keys.h"
#include "game/input/stoppable_clock.h"
#include "web/page.h"
#include "web/web_keys.h"

namespace web {
namespace {

constexpr double kStartDelaySeconds = 0.01;  // the first frame, as in the desktop game

EM_JS(void, PlaySound, (int kind), { Brindlemark.play(kind); });
EM_JS(void, SayPaused, (bool paused), { Brindlemark.paused(paused); });
EM_JS(void, SaySoundOn, (bool on), { Brindlemark.soundOn(on); });
EM_JS(void, ToggleFullScreen, (), { Brindlemark.toggleFullScreen(); });

struct Live {
  game::Controls controls = game::DefaultControls();
  game::ArrowKeys keys{controls};
  game::StoppableClock clock{[] { return emscripten_get_now() / 1000.0; }};
  double due = kStartDelaySeconds;  // the game's clock at the next frame
  std::uint32_t padButtons = 0;     // held at the last frame
};

Live* live = nullptr;  // made when the frames begin, kept for the page's life

void PlayEvents(const game::FrameEvents& events) {
  if (!ThePage().soundOn) return;
  for (int kind = 0; kind < game::kEventKinds; ++kind)
    if (events.Has(game::Event(kind))) PlaySound(kind);
}

void SetPaused(bool paused) {
  if (paused == live->clock.Stopped()) return;
  if (paused) {
    live->clock.Stop();
    live->keys.ReleaseAll();
  } else {
    live->clock.Start();
  }
  SayPaused(paused);
}

// What a control that is no steering key does, as the desktop's menu items.
void Run(int action) {
  Page& page = ThePage();
  switch (action) {
    case game::kPauseAction: SetPaused(!live->clock.Stopped()); break;
    case game::kNewGameAction: page.menu.push_back({game::MenuCommand::kNewGame}); break;
    case game::kRestartAction: page.menu.push_back({game::MenuCommand::kRestartLevel}); break;
    case game::kFullScreenAction: ToggleFullScreen(); break;
    case game::kSoundAction:
      page.soundOn = !page.soundOn;
      SaySoundOn(page.soundOn);
      break;
    default: break;
  }
}

// The pads' steering; a button that went down since the last frame runs its control.
game::Keys PadKeys() {
  game::Keys stick;
  std::uint32_t held = 0;
  if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS)
    for (int i = 0; i < emscripten_get_num_gamepads(); ++i) {
      EmscriptenGamepadEvent pad;
      if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
      stick = game::pad::Combine(stick, StickKeys(pad.axis, pad.numAxes));
      held |= PadButtons(pad.digitalButton, pad.numButtons);
    }
  const std::uint32_t wentDown = held & ~live->padButtons;
  live->padButtons = held;
  for (int action = game::kPauseAction; action < game::kActionCount; ++action)
    if (game::PadPressed(live->controls, action, wentDown)) Run(action);
  return game::PadKeys(live->controls, stick, held);
}

void Tick() {
  const game::Keys pad = PadKeys();
  if (live->clock.Stopped() || live->clock.Seconds() < live->due) return;
  const double seconds = live->clock.Seconds();
  const game::FrameResult result = RunOne(static_cast<float>(seconds), game::pad::Combine(live->keys.Poll(), pad));
  PlayEvents(result.events);
  Present();
  live->due = seconds + result.pauseMs / 1000.0;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  const int key = KeyOf(e->code);
  if (live->keys.Steers(key)) {
    if (e->repeat) return true;
    if (down) live->keys.Press(key);
    else live->keys.Release(key);
    return true;  // no scrolling by the arrows or Space
  }
  if (!down || e->repeat) return false;
  const game::Place control =
      game::FindBinding(live->controls, 0, WithModifiers(key, e->ctrlKey, e->altKey, e->shiftKey, e->metaKey));
  if (control.action == game::kUnbound) return false;
  Run(control.action);
  return true;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  if (type == EMSCRIPTEN_EVENT_BLUR) SetPaused(true);
  return false;
}

}  // namespace

void Begin() {
  static Live theLive;
  live = &theLive;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnFocus);
  emscripten_set_main_loop(Tick, 0, false);
}

}  // namespace web
