// Game controllers through SDL's game-controller API: the left stick's lean
// and the buttons, by SDL's numbers, for the window to give their actions.
// Controllers may come and go while the game runs. As with the keyboard, a
// button counts as pressed in a poll when it is held now or went down since
// the previous poll.
#pragma once

#include <cstdint>
#include <vector>

#include "base/result.h"
#include "game/core/frame.h"
#include "game/input/pad_keys.h"

struct _SDL_GameController;
union SDL_Event;

namespace game::pad {

struct PadPoll {
  Keys stick;                 // the left stick's lean, left or right
  std::uint32_t buttons = 0;   // bit b: button b held now or went down since the previous poll
  std::uint32_t wentDown = 0;  // bit b: button b went down since the previous poll
};

class Gamepads {
 public:
  // Without a controller subsystem every poll reports nothing, and Opened
  // says why.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  PadPoll Poll();
  int Connected() const { return static_cast<int>(open_.size()); }
  const level::Result<>& Opened() const { return opened_; }

 private:
  void Handle(const SDL_Event& event);
  PadPoll Held() const;

  bool ready_ = false;
  level::Result<> opened_ = level::Done{};
  std::vector<_SDL_GameController*> open_;
  PadPoll wentDown_;
};

}  // namespace game::pad
