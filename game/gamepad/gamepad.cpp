/*
 * Reads game controllers through SDL. Poll drains SDL's event queue, where Handle opens and closes
 * controllers as they come and go and records buttons and stick leans seen between polls. Poll
 * then adds what Held reads as held now. The went-down record is cleared after each poll, so a tap
 * between two polls shows in just one. Nothing is read when the subsystem failed to start.
 */
#include "game/gamepad/gamepad.h"

#include <SDL.h>

#include <algorithm>

namespace game::pad {

namespace {

// An axis value past this lean, either way, counts as a push.
constexpr int kLean = static_cast<int>(kDeadZone * SDL_JOYSTICK_AXIS_MAX);

}  // namespace

Gamepads::Gamepads() {
  // SDL is told to leave the process's signal handlers alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL has no window of its own here: the game's window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    opened_ = level::Fail(SDL_GetError());
    return;
  }
  ready_ = true;  // controllers already plugged in arrive as added events
}

Gamepads::~Gamepads() {
  if (!ready_) return;
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Opening an already open device gives the pointer already in open_, so the extra open is
      // closed to keep one reference per controller.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
        if (std::find(open_.begin(), open_.end(), c) == open_.end())
          open_.push_back(c);
        else
          SDL_GameControllerClose(c);  // announced twice: keep one reference
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Removal events carry the instance id, not the device index that added events use.
      if (SDL_GameController* c = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
        open_.erase(std::remove(open_.begin(), open_.end(), c), open_.end());
        SDL_GameControllerClose(c);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      // Buttons from 32 up have no bit in the 32-bit masks and are dropped.
      if (event.cbutton.button < 32) wentDown_.wentDown |= 1u << event.cbutton.button;
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        wentDown_.stick.left |= event.caxis.value < -kLean;
        wentDown_.stick.right |= event.caxis.value > kLean;
      }
      break;
    default:
      break;
  }
}

PadPoll Gamepads::Held() const {
  PadPoll held;
  for (SDL_GameController* c : open_) {
    const int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    held.stick.left |= x < -kLean;
    held.stick.right |= x > kLean;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < 32; ++b)
      if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0) held.buttons |= 1u << b;
  }
  return held;
}

PadPoll Gamepads::Poll() {
  if (!ready_) return {};
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  const PadPoll held = Held();
  PadPoll result{Combine(wentDown_.stick, held.stick), wentDown_.wentDown | held.buttons, wentDown_.wentDown};
  wentDown_ = {};
  return result;
}

}  // namespace game::pad
