// The built-in levels as the game's reader sees them: sizes, sprites by type,
// lengths and the pieces they are put together from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "level/level_string.h"

namespace game {
namespace {

struct Figures {
  int n;
  int width, height;
  int records, hydrants, smart, dumb, lives;
  int sprites;  // after loading: the player and a drop for every hydrant included
  std::size_t length;
  std::vector<std::size_t> pieces;
  int deepestStack;  // most records on one cell
};

void PrintTo(const Figures& f, std::ostream* os) { *os << "level " << f.n; }

class BuiltinLevels : public ::testing::TestWithParam<Figures> {};

TEST_P(BuiltinLevels, MeetTheirFigures) {
  const Figures& f = GetParam();
  const std::string text = BuiltinLevel(f.n);
  EXPECT_EQ(text.size(), f.length);

  std::vector<std::size_t> pieces;
  for (std::string_view piece : BuiltinLevelPieces(f.n)) pieces.push_back(piece.size());
  EXPECT_EQ(pieces, f.pieces);

  Rules rules;
  World g;
  const level::Result<> built = BuildWorld(g, rules, text);
  ASSERT_TRUE(built.ok()) << built.reason();
  EXPECT_EQ(g.mapMaxCol + 1, f.width);
  EXPECT_EQ(g.mapMaxRow + 1, f.height);
  EXPECT_EQ(g.lastSprite + 1, f.sprites);
  std::array<int, kSpriteTypes> byType{};
  for (int slot = 0; slot <= g.lastSprite; ++slot) ++byType[g.sprites[slot].def];
  EXPECT_EQ(byType, (std::array<int, kSpriteTypes>{1, f.hydrants, f.hydrants, f.smart, f.dumb, f.lives}));

  const level::Result<level::Decoded> decoded = level::Decode(text, level::Reader::Game);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(static_cast<int>(decoded.value().records.size()), f.records);
  std::map<std::pair<int, int>, int> onCell;
  for (const level::Record& r : decoded.value().records) {
    EXPECT_NE(r.def, kPlayer) << r.x << "," << r.y;  // the player is never stored,
    EXPECT_NE(r.def, kDrop) << r.x << "," << r.y;    // and drops come with their hydrants
    ++onCell[{r.x, r.y}];
  }
  const int deepest = std::accumulate(onCell.begin(), onCell.end(), 0,
                                      [](int most, const auto& cell) { return std::max(most, cell.second); });
  EXPECT_EQ(deepest, f.deepestStack);
}

INSTANTIATE_TEST_SUITE_P(
    AllOfThem, BuiltinLevels,
    ::testing::Values(Figures{0, 26, 11, 3, 1, 1, 1, 0, 5, 80, {80}, 1},
                      Figures{1, 101, 16, 13, 5, 2, 5, 1, 19, 525, {525}, 1},
                      Figures{2, 51, 101, 23, 13, 0, 8, 2, 37, 1770, {738, 629, 403}, 1},
                      Figures{3, 101, 31, 69, 56, 5, 5, 3, 126, 1375, {822, 553}, 18},
                      Figures{4, 29, 17, 225, 2, 105, 118, 0, 228, 2007, {425, 599, 448, 535}, 19}));

// Level 3's first piece is the header and the tiles; the second is the
// separator and every record.
TEST(BuiltinLevelPieces, LevelThreeSplitsBetweenTilesAndRecords) {
  const auto pieces = BuiltinLevelPieces(3);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].find(' '), std::string_view::npos);
  EXPECT_EQ(pieces[1].substr(0, 2), "  ");
  EXPECT_NE(pieces[1][2], ' ');
  const level::Result<level::Decoded> tilesAlone = level::Decode(std::string(pieces[0]) + " ", level::Reader::Game);
  ASSERT_TRUE(tilesAlone.ok());
  EXPECT_TRUE(tilesAlone.value().records.empty());
}

std::string Format(const level::Record& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%03d%03d%d", r.x, r.y, r.def);
  return text;
}

// Where the victory level's second piece ends and its third begins, records
// 102 and 103 stand with no space between them; the game reads both.
TEST(BuiltinLevelPieces, VictoryRecordsMeetWithoutASpace) {
  const auto pieces = BuiltinLevelPieces(4);
  ASSERT_EQ(pieces.size(), 4u);
  const std::string text = BuiltinLevel(4);
  const std::vector<level::Record> records = level::Decode(text, level::Reader::Game).value().records;
  ASSERT_EQ(records.size(), 225u);
  const std::size_t boundary = pieces[0].size() + pieces[1].size();
  EXPECT_EQ(text.substr(boundary - 8, 8), " " + Format(records[101]));
  EXPECT_EQ(text.substr(boundary, 7), Format(records[102]));
}

}  // namespace
}  // namespace game
