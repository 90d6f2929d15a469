// Game controllers through SDL's game-controller API: the D-pad and the left
// stick walk, A, B and D-pad up jump; Start and Back are reported for the
// window to act on. Controllers may come and go while the game runs. As with
// the keyboard, a button counts as pressed in a poll when it is held now or
// went down since the previous poll.
#pragma once

#include <string>
#include <vector>

#include "game/core/frame.h"

struct _SDL_GameController;
union SDL_Event;

namespace game::pad {

// The left stick must lean further than this share of its travel to count.
inline constexpr double kDeadZone = 0.3;

struct PadPoll {
  Keys keys;
  bool start = false;  // went down since the previous poll
  bool back = false;
};

class Gamepads {
 public:
  // Without a controller subsystem (program: the name on standard error)
  // every poll reports nothing.
  explicit Gamepads(const std::string& program);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  PadPoll Poll();
  int Connected() const { return static_cast<int>(open_.size()); }

 private:
  void Handle(const SDL_Event& event);
  Keys Held() const;

  bool ready_ = false;
  std::vector<_SDL_GameController*> open_;
  PadPoll wentDown_;
};

// Both at once: pressed on either.
Keys Combine(const Keys& a, const Keys& b);

}  // namespace game::pad
