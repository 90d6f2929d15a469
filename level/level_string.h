// The level string: one line of text that carries a level between the game,
// the editor, level files and the clipboard. Decoding never changes anything
// on failure: callers get a whole level or a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace level {

inline constexpr std::uint8_t kEmptyCell = 255;

// Count a run character gives when it stands before a value digit.
std::uint8_t GetDiff(char charA, char charB);

// Which program's way of stepping from one sprite record to the next.
enum class Reader { Game, Editor };

// One sprite record as it stands in the string (the player is never stored).
struct Record {
  std::uint8_t def = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;

  bool operator==(const Record&) const = default;
};

// A decoded level: the grid in row-major order and the records in string order.
struct Decoded {
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::vector<std::uint8_t> cells;  // width * height tile values, 255 empty
  std::vector<Record> records;

  // No value for a cell outside the grid.
  std::optional<std::uint8_t> Cell(int col, int row) const {
    if (col < 0 || col >= width || row < 0 || row >= height) return std::nullopt;
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)];
  }
};

// The level a string encodes, or why it cannot be decoded and at which character.
Result<Decoded> Decode(std::string_view map, Reader reader);

// One slot of the editor's sprite list, the writer's input.
struct EditorSprite {
  bool alive = false;
  float x = 0;
  float y = 0;
  std::uint8_t def = 0;
};

// The editor's document as the writer sees it. mapMaxCol and mapMaxRow are the
// highest indices; cells holds (mapMaxCol + 1) * (mapMaxRow + 1) values.
struct DocumentView {
  int mapMaxCol = 0;
  int mapMaxRow = 0;
  std::span<const std::uint8_t> cells;
  std::span<const EditorSprite> sprites;  // slot 0 is the player marker
};

// The level string of a document, or why the format cannot hold it. A level
// one cell wide or high is refused: the format would give the empty string.
Result<std::string> MakeString(const DocumentView& doc);
// The same without that exception: the string of any grid the format holds.
Result<std::string> WriteString(const DocumentView& doc);

inline constexpr int kMaxCells = 32767;
inline constexpr int kMaxField = 999;

}  // namespace level
