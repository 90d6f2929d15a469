// The editor's document: new levels, sprite slots, loading and writing.
#include "editor/document/document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/crowded_level.h"

namespace editor {
namespace {

// The level that LoadMapBuildsLevelZeroAndWritesItBack loads and expects back unchanged, and the
// starting document of the undecodable-string tests.
constexpr const char* kLevel0 = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";

// Writes doc with MakeString and fails the test, showing the writer's reason, when it refuses. The
// empty string returned then never equals an expected level, so the caller's comparison fails as
// well.
std::string Written(const Document& doc) {
  const level::Result<std::string> w = MakeString(doc);
  EXPECT_TRUE(w.ok()) << w.reason();
  return w.ok() ? w.value() : std::string();
}

// Takes the highest column and row indices, as the document stores them, and passes counts to
// MakeEmptyLevel. EmptyLevel(4, 4) asks for 5 x 5 = 25 cells, and EmptyLevel(50, 20) asks for 51 x
// 21 = 1071.
Document EmptyLevel(int maxCol, int maxRow) {
  Document doc;
  MakeEmptyLevel(doc, maxCol + 1, maxRow + 1);
  return doc;
}

// A new empty level holds exactly one sprite, the marker: slot 0, definition 0, at cell 3, 3. The
// ASSERT stops the check when more slots exist, so slot 0 is read only after its size is known.
void ExpectMarkerOnly(const Document& doc) {
  ASSERT_EQ(doc.lastSprite(), 0);
  const EditorSprite& m = doc.sprites[0];
  EXPECT_TRUE(m.alive);
  EXPECT_EQ(m.def, 0);
  EXPECT_EQ(m.x, 3.0f);
  EXPECT_EQ(m.y, 3.0f);
}

// Tile values 6 and 7 have no picture of their own and are drawn with picture 0, while 0 to 5 map
// to themselves.
TEST(DocumentTest, ANewDocumentShowsSixAndSevenAsPictureZero) {
  Document doc;
  EXPECT_EQ(doc.tilePictures, (std::array<std::uint8_t, 8>{0, 1, 2, 3, 4, 5, 0, 0}));
}

TEST(DocumentTest, EntriesBecomeTheHighestIndices) {
  Document small = EmptyLevel(4, 4);
  EXPECT_EQ(small.mapMaxCol, 4);
  EXPECT_EQ(small.mapMaxRow, 4);
  EXPECT_EQ(small.mapCells, std::vector<std::uint8_t>(25, kEmptyCell));
  ExpectMarkerOnly(small);
  EXPECT_EQ(Written(small), "005005Y8 ");

  Document standard = EmptyLevel(50, 20);
  EXPECT_EQ(standard.mapCells.size(), 1071u);
  std::string expected = "051021";
  for (int i = 0; i < 41; ++i) expected += "Z8";
  EXPECT_EQ(Written(standard), expected + "E8 ");
}

TEST(DocumentTest, NewLevelReplacesTheWholeDocument) {
  Document doc;
  ASSERT_TRUE(LoadMap(doc, kLevel0).ok());
  // MakeEmptyLevel is called directly here, so 7 and 6 are counts giving 42 cells. The four
  // sprites of the loaded level give way to the marker alone.
  MakeEmptyLevel(doc, 7, 6);
  EXPECT_EQ(doc.mapCells, std::vector<std::uint8_t>(42, kEmptyCell));
  ExpectMarkerOnly(doc);
}

// CreateSprite does not hand out slot 0 here. After slots 2 and 1 are freed, the next sprite goes
// to slot 1, the lowest free one, and lastSprite stays 3 because no slot is added.
TEST(DocumentTest, CreateSpriteReusesTheLowestFreeSlotAboveZero) {
  Document doc = EmptyLevel(9, 9);
  CreateSprite(doc, 1, 1, 1);
  CreateSprite(doc, 3, 2, 2);
  CreateSprite(doc, 4, 3, 3);  // on the marker's cell
  ASSERT_EQ(doc.lastSprite(), 3);

  // KillSprite returns how many sprites it removed from that cell.
  EXPECT_EQ(KillSprite(doc, 2, 2), 1);
  EXPECT_EQ(KillSprite(doc, 1, 1), 1);
  CreateSprite(doc, 5, 7, 8);
  EXPECT_EQ(doc.lastSprite(), 3);
  EXPECT_TRUE(doc.sprites[1].alive);
  EXPECT_EQ(doc.sprites[1].def, 5);
  EXPECT_EQ(doc.sprites[1].x, 7.0f);
  EXPECT_EQ(doc.sprites[1].y, 8.0f);
  EXPECT_FALSE(doc.sprites[2].alive);
  // The written records are the live slots from 1 up, in slot order. The free slot 2 leaves no
  // record.
  EXPECT_EQ(Written(doc), "010010Z8Z8Z8V8  0070085 0030034");
}

TEST(DocumentTest, KillSpriteRemovesAPileButNeverTheMarker) {
  Document doc = EmptyLevel(9, 9);
  // Three sprites go on the marker's cell 3, 3 in slots 1 to 3, one at 5, 5 in slot 4, and a fifth
  // on 3, 3 in slot 5.
  for (int i = 0; i < 3; ++i) CreateSprite(doc, 3, 3, 3);
  CreateSprite(doc, 3, 5, 5);
  CreateSprite(doc, 1, 3, 3);
  EXPECT_EQ(Written(doc), "010010Z8Z8Z8V8  0030033 0030033 0030033 0050053 0030031");

  // All four sprites on 3, 3 go (slots 1, 2, 3 and 5) while the marker there stays. lastSprite is
  // still 5 although slot 5 is now free, so freed slots at the end are not dropped.
  EXPECT_EQ(KillSprite(doc, 3, 3), 4);
  EXPECT_TRUE(doc.sprites[0].alive);
  EXPECT_EQ(doc.lastSprite(), 5);
  EXPECT_EQ(Written(doc), "010010Z8Z8Z8V8  0050053");
  // Only the marker is left on that cell, so the count is 0.
  EXPECT_EQ(KillSprite(doc, 3, 3), 0);
}

TEST(DocumentTest, SpritesPlacedAfterTheListWasEmptiedAreWritten) {
  // A cancelled New empties the list and keeps the grid; slot 0 stays free
  // for the marker, so the sprite placed next is a written record.
  Document doc = EmptyLevel(4, 4);
  ClearSprites(doc);
  // An emptied list has no slots at all, so lastSprite is -1.
  EXPECT_EQ(doc.lastSprite(), -1);
  // Even on an empty list the new sprite lands in slot 1 and slot 0 stays free, as the next two
  // checks show.
  CreateSprite(doc, 0, 1, 2);
  EXPECT_FALSE(doc.sprites[0].alive);
  EXPECT_EQ(doc.lastSprite(), 1);
  EXPECT_EQ(Written(doc), "005005Y8  0010020");
}

TEST(DocumentTest, LoadMapBuildsLevelZeroAndWritesItBack) {
  Document doc;
  // LoadMap discards this sprite, so the loaded level ends up with exactly its own four slots.
  CreateSprite(doc, 4, 1, 1);  // whatever was there before goes
  const level::Result<> r = LoadMap(doc, kLevel0);
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(doc.mapMaxCol, 25);
  EXPECT_EQ(doc.mapMaxRow, 10);
  EXPECT_EQ(doc.Cell(4, 0), 0);
  EXPECT_EQ(doc.Cell(5, 0), kEmptyCell);
  EXPECT_EQ(doc.Cell(21, 1), 0);
  EXPECT_EQ(doc.Cell(10, 5), 2);
  EXPECT_EQ(doc.Cell(25, 10), 4);
  ASSERT_EQ(doc.lastSprite(), 3);
  // Definition, x and y of slots 0 to 3, where slot 0 is the marker at 3, 3.
  const int expected[4][3] = {{0, 3, 3}, {3, 3, 1}, {4, 10, 1}, {1, 17, 0}};
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_TRUE(doc.sprites[slot].alive);
    EXPECT_EQ(doc.sprites[slot].def, expected[slot][0]) << slot;
    EXPECT_EQ(doc.sprites[slot].x, float(expected[slot][1])) << slot;
    EXPECT_EQ(doc.sprites[slot].y, float(expected[slot][2])) << slot;
  }
  EXPECT_EQ(Written(doc), kLevel0);
}

TEST(DocumentTest, LoadMapKeepsValuesWithoutPictures) {
  Document doc;
  // Cell value 6 and sprite definition 9 at x 999 are read as they are, and are written back byte
  // for byte.
  ASSERT_TRUE(LoadMap(doc, "005005X86  0010022 9999999").ok());
  EXPECT_EQ(doc.Cell(4, 4), 6);
  ASSERT_EQ(doc.lastSprite(), 2);
  EXPECT_EQ(doc.sprites[1].def, 2);
  EXPECT_EQ(doc.sprites[2].def, 9);
  EXPECT_EQ(doc.sprites[2].x, 999.0f);
  EXPECT_EQ(Written(doc), "005005X86  0010022 9999999");
}

class UndecodableTest : public testing::TestWithParam<const char*> {};

TEST_P(UndecodableTest, LoadMapChangesNothingAndSaysWhy) {
  Document doc;
  ASSERT_TRUE(LoadMap(doc, kLevel0).ok());
  // The extra sprite after loading means a partial load would show in the grid, the size or the
  // sprite list.
  CreateSprite(doc, 5, 1, 1);
  const Document before = doc;
  const level::Result<> r = LoadMap(doc, GetParam());
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.reason().empty());
  EXPECT_EQ(doc.mapCells, before.mapCells);
  EXPECT_EQ(doc.mapMaxCol, before.mapMaxCol);
  EXPECT_EQ(doc.mapMaxRow, before.mapMaxRow);
  // Comparing written strings covers the sprite list, including the sprite added after loading.
  EXPECT_EQ(Written(doc), Written(before));
}

// Each string here is one that LoadMap refuses.
INSTANTIATE_TEST_SUITE_P(Strings, UndecodableTest,
                         testing::Values("", "00500", "000005Y8 ", "005000Y8 ", "005005Y8", "005005Y8X",
                                         "005005Y"));

// A 16 MB level of 2 million records opens in time linear in its records.
TEST(DocumentTest, ALevelOfMillionsOfRecordsLoadsEveryOne) {
  Document doc;
  // Two million sprites of definition 4 followed by one of 9. With the marker in slot 0, they fill
  // slots 1 to 2,000,001.
  ASSERT_TRUE(LoadMap(doc, testsupport::CrowdedLevel({{4, 2'000'000}, {9, 1}})).ok());
  ASSERT_EQ(doc.lastSprite(), 2'000'001);
  EXPECT_EQ(doc.sprites[2'000'000].def, 4);
  EXPECT_EQ(doc.sprites[2'000'001].def, 9);
}

// Neither has a level string: writing one would empty a file.
TEST(DocumentTest, NoGridOrOneCellWideCannotBeWritten) {
  // A default Document has no grid, so MakeString refuses it.
  Document none;
  EXPECT_FALSE(MakeString(none).ok());
  Document narrow;
  // LoadMap accepts a level one cell wide (mapMaxCol 0) that MakeString then refuses.
  ASSERT_TRUE(LoadMap(narrow, "001005E8  0000001").ok());
  EXPECT_EQ(narrow.mapMaxCol, 0);
  EXPECT_FALSE(MakeString(narrow).ok());
}

TEST(DocumentTest, MakeStringRefusesALoadedLevelTooBigToWrite) {
  Document doc;
  std::string wide = "999040";  // 39960 cells: readable, but more than a string can be written with
  for (int i = 0; i < 1537; ++i) wide += "Z8";
  // LoadMap reads this level, but MakeString must refuse it with a non-empty reason rather than
  // produce a string.
  ASSERT_TRUE(LoadMap(doc, wide + " ").ok());
  const level::Result<std::string> w = MakeString(doc);
  EXPECT_FALSE(w.ok());
  EXPECT_FALSE(w.reason().empty());
}

// Random documents survive a trip through the writer and the editor's reader:
// the same grid, the live sprites in slot order from slot 1, the marker in 0.
TEST(DocumentTest, RandomDocumentsRoundTrip) {
  // A fixed seed makes the 200 trials the same on every run.
  std::mt19937 rng(7);
  const std::uint8_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, kEmptyCell};
  for (int trial = 0; trial < 200; ++trial) {
    // maxCol runs from 1 to 60 and maxRow from 1 to 30, so no level is one cell wide, which
    // MakeString would refuse.
    Document doc = EmptyLevel(int(rng() % 60) + 1, int(rng() % 30) + 1);
    std::uint8_t value = values[rng() % 9];
    for (auto& cell : doc.mapCells) {
      // A cell keeps the previous value unless a one-in-four draw picks a new one, giving runs of
      // equal cells as well as single ones.
      if (rng() % 4 == 0) value = values[rng() % 9];
      cell = value;
    }
    // Up to 11 sprites are placed, with definitions 0 to 9 and positions 0 to 999, many of them
    // outside the grid.
    const int sprites = int(rng() % 12);
    for (int i = 0; i < sprites; ++i)
      CreateSprite(doc, std::int16_t(rng() % 10), std::int16_t(rng() % 1000), std::int16_t(rng() % 1000));
    // Killing at slot 1's position frees slot 1 and any other sprite on that cell, leaving gaps
    // the writer must skip.
    if (doc.lastSprite() >= 1) KillSprite(doc, std::int16_t(doc.sprites[1].x), std::int16_t(doc.sprites[1].y));

    const std::string text = Written(doc);
    Document back;
    ASSERT_TRUE(LoadMap(back, text).ok()) << text;
    EXPECT_EQ(back.mapMaxCol, doc.mapMaxCol);
    EXPECT_EQ(back.mapMaxRow, doc.mapMaxRow);
    EXPECT_EQ(back.mapCells, doc.mapCells) << text;
    // The reader packs live sprites into consecutive slots from 1, so the check compares against
    // the live slots in order rather than slot by slot.
    std::vector<EditorSprite> live;
    for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot)
      if (doc.sprites[slot].alive) live.push_back(doc.sprites[slot]);
    ASSERT_EQ(back.lastSprite(), int(live.size())) << text;
    for (std::size_t i = 0; i < live.size(); ++i) {
      EXPECT_EQ(back.sprites[i + 1].def, live[i].def);
      EXPECT_EQ(back.sprites[i + 1].x, live[i].x);
      EXPECT_EQ(back.sprites[i + 1].y, live[i].y);
    }
    // A second write, of the reloaded document, must give the same text.
    EXPECT_EQ(Written(back), text);
  }
}

}  // namespace
}  // namespace editor
