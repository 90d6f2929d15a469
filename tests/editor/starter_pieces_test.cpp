// Each starter piece, placed on a flat floor, leaves a level the game's own
// search finishes without losing a life; and the library's order and names.
#include <gtest/gtest.h>

#include <limits>

#include "editor/document/piece_library.h"
#include "editor/document/starter_pieces.h"
#include "game/search/search.h"

namespace editor {
namespace {

// Size of the level each piece is tried in; the floor below fills its bottom kStarterFloorRows
// rows across all 40 columns.
constexpr int kFloorCols = 40;
constexpr int kFloorRows = 12;

// A flat floor: grass over two rows of ground along the bottom, the piece
// dropped into it at column 15.
std::string OnFlatFloor(const Piece& piece) {
  Document doc;
  MakeEmptyLevel(doc, kFloorCols, kFloorRows);
  // The top floor row gets tile 3 and every row below it tile 4, the same pattern each starter
  // piece must carry in its own bottom rows, as the test further down checks.
  for (int col = 0; col < kFloorCols; ++col)
    for (int row = kFloorRows - kStarterFloorRows; row < kFloorRows; ++row)
      doc.Cell(col, row) = row == kFloorRows - kStarterFloorRows ? 3 : 4;
  // Row kFloorRows - piece.height puts the piece's bottom edge on the level's bottom edge, so its
  // floor rows land exactly over the level's floor rows.
  PastePiece(doc, piece, {15, kFloorRows - piece.height});
  return MakeString(doc).value();
}

class StarterPieceTest : public testing::TestWithParam<std::size_t> {};

// With seconds set to infinity, the cap of 2,000,000 states is the only bound, so the verdict does
// not depend on how fast the machine is. On failure the message prints the whole level string, so
// the level can be rebuilt.
TEST_P(StarterPieceTest, IsFinishableOnAFlatFloorKeepingEveryLife) {
  const NamedPiece starter = StarterPieces()[GetParam()];
  game::SearchStart start;
  start.customLevel = OnFlatFloor(starter.piece);
  game::SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = 2'000'000;
  const game::SolveResult solved = game::Solve(start, limits, true);
  EXPECT_TRUE(solved.found) << starter.name << ": " << start.customLevel;
  // The piece's bottom rows are the floor it drops into, so it leaves no seam.
  const Piece& p = starter.piece;
  // Only the outermost columns are checked, since those are where the piece meets the flat floor
  // on either side.
  for (int col : {0, p.width - 1})
    for (int row = p.height - kStarterFloorRows; row < p.height; ++row)
      EXPECT_EQ(p.Cell(col, row), row == p.height - kStarterFloorRows ? 3 : 4) << starter.name;
}

// Test names may not hold spaces, so they are removed: "Spring launch" becomes "Springlaunch".
INSTANTIATE_TEST_SUITE_P(Starters, StarterPieceTest, testing::Range(std::size_t{0}, StarterPieces().size()),
                         [](const testing::TestParamInfo<std::size_t>& row) {
                           std::string name = StarterPieces()[row.param].name;
                           std::erase(name, ' ');
                           return name;
                         });

TEST(StarterPiecesTest, AreTheFourTheLibraryStartsWith) {
  std::vector<std::string> names;
  for (const NamedPiece& p : StarterPieces()) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Ledge", "Spring launch", "Gremlin pit", "Extra life on a shelf"}));
}

struct NameCase {
  std::string typed;
  std::string name;
};

class PieceNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PieceNameTest, FitsAFileName) { EXPECT_EQ(PieceName(GetParam().typed), GetParam().name); }

// The cases trace the rules. Outer spaces are trimmed, each path or shell character and a tab
// become '_', and leading dots are dropped. A name of only spaces or only dots ends up empty, and
// 80 characters are cut to kPieceNameMost.
INSTANTIATE_TEST_SUITE_P(Names, PieceNameTest,
                         testing::Values(NameCase{"Ledge", "Ledge"}, NameCase{"  two words  ", "two words"},
                                         NameCase{"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                                         NameCase{"..hidden", "hidden"}, NameCase{"tab\there", "tab_here"},
                                         NameCase{"   ", ""}, NameCase{"...", ""},
                                         NameCase{std::string(80, 'x'), std::string(kPieceNameMost, 'x')}));

// The order text is read line by line with "\r\n" or "\n" endings. A listed name that is not a
// piece, like "gone", is skipped, and unlisted pieces follow in name order, so "a" and "c" come
// after "d" and "b". Text made by OrderText reads back to the same order.
TEST(PieceOrderTest, ListedNamesFirstThenTheRestByName) {
  EXPECT_EQ(OrderPieces({"c", "a", "b", "d"}, "d\r\nb\ngone\n"), (std::vector<std::string>{"d", "b", "a", "c"}));
  EXPECT_EQ(OrderPieces({"b", "a"}, ""), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(OrderPieces({"a", "b"}, OrderText({"b", "a"})), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace editor
