#include "web/web_keys.h"

#include <cstring>

#include "game/gamepad/gamepad.h"

namespace web {
namespace {

enum Direction { kLeft, kUp, kRight, kDown };

struct SteeringCode {
  const char* code;
  Direction direction;
};

constexpr std::array<SteeringCode, 8> kCodes = {{{"ArrowLeft", kLeft},
                                                 {"ArrowUp", kUp},
                                                 {"ArrowRight", kRight},
                                                 {"ArrowDown", kDown},
                                                 {"KeyA", kLeft},
                                                 {"KeyD", kRight},
                                                 {"KeyW", kUp},
                                                 {"Space", kUp}}};

// Buttons of the standard gamepad layout; as on the desktop, the stick and
// the D-pad walk and nothing crouches.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kPadUp = 12;
constexpr int kPadLeft = 14;
constexpr int kPadRight = 15;

int IndexOf(const char* code) {
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (std::strcmp(kCodes[i].code, code) == 0) return int(i);
  return -1;
}

game::Keys FromDirections(const std::array<bool, 4>& on) { return {on[kLeft], on[kUp], on[kRight], on[kDown]}; }

}  // namespace

bool Steers(const char* code) { return IndexOf(code) >= 0; }

void WebKeys::Press(const char* code) {
  const int i = IndexOf(code);
  if (i < 0) return;
  held_[std::size_t(i)] = true;
  wentDown_[kCodes[std::size_t(i)].direction] = true;
}

void WebKeys::Release(const char* code) {
  const int i = IndexOf(code);
  if (i >= 0) held_[std::size_t(i)] = false;
}

void WebKeys::ReleaseAll() {
  held_ = {};
  wentDown_ = {};
}

game::Keys WebKeys::Poll() {
  std::array<bool, 4> on = wentDown_;
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (held_[i]) on[kCodes[i].direction] = true;
  wentDown_ = {};
  return FromDirections(on);
}

game::Keys PadKeys(const double* axes, int axisCount, const int* buttons, int buttonCount) {
  auto down = [&](int b) { return b < buttonCount && buttons[b] != 0; };
  const double x = axisCount > 0 ? axes[0] : 0;
  game::Keys keys;
  keys.left = down(kPadLeft) || x < -game::pad::kDeadZone;
  keys.right = down(kPadRight) || x > game::pad::kDeadZone;
  keys.up = down(kButtonA) || down(kButtonB) || down(kPadUp);
  return keys;
}

game::Keys Combine(const game::Keys& a, const game::Keys& b) {
  return {a.left || b.left, a.up || b.up, a.right || b.right, a.down || b.down};
}

}  // namespace web
