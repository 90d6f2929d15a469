#include "level/level_string.h"

#include <array>

namespace level {

namespace {

// The code a character is measured by: its own for codes 64 to 127, 128 for
// everything else (digits never get here).
constexpr std::array<std::uint8_t, 256> MakeCodes() {
  std::array<std::uint8_t, 256> codes{};
  for (int c = 0; c < 256; ++c) codes[c] = static_cast<std::uint8_t>(c >= 64 && c <= 127 ? c : 128);
  return codes;
}
constexpr std::array<std::uint8_t, 256> kCodes = MakeCodes();

constexpr std::uint8_t CodeOf(char c) { return kCodes[static_cast<unsigned char>(c)]; }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the field at 0-based [start, start + width) leniently: spaces are
// passed over, the digits up to the first other character give the value,
// and the end of the string cuts the field short.
int ReadField(std::string_view map, std::size_t start, std::size_t width) {
  int value = 0;
  for (std::size_t i = start; i < start + width && i < map.size(); ++i) {
    const char c = map[i];
    if (c == ' ') continue;
    if (!IsDigit(c)) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Fills the grid from the tile section; returns the 0-based index just past
// the last character taken, or 0 when the decoding takes the last character.
std::size_t DecodeTiles(std::string_view map, std::vector<std::uint8_t>& cells) {
  std::size_t p = 6;
  unsigned r = 0;
  std::uint8_t v = 0;
  for (auto& cell : cells) {
    if (r > 0) {
      cell = v;
      --r;
      continue;
    }
    char c;
    for (;;) {
      if (p + 1 >= map.size()) return 0;  // taking the last character, or none is left
      c = map[p++];
      if (IsDigit(c)) break;
      r = GetDiff(c, 'A');
    }
    const int digit = c - '0';
    v = digit > 7 ? kEmptyCell : static_cast<std::uint8_t>(digit);
    cell = v;
  }
  return p;
}

// A field of three digits with leading zeros; values are 0 to 999 here.
void AppendField(std::string& out, int value) {
  out += static_cast<char>('0' + value / 100);
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

void AppendRun(std::string& out, std::uint8_t value, int length) {
  if (length > 1) out += static_cast<char>(64 + length);
  out += value == kEmptyCell ? '8' : static_cast<char>('0' + value);
}

bool IsWhole(float f) { return f == static_cast<float>(static_cast<int>(f)); }

// Done when the format can hold the document.
Result<> CheckWritable(const DocumentView& doc) {
  const long long cols = doc.mapMaxCol + 1LL;
  const long long rows = doc.mapMaxRow + 1LL;
  if (cols < 1 || rows < 1) return Fail("a level must be at least 1 cell wide and 1 cell high");
  if (cols > kMaxField || rows > kMaxField) return Fail("a level can be at most 999 cells wide and 999 cells high", Problem::kTooBig);
  if (cols * rows > kMaxCells) return Fail("a level can have at most 32767 cells", Problem::kTooBig);
  if (doc.cells.size() != static_cast<std::size_t>(cols * rows)) return Fail("the grid does not match the level's size");
  for (std::uint8_t cell : doc.cells)
    if (cell > 7 && cell != kEmptyCell) return Fail("a cell holds a tile value other than 0 to 7 or empty");
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
    if (!s.alive) continue;
    if (!(s.x >= 0 && s.x <= kMaxField && s.y >= 0 && s.y <= kMaxField) || !IsWhole(s.x) || !IsWhole(s.y))
      return Fail("sprite " + std::to_string(slot) + " stands outside the whole cells 0 to 999");
    if (s.def > 9) return Fail("sprite " + std::to_string(slot) + " has a type id above 9");
  }
  return Done{};
}

}  // namespace

std::uint8_t GetDiff(char charA, char charB) {
  const int a = CodeOf(charA);
  const int b = CodeOf(charB);
  return static_cast<std::uint8_t>(a > b ? a - b : b - a);
}

Result<Decoded> Decode(std::string_view map, Reader reader) {
  if (map.size() < 6) return FailAt("the level string has fewer than 6 characters", map.size() + 1, Problem::kTooShort);
  const int width = ReadField(map, 0, 3);
  const int height = ReadField(map, 3, 3);
  if (width < 1) return FailAt("the level's width is less than 1", 1, Problem::kNoSize);
  if (height < 1) return FailAt("the level's height is less than 1", 4, Problem::kNoSize);

  Decoded level;
  level.width = static_cast<std::int16_t>(width);
  level.height = static_cast<std::int16_t>(height);
  level.cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::size_t p = DecodeTiles(map, level.cells);
  if (p == 0) return FailAt("the tiles run to the end of the string", map.size(), Problem::kTilesCutShort);

  // Separator: anything up to the first space, then the spaces.
  const std::size_t space = map.find(' ', p);
  if (space == std::string_view::npos) return FailAt("no space follows the tiles", p + 1, Problem::kNoThingList);
  p = map.find_first_not_of(' ', space);
  if (p == std::string_view::npos) p = map.size();

  // A record that would begin at the last character is not read.
  while (p + 1 < map.size()) {
    level.records.push_back(Record{static_cast<std::uint8_t>(ReadField(map, p + 6, 1)),
                                   static_cast<std::int16_t>(ReadField(map, p, 3)),
                                   static_cast<std::int16_t>(ReadField(map, p + 3, 3))});
    if (reader == Reader::Game) {
      p += 7;
      while (p < map.size() && map[p] == ' ') ++p;
    } else {
      p += 8;
    }
  }
  return level;
}

Result<std::string> MakeString(const DocumentView& doc) {
  // Such a level has no level string: the format would make the empty
  // string of it, and writing that would empty its file.
  if (doc.mapMaxCol == 0 || doc.mapMaxRow == 0)
    return Fail("a level one cell wide or one cell high cannot be written as a level string", Problem::kTooThin);
  return WriteString(doc);
}

Result<std::string> WriteString(const DocumentView& doc) {
  if (const Result<> writable = CheckWritable(doc); !writable.ok()) return writable.failure();

  std::string out;
  out.reserve(8 + 2 * doc.cells.size() + 8 * doc.sprites.size());
  AppendField(out, doc.mapMaxCol + 1);
  AppendField(out, doc.mapMaxRow + 1);
  std::uint8_t runValue = doc.cells[0];
  int runLength = 1;
  for (std::size_t i = 1; i < doc.cells.size(); ++i) {
    if (doc.cells[i] == runValue && runLength != 26) {
      ++runLength;
      continue;
    }
    AppendRun(out, runValue, runLength);
    runValue = doc.cells[i];
    runLength = 1;
  }
  AppendRun(out, runValue, runLength);
  out += ' ';
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    const EditorSprite& s = doc.sprites[slot];
    if (!s.alive) continue;
    out += ' ';
    AppendField(out, static_cast<int>(s.x));
    AppendField(out, static_cast<int>(s.y));
    out += static_cast<char>('0' + s.def);
  }
  return out;
}

}  // namespace level
