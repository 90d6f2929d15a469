/*
 * Turns the browser's key codes and gamepad readings into the game's own key numbers and pad bits.
 * KeyOf tries the named table first, then "Key" plus a capital letter, "Digit" plus a digit, then
 * F1 to F12, and otherwise gives kUnbound. WithModifiers ORs the held modifiers' flags onto such a
 * number. PadButtons reorders standard-layout buttons into SDL's order, and StickKeys reads only
 * the first axis.
 */
#include "web/web_keys.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "game/input/bindings.h"
#include "game/input/pad_keys.h"

namespace web {
namespace {

struct NamedKey {
  const char* code;
  int key;
};

// Matched by exact, case-sensitive comparison before any of KeyOf's pattern rules.
constexpr std::array<NamedKey, 8> kNamedKeys = {{{"ArrowLeft", game::key::kLeft},
                                                 {"ArrowUp", game::key::kUp},
                                                 {"ArrowRight", game::key::kRight},
                                                 {"ArrowDown", game::key::kDown},
                                                 {"Space", game::key::kSpace},
                                                 {"Enter", game::key::kReturn},
                                                 {"NumpadEnter", game::key::kEnter},
                                                 {"Escape", game::key::kEscape}}};

constexpr int kFunctionKeys = 12;

// The standard layout's button for each of SDL's buttons, A to D-pad right.
constexpr std::array<int, game::kPadButtons> kStandardButton = {0, 1, 2, 3, 8, 16, 9, 10, 11, 4, 5, 12, 13, 14, 15};

bool StartsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

}  // namespace

int KeyOf(const char* code) {
  for (const NamedKey& k : kNamedKeys)
    if (std::strcmp(k.code, code) == 0) return k.key;
  const std::size_t length = std::strlen(code);
  // "KeyQ" is four long with a capital Q, so it becomes Character('Q'); "Keyq" and "KeyAB" fall
  // through.
  if (StartsWith(code, "Key") && length == 4 && code[3] >= 'A' && code[3] <= 'Z') return game::key::Character(code[3]);
  if (StartsWith(code, "Digit") && length == 6 && code[5] >= '0' && code[5] <= '9')
    return game::key::Character(code[5]);
  if (code[0] == 'F' && (length == 2 || length == 3)) {
    char* end = nullptr;
    // For "F10", strtol reads 10 and leaves end on the terminator, within 1..12; "F1x" leaves end
    // on 'x' and is refused.
    const long n = std::strtol(code + 1, &end, 10);
    if (*end == '\0' && n >= 1 && n <= kFunctionKeys) return game::key::F(int(n));
  }
  return game::kUnbound;
}

int WithModifiers(int key, bool ctrl, bool alt, bool shift, bool meta) {
  return key | (ctrl ? game::key::kControl : 0) | (alt ? game::key::kAlt : 0) | (shift ? game::key::kShift : 0) |
         (meta ? game::key::kMeta : 0);
}

std::uint32_t PadButtons(const int* buttons, int count) {
  std::uint32_t held = 0;
  // Bit b asks for standard index kStandardButton[b], skipped when the browser reports too few:
  // bit 5 reads index 16, so it needs a count of at least 17.
  for (std::size_t b = 0; b < kStandardButton.size(); ++b)
    if (kStandardButton[b] < count && buttons[kStandardButton[b]] != 0) held |= 1u << b;
  return held;
}

game::Keys StickKeys(const double* axes, int count) {
  // With no axes the stick counts as centred; a lean exactly at the dead zone sets neither
  // direction.
  const double x = count > 0 ? axes[0] : 0;
  game::Keys stick;
  stick.left = x < -game::pad::kDeadZone;
  stick.right = x > game::pad::kDeadZone;
  return stick;
}

}  // namespace web
