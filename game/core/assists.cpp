/*
 * Reads and writes the comma-separated assists text. ReadAssists splits the text at commas and
 * hands each item to ReadAssist. ReadAssist matches the name, checks the value's range and uses a
 * bit mask to refuse a name given twice. AssistsText writes back only the assists that differ from
 * their defaults, always in the order forgiveness, speed, nohurt.
 */
#include "game/core/assists.h"

#include <charconv>

namespace game {

namespace {

// A whole number in [lowest, highest], all of `text`.
bool ReadWhole(std::string_view text, int lowest, int highest, int& value) {
  // The whole text must be consumed, so "3x" and "" are refused.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
}

level::Result<> ReadAssist(std::string_view item, Assists& a, unsigned& seen) {
  const std::size_t equals = item.find('=');
  const std::string_view name = item.substr(0, equals);
  // An item without '=' gets an empty value, so "speed" alone fails the number check.
  const std::string_view value = equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
  // One bit per name (nohurt 1, forgiveness 2, speed 4); returns true only the first time.
  const auto once = [&](unsigned bit) {
    const bool first = (seen & bit) == 0;
    seen |= bit;
    return first;
  };
  int n = 0;
  if (name == "nohurt") {
    if (equals != std::string_view::npos) return level::Fail("\"nohurt\" takes no value");
    if (!once(1)) return level::Fail("\"nohurt\" given twice");
    a.noHurt = true;
  } else if (name == "forgiveness") {
    if (!once(2)) return level::Fail("\"forgiveness\" given twice");
    if (!ReadWhole(value, 0, kMostForgiveness, n))
      return level::Fail("forgiveness must be a whole number of frames from 0 to " + std::to_string(kMostForgiveness));
    a.forgiveness = static_cast<std::uint8_t>(n);
  } else if (name == "speed") {
    if (!once(4)) return level::Fail("\"speed\" given twice");
    // 70 passes; 75 fails the step; 40 is out of range.
    if (!ReadWhole(value, kSlowestSpeed, kFullSpeed, n) || n % kSpeedStep != 0)
      return level::Fail("speed must be a percentage from " + std::to_string(kSlowestSpeed) + " to " +
                         std::to_string(kFullSpeed) + " in steps of " + std::to_string(kSpeedStep));
    a.speed = static_cast<std::uint8_t>(n);
  } else {
    return level::Fail("unknown assist \"" + std::string(item) +
                       "\" (expected forgiveness=N, speed=P or nohurt)");
  }
  return level::Done{};
}

}  // namespace

level::Result<Assists> ReadAssists(std::string_view text) {
  Assists a;
  unsigned seen = 0;
  // Only fully empty text means no assists: "nohurt," leaves an empty last item, which is refused
  // as unknown.
  if (text.empty()) return a;
  while (true) {
    const std::size_t comma = text.find(',');
    if (level::Result<> item = ReadAssist(text.substr(0, comma), a, seen); !item.ok()) return item.failure();
    if (comma == std::string_view::npos) return a;
    text.remove_prefix(comma + 1);
  }
}

std::string AssistsText(const Assists& a) {
  std::string text;
  // A comma goes before every item but the first.
  const auto add = [&](const std::string& item) { text += (text.empty() ? "" : ",") + item; };
  if (a.forgiveness != 0) add("forgiveness=" + std::to_string(a.forgiveness));
  if (a.speed != kFullSpeed) add("speed=" + std::to_string(a.speed));
  if (a.noHurt) add("nohurt");
  return text;
}

}  // namespace game
