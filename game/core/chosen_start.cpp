/*
 * Reads a start cell from "COL,ROW", records it in the rules for one level and returns it for a
 * world on that level. ChooseStart checks the cell against the level's size and stores it under
 * the level number the world will carry. StartOf matches that number and the custom index against
 * the world; when they differ, it gives a default ChosenStart.
 */
#include "game/core/chosen_start.h"

#include <charconv>
#include <string>

namespace game {

namespace {

// Larger than any side a level can have, small enough for any float.
constexpr int kMostCell = 99999;

level::Result<int> ReadCellNumber(std::string_view text, std::string_view what) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "-1" parses and fails the range check; "+1" and "4 " are refused by from_chars or the end
  // check.
  if (text.empty() || end != text.data() + text.size() || ec != std::errc{} || value < 0 || value > kMostCell)
    return level::Fail("the start's " + std::string(what) + " must be a whole number from 0, not \"" +
                       std::string(text) + "\"");
  return value;
}

}  // namespace

level::Result<ChosenStart> ReadStartCell(std::string_view text) {
  // Only the first comma splits, so "3,4,5" leaves "4,5" as the row and is refused.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos)
    return level::Fail("the start must be COL,ROW, not \"" + std::string(text) + "\"");
  const level::Result<int> col = ReadCellNumber(text.substr(0, comma), "column");
  if (!col.ok()) return col.failure();
  const level::Result<int> row = ReadCellNumber(text.substr(comma + 1), "row");
  if (!row.ok()) return row.failure();
  ChosenStart cell;
  cell.col = static_cast<float>(col.value());
  cell.row = static_cast<float>(row.value());
  return cell;
}

level::Result<> ChooseStart(Rules& r, int level, int custom, ChosenStart cell) {
  const bool victory = custom == kNoCustomLevel && level == kVictoryPassage;
  const level::Decoded& decoded = custom != kNoCustomLevel ? *r.customLevels[static_cast<std::size_t>(custom)]
                                                           : r.builtinLevels[static_cast<std::size_t>(level)];
  // Only the upper bound is tested, since negatives were refused when read. In a level 40 columns
  // wide, column 40 is outside and 39 is inside.
  if (double(cell.col) >= decoded.width || double(cell.row) >= decoded.height)
    return level::Fail("the start " + std::to_string(int(cell.col)) + "," + std::to_string(int(cell.row)) +
                       " is outside the level, which is " + std::to_string(decoded.width) + " columns by " +
                       std::to_string(decoded.height) + " rows");
  // A custom level is stored as level 1 and the victory passage as kVictoryLevel, to match the
  // world's currentLevel in StartOf.
  cell.level = static_cast<std::int16_t>(custom != kNoCustomLevel ? 1 : victory ? kVictoryLevel : level);
  cell.customLevel = custom;
  r.chosenStart = cell;
  return level::Done{};
}

ChosenStart StartOf(const World& w, const Rules& r) {
  // Both the level and the custom index must match; otherwise the default start is used.
  if (r.chosenStart && r.chosenStart->level == w.currentLevel && r.chosenStart->customLevel == w.customLevel)
    return *r.chosenStart;
  return ChosenStart{};
}

}  // namespace game
