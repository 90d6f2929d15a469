/*
 * Checks the level string reader and writer against each other. Decode turns a size header,
 * letter-and-digit tile runs and space-separated sprite records into cells and records, under
 * either the game's or the editor's reading. MakeString and WriteString turn a grid and editor
 * sprites back into such a string. Fixed strings pin down run counts, how each reader steps
 * between records, and the character at which a bad string is refused. Round trips, one of them
 * over random documents, check that whatever the writer accepts comes back unchanged from both
 * readers.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "level/level_string.h"

namespace {

using level::Decode;
using level::Reader;
using level::Record;

constexpr char kLevel0[] = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";
// The value a cell holds when nothing is drawn there: the digits 8 and 9 both read as it, and the
// writer writes it as 8.
constexpr std::uint8_t E = level::kEmptyCell;

// On failure the test is marked failed but goes on with an empty result, so later checks fail
// instead of reading a value that is not there.
level::Decoded MustDecode(std::string_view map, Reader reader) {
  const level::Result<level::Decoded> result = Decode(map, reader);
  EXPECT_TRUE(result.ok()) << result.reason();
  return result.ok() ? result.value() : level::Decoded{};
}

// The tile section of a one-row level: "NNN001" + tiles + " ".
std::vector<std::uint8_t> RowOf(int width, const std::string& tiles) {
  // Six characters and the terminator fit in eight bytes for any width up to 999; width 27 gives
  // "027001", a grid one row high.
  char header[8];
  std::snprintf(header, sizeof header, "%03d001", width);
  // The trailing space ends the tiles; without it the string is refused as cut short, as the
  // Rejects cases show.
  return MustDecode(header + tiles + " ", Reader::Game).cells;
}

TEST(LevelString, Level0DecodesToItsGridAndSprites) {
  for (Reader reader : {Reader::Game, Reader::Editor}) {
    // Both readers must agree on the grid and on the records here; they part only where the
    // spacing between records is irregular.
    const level::Decoded d = MustDecode(kLevel0, reader);
    ASSERT_EQ(d.width, 26);
    ASSERT_EQ(d.height, 11);
    for (int row = 0; row < 11; ++row) {
      for (int col = 0; col < 26; ++col) {
        std::uint8_t want = E;
        if (row == 0 && col == 4) want = 0;
        if (row == 1 && (col == 1 || col == 6 || col == 8 || col == 13 || col == 17)) want = 1;
        if (row == 1 && col == 21) want = 0;
        if (row == 2 && ((col >= 1 && col <= 6) || (col >= 8 && col <= 13))) want = 1;
        if (row == 2 && col == 14) want = 0;
        if (row == 5) want = col == 10 ? 2 : 3;
        if (row >= 6) want = 4;
        EXPECT_EQ(d.Cell(col, row), want) << "col " << col << " row " << row;
      }
    }
    // Records compare as {type, x, y}, in the order they stand in the string.
    EXPECT_EQ(d.records, (std::vector<Record>{{3, 3, 1}, {4, 10, 1}, {1, 17, 0}}));
  }
}

TEST(LevelString, ADecodedGridRefusesCellsOutsideIt) {
  // A 3 by 2 grid whose run F fills all six cells with 0, so (2, 1) is the last cell inside and
  // each pair below lies one step past an edge.
  const level::Decoded d = MustDecode("003002F0 ", Reader::Game);
  EXPECT_EQ(d.Cell(2, 1), 0);
  for (auto [col, row] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) EXPECT_EQ(d.Cell(col, row), std::nullopt);
}

TEST(LevelString, Level0EncodesBackToTheSameString) {
  const level::Decoded d = MustDecode(kLevel0, Reader::Editor);
  // The writer passes over the sprite in slot zero, so a placeholder goes first and the decoded
  // records follow it in their order.
  std::vector<level::EditorSprite> sprites{{true, 3, 3, 0}};
  for (const Record& r : d.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  // The sizes are the largest column and row index, one less than the width 26 and height 11
  // checked above.
  const level::Result<std::string> w = level::MakeString({25, 10, d.cells, sprites});
  ASSERT_TRUE(w.ok()) << w.reason();
  EXPECT_EQ(w.value(), kLevel0);
}

struct RunCase {
  const char* tiles;
  int width;
  std::vector<std::uint8_t> cells;
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << '"' << c.tiles << '"'; }
};

class RunCount : public testing::TestWithParam<RunCase> {};

TEST_P(RunCount, FillsTheCellsItShould) {
  const RunCase& c = GetParam();
  EXPECT_EQ(RowOf(c.width, c.tiles), c.cells);
}

std::vector<std::uint8_t> Cells(int n, std::uint8_t v) { return std::vector<std::uint8_t>(n, v); }
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A letter starts a run and the digit after it gives the value filled: A is 1 and Z is 26, so
// "ZZ41" on a 27-wide row gives 26 fours and then a lone 1. A digit with no letter before it fills
// one cell.
INSTANTIATE_TEST_SUITE_P(
    LevelString, RunCount,
    testing::Values(RunCase{"A52", 2, {5, 2}},                               // A is a run of one
                    RunCase{"ZZ41", 27, Join(Cells(26, 4), {1})},            // the last letter counts
                    RunCase{"Z4Z41", 53, Join(Cells(52, 4), {1})},           // 52 cells
                    RunCase{"@31", 3, {3, 3, 1}},                            // code 64 gives two
                    RunCase{" 31", 65, Join(Cells(64, 3), {1})},             // a space gives 64
                    RunCase{"a21", 34, Join(Cells(33, 2), {1})},             // lower case a gives 33
                    RunCase{"\x80" "21", 65, Join(Cells(64, 2), {1})},       // a byte above 127 gives 64
                    RunCase{"8967", 4, {E, E, 6, 7}},                        // 8 and 9 empty; 6 and 7 kept
                    RunCase{"E4", 3, {4, 4, 4}},                             // what is left of a run is dropped
                    RunCase{"B4xyz5", 2, {4, 4}}));                          // extra tokens are passed over

// D is a run of four: it fills row 0 and the first cell of row 1, and then 2 and the empty 8 fill
// the last two cells.
TEST(LevelString, RunCarriesAcrossRows) {
  const level::Decoded d = MustDecode("003002D528 ", Reader::Game);
  EXPECT_EQ(d.cells, (std::vector<std::uint8_t>{5, 5, 5, 5, 2, E}));
  EXPECT_EQ(d.Cell(0, 1), 5);
  EXPECT_EQ(d.Cell(1, 1), 2);
}

// The measure is the same either way round, zero for equal codes, and at most 63 in the pairs
// tried here.
TEST(LevelString, GetDiffMeasuresCharacterCodes) {
  EXPECT_EQ(level::GetDiff('A', 'A'), 0);
  EXPECT_EQ(level::GetDiff('Z', 'A'), 25);
  EXPECT_EQ(level::GetDiff('A', 'Z'), 25);
  EXPECT_EQ(level::GetDiff('@', 'A'), 1);
  EXPECT_EQ(level::GetDiff('\x7f', 'A'), 62);
  EXPECT_EQ(level::GetDiff('!', 'A'), 63);
  EXPECT_EQ(level::GetDiff('\xff', 'A'), 63);
  EXPECT_EQ(level::GetDiff('!', '\x80'), 0);  // neither is found: both measure 128
}

// Each tail is read by both readers, so the game's and the editor's expected records are kept
// apart.
struct RecordCase {
  const char* tail;  // what follows the tiles of "002002D1"
  std::vector<Record> game;
  std::vector<Record> editor;
  friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << '"' << c.tail << '"'; }
};

class Records : public testing::TestWithParam<RecordCase> {};

TEST_P(Records, EachReaderStepsItsOwnWay) {
  const std::string map = std::string("002002D1") + GetParam().tail;
  EXPECT_EQ(MustDecode(map, Reader::Game).records, GetParam().game) << map;
  EXPECT_EQ(MustDecode(map, Reader::Editor).records, GetParam().editor) << map;
}

// With no space, the editor steps one character past the first record and reads "040053" as x 40
// and y 53 with no type left, so type 0. With two spaces, it reads " 00" as x 0, "400" as y and
// "5" as the type.
INSTANTIATE_TEST_SUITE_P(
    LevelString, Records,
    testing::Values(
        RecordCase{"  0010023 0040053", {{3, 1, 2}, {3, 4, 5}}, {{3, 1, 2}, {3, 4, 5}}},
        // No space between two records: the editor misreads from the second on.
        RecordCase{"  00100230040053", {{3, 1, 2}, {3, 4, 5}}, {{3, 1, 2}, {0, 40, 53}}},
        // Two spaces between records: the game skips them, the editor does not.
        RecordCase{"  0010023  0040053", {{3, 1, 2}, {3, 4, 5}}, {{3, 1, 2}, {5, 0, 400}}},
        RecordCase{" ", {}, {}},                                 // separator only: just the player
        RecordCase{"xyz  0010023", {{3, 1, 2}}, {{3, 1, 2}}},    // characters before the first space
        RecordCase{"  0010023 5", {{3, 1, 2}}, {{3, 1, 2}}},     // a record at the last character
        RecordCase{"  0010023 001", {{3, 1, 2}, {0, 1, 0}}, {{3, 1, 2}, {0, 1, 0}}},  // cut short after x
        RecordCase{"  0 1 023", {{3, 1, 2}}, {{3, 1, 2}}},       // spaces in a field are passed over
        RecordCase{"  001-023", {{3, 1, 0}}, {{3, 1, 0}}}));     // a sign ends a field

// Positions count from 1: in "002x02D1 " the x stands fourth.
struct Rejection {
  const char* map;
  std::size_t position;
  level::Problem problem;
  friend void PrintTo(const Rejection& c, std::ostream* os) { *os << '"' << c.map << '"'; }
};

class Rejects : public testing::TestWithParam<Rejection> {};

// The reason must carry text before the position it ends with, not the position alone.
TEST_P(Rejects, NamesThePosition) {
  const std::string at = " (at character " + std::to_string(GetParam().position) + ")";
  for (Reader reader : {Reader::Game, Reader::Editor}) {
    const level::Result<level::Decoded> r = Decode(GetParam().map, reader);
    EXPECT_FALSE(r.ok()) << GetParam().map;
    EXPECT_GT(r.reason().size(), at.size());
    EXPECT_TRUE(r.reason().ends_with(at)) << r.reason();
    EXPECT_EQ(r.problem(), GetParam().problem) << r.reason();
  }
}

// In "00200" the header stops before its six digits, and the refusal names character 6, one past
// the end.
INSTANTIATE_TEST_SUITE_P(LevelString, Rejects,
                         testing::Values(Rejection{"00200", 6, level::Problem::kTooShort},
                                         Rejection{"000002D1 ", 1, level::Problem::kNoSize},  // width 0
                                         Rejection{"002x02D1 ", 4, level::Problem::kNoSize},  // height reads as 0
                                         // ends right after the tiles, or before the grid is full
                                         Rejection{"002002D1", 8, level::Problem::kTilesCutShort},
                                         Rejection{"002002B1", 8, level::Problem::kTilesCutShort},
                                         Rejection{"002002D1x0010023", 9, level::Problem::kNoThingList}));

// Fills every cell with one value and hands the writer the largest indices, so callers can think
// in columns and rows.
level::Result<std::string> Write(int cols, int rows, std::vector<level::EditorSprite> sprites,
                         std::uint8_t fill = E) {
  const std::vector<std::uint8_t> cells(static_cast<std::size_t>(cols) * rows, fill);
  return level::MakeString({cols - 1, rows - 1, cells, sprites});
}

// The empty string is no level: writing it over a file would empty it.
TEST(LevelWriter, OneCellWideOrHighIsRefused) {
  // The second sprite lies at -5 and has type 42, which the writer would refuse on its own; the
  // thin grid is still the problem reported.
  for (auto [cols, rows] : {std::pair{1, 5}, {5, 1}, {1, 1}, {1, 2000}}) {
    const level::Result<std::string> w = Write(cols, rows, {{true, 3, 3, 0}, {true, -5, 0.5f, 42}});
    ASSERT_FALSE(w.ok()) << cols << " x " << rows;
    EXPECT_NE(w.reason().find("one cell wide or one cell high"), std::string::npos) << w.reason();
    EXPECT_EQ(w.problem(), level::Problem::kTooThin);
  }
  EXPECT_TRUE(Write(2, 2, {}).ok());
}

// WriteString has no such exception: a piece one cell wide travels as text.
TEST(LevelWriter, WriteStringHoldsOneCellWideOrHighToo) {
  // The last cell is emptied and the second sprite stands on the bottom row, so both the empty
  // code and a record reach the far edge; 999 rows is as many as three digits hold.
  for (auto [cols, rows] : {std::pair{1, 5}, {5, 1}, {1, 1}, {1, 999}}) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(cols) * rows, 3);
    cells.back() = E;
    const std::vector<level::EditorSprite> sprites{{true, 3, 3, 0}, {true, 0, float(rows - 1), 4}};
    const level::Result<std::string> w = level::WriteString({cols - 1, rows - 1, cells, sprites});
    ASSERT_TRUE(w.ok()) << w.reason();
    const level::Decoded d = MustDecode(w.value(), Reader::Editor);
    EXPECT_EQ(d.width, cols);
    EXPECT_EQ(d.height, rows);
    EXPECT_EQ(d.cells, cells);
    EXPECT_EQ(d.records, (std::vector<Record>{{4, 0, std::int16_t(rows - 1)}}));
  }
}

TEST(LevelWriter, WritesRunsOfAtMost26AndEmptyAs8) {
  // 25 empty cells: Y is the 25th letter, so the one run "Y8" covers them all. The next line has
  // 27 fours, where Z takes 26 and the last is a lone 4.
  const level::Result<std::string> w = Write(5, 5, {{true, 3, 3, 0}});
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.value(), "005005Y8 ");
  EXPECT_EQ(Write(3, 9, {}, 4).value(), "003009Z44 ");
}

TEST(LevelWriter, SkipsSlotZeroAndRemovedSprites) {
  // The first sprite is slot zero and the second is removed, so only the last two are written.
  // Each is a three-digit x, a three-digit y and a one-digit type: {0, 999, 9} becomes "0009999".
  const level::Result<std::string> w =
      Write(2, 2, {{true, 7, 7, 3}, {false, 1, 1, 1}, {true, 0, 999, 9}, {true, 12, 0, 0}});
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.value(), "002002D8  0009999 0120000");
}

TEST(LevelWriter, RefusesWhatTheFormatCannotHold) {
  const level::EditorSprite marker{true, 3, 3, 0};
  EXPECT_FALSE(Write(1000, 2, {marker}).ok());                            // wider than 999
  // 182 by 181 passes the cell limit while 181 by 181 stays under it, which brackets
  // level::kMaxCells.
  EXPECT_FALSE(Write(182, 181, {marker}).ok());                           // 32942 cells
  EXPECT_TRUE(Write(181, 181, {marker}).ok());                            // 32761 cells
  EXPECT_FALSE(Write(4, 4, {marker, {true, 1000, 0, 1}}).ok());           // x beyond 999
  EXPECT_FALSE(Write(4, 4, {marker, {true, 0, -1, 1}}).ok());             // y below 0
  EXPECT_FALSE(Write(4, 4, {marker, {true, 1.5f, 0, 1}}).ok());           // not a whole cell
  EXPECT_FALSE(Write(4, 4, {marker, {true, 1, 1, 10}}).ok());             // type id above 9
  // The first sprite is slot zero, which is never written, and the second is removed, so neither
  // one's values are checked.
  EXPECT_TRUE(Write(4, 4, {{true, -1, 0.5f, 12}, {false, -1, 0, 99}}).ok());  // only written sprites count
  const level::Result<std::string> refused = Write(4, 4, {marker, {true, 1000, 0, 1}});
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(refused.reason().empty());
}

// Sizes below one cell come from no editor, but the writer takes any view:
// it refuses them without touching the cells, whatever the product.
TEST(LevelWriter, RefusesSizesBelowOneCell) {
  // The INT32_MIN cases would overflow if one were added to an index or the sizes multiplied; the
  // empty cells vector shows the refusal comes before any cell is read.
  const struct {
    int mapMaxCol, mapMaxRow;
  } kCases[] = {{-1, -1}, {-2, 4}, {4, -2}, {-1000, -1000}, {INT32_MIN, INT32_MIN}, {INT32_MIN, 1}};
  const std::vector<std::uint8_t> noCells;
  const std::vector<level::EditorSprite> marker{{true, 3, 3, 0}};
  for (const auto& c : kCases) {
    const level::Result<std::string> w = level::MakeString({c.mapMaxCol, c.mapMaxRow, noCells, marker});
    EXPECT_FALSE(w.ok()) << c.mapMaxCol << " x " << c.mapMaxRow;
    EXPECT_NE(w.reason().find("at least 1 cell"), std::string::npos) << w.reason();
  }
}

// Random writable documents come back from both readers unchanged.
TEST(LevelWriter, RandomDocumentsSurviveARoundTrip) {
  // A fixed seed makes a failing trial repeat on every run.
  std::mt19937 rng(20261213);
  // 8 and 9 are left out because they read back as E, not as themselves.
  const std::uint8_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, E};
  for (int trial = 0; trial < 300; ++trial) {
    // One trial in ten allows widths up to 999; the rest stay narrow so the rows can be many.
    const int cols = std::uniform_int_distribution(2, trial % 10 == 0 ? 999 : 60)(rng);
    // Rows are capped so the grid stays within level::kMaxCells and within three digits.
    const int rows = std::uniform_int_distribution(2, std::min(999, level::kMaxCells / cols))(rng);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(cols) * rows);
    // Each cell draws a new value with a chance of 1 in runny + 1. Runny 0 redraws at every cell,
    // while 40 leaves runs long enough to cross a run's cap of 26.
    const int runny = std::uniform_int_distribution(0, 40)(rng);  // long runs as well as noise
    std::uint8_t v = 0;
    for (auto& cell : cells) {
      if (std::uniform_int_distribution(0, runny)(rng) == 0) v = values[rng() % 9];
      cell = v;
    }
    std::vector<level::EditorSprite> sprites{{true, 3, 3, 0}};
    std::vector<Record> written;
    const int count = std::uniform_int_distribution(0, 30)(rng);
    for (int i = 0; i < count; ++i) {
      // About one sprite in four is removed. X and y stay within three digits and types within 0
      // to 9, so every living sprite can be written and is expected back as a record, in order.
      const level::EditorSprite s{rng() % 4 != 0, float(rng() % 1000), float(rng() % 1000),
                                  std::uint8_t(rng() % 10)};
      sprites.push_back(s);
      if (s.alive) written.push_back({s.def, std::int16_t(s.x), std::int16_t(s.y)});
    }
    const level::Result<std::string> w = level::MakeString({cols - 1, rows - 1, cells, sprites});
    ASSERT_TRUE(w.ok()) << w.reason();
    for (Reader reader : {Reader::Game, Reader::Editor}) {
      const level::Decoded d = MustDecode(w.value(), reader);
      ASSERT_EQ(d.width, cols);
      ASSERT_EQ(d.height, rows);
      ASSERT_EQ(d.cells, cells);
      ASSERT_EQ(d.records, written);
    }
  }
}

}  // namespace
