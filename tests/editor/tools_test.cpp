// The mouse tools, the size dialog's numbers and the text rules of the files.
#include <gtest/gtest.h>

#include <cstdio>

#include "editor/document/editing.h"
#include "editor/document/file_text.h"
#include "editor/document/level_size.h"

namespace editor {
namespace {

// The cases point to 20-pixel cells: 847 gives 42. Half a pixel counts, since 19.5 gives 1 while
// 19.4 gives 0. Division truncates towards zero, so -19 gives 0, not -1. Scroll adds whole cells
// afterwards: -21 with scroll 3 gives -1 + 3 = 2.
TEST(EditingTest, CellFromPixelDropsTheRemainderTowardsZero) {
  struct Case { double pixel; float scroll; int cell; };
  const Case cases[] = {
      {0, 0, 0},   {19, 0, 0},    {19.4, 0, 0}, {19.5, 0, 1},  {20, 0, 1}, {39, 0, 1}, {40, 0, 2},
      {0, 5, 5},   {-19, 0, 0},   {-19, 5, 5},  {-20, 0, -1},  {-21, 3, 2}, {847, 0, 42},
  };
  for (const Case& c : cases) EXPECT_EQ(CellFromPixel(c.pixel, c.scroll), c.cell) << c.pixel << " " << c.scroll;
}

// Two placements on one cell make two sprites, 1 and 2. The sprite eraser there marks both not
// alive, yet they stay in the vector, and none of this touches the 36 tiles.
TEST(EditingTest, EachToolDoesItsOwnThingToTheCell) {
  Document doc;
  MakeEmptyLevel(doc, 6, 6);
  EXPECT_TRUE(ApplyTool(doc, {false, 3}, 2, 1));
  EXPECT_EQ(doc.Cell(2, 1), 3);
  EXPECT_TRUE(ApplyTool(doc, {false, kEraser}, 2, 1));
  EXPECT_EQ(doc.Cell(2, 1), kEmptyCell);

  EXPECT_TRUE(ApplyTool(doc, {true, 4}, 5, 5));
  EXPECT_TRUE(ApplyTool(doc, {true, 4}, 5, 5));
  EXPECT_EQ(doc.lastSprite(), 2);
  EXPECT_EQ(doc.sprites[2].def, 4);
  EXPECT_TRUE(ApplyTool(doc, {true, kEraser}, 5, 5));
  EXPECT_FALSE(doc.sprites[1].alive);
  EXPECT_FALSE(doc.sprites[2].alive);
  EXPECT_EQ(doc.mapCells, std::vector<std::uint8_t>(36, kEmptyCell));
}

// A document with no level refuses every tool and gains no sprite. In a 6 x 5 level each step past
// any edge is refused, while (5, 4), the last cell inside, is accepted.
TEST(EditingTest, CellsOutsideTheGridAreLeftAlone) {
  Document none;
  EXPECT_FALSE(ApplyTool(none, {true, 1}, 0, 0));
  EXPECT_TRUE(none.sprites.empty());

  Document doc;
  MakeEmptyLevel(doc, 6, 5);
  const int outside[][2] = {{-1, 0}, {0, -1}, {6, 0}, {0, 5}};
  for (const auto& cell : outside) {
    EXPECT_FALSE(ApplyTool(doc, {false, 1}, cell[0], cell[1]));
    EXPECT_FALSE(ApplyTool(doc, {true, 1}, cell[0], cell[1]));
  }
  EXPECT_EQ(doc.lastSprite(), 0);
  EXPECT_EQ(doc.mapCells, std::vector<std::uint8_t>(30, kEmptyCell));
  EXPECT_TRUE(ApplyTool(doc, {false, 1}, 5, 4));
}

// Leading spaces are skipped and trailing text ignored, and no number at all gives 0. Halves round
// to the even neighbour, so 4.5 gives 4 and 5.5 gives 6. An exponent is not read, so 1e3 gives 1,
// and a huge number is held at 1,000,000,000.
TEST(LevelSizeTest, ReadSizeEntryTakesTheNumberAtTheStart) {
  struct Case { const char* text; int value; };
  const Case cases[] = {
      {"50", 50},  {" 20", 20}, {"12abc", 12}, {"abc", 0},  {"", 0},       {"4.5", 4},
      {"5.5", 6},  {"4.51", 5}, {"-7", -7},    {"+9", 9},   {"1e3", 1},    {"99999999999999", 1000000000},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadSizeEntry(c.text), c.value) << c.text;
}

// Too small is checked first: 3 x 999 reports kTooSmall, not kTooWide. Either side may reach 998
// but not 999. The cell bound refuses 181 x 180 and 998 x 32 while it allows 180 x 180 and 998 x
// 31.
TEST(LevelSizeTest, RefusesTooSmallAndWhatCannotBeSaved) {
  struct Case { int width, height; SizeProblem problem; };
  const Case cases[] = {
      {4, 4, SizeProblem::kNone},           {3, 50, SizeProblem::kTooSmall},   {50, 3, SizeProblem::kTooSmall},
      {-5, 9, SizeProblem::kTooSmall},      {3, 999, SizeProblem::kTooSmall},  {998, 31, SizeProblem::kNone},
      {999, 4, SizeProblem::kTooWide},      {4, 999, SizeProblem::kTooWide},   {180, 180, SizeProblem::kNone},
      {181, 180, SizeProblem::kTooManyCells}, {998, 32, SizeProblem::kTooManyCells},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckLevelSize(c.width, c.height), c.problem) << c.width << " x " << c.height;
}

// Slashes of both kinds become '-' and colons ';', while spaces stay. An empty level name leaves a
// single space after "Backup".
TEST(FileTextTest, BackupNamesHoldNoPathCharacters) {
  EXPECT_EQ(FileNameSafe("05/03/2021 14:07:09"), "05-03-2021 14;07;09");
  EXPECT_EQ(FileNameSafe("a\\b:c/d e"), "a-b;c-d e");
  EXPECT_EQ(BackupFileName("", "05/03/2021", "14:07:09"), "Backup 05-03-2021 14;07;09.txt");
  EXPECT_EQ(BackupFileName("level 1", "2026-12-13", "03:37:04"), "Backup level 1 2026-12-13 03;37;04.txt");
}

// Backups of one level, one a minute from 10:00 on, each of the given size.
std::vector<BackupEntry> Backups(const std::string& level, int count, std::uint64_t bytes, int firstMinute = 0) {
  std::vector<BackupEntry> out;
  for (int i = 0; i < count; ++i) {
    char time[32];  // room for any two ints, so the compiler sees no truncation
    // Minutes count on from 10:00, so firstMinute 300 starts at 15:00, keeping each group's times
    // apart from the others'.
    std::snprintf(time, sizeof time, "%02d:%02d:00", 10 + (firstMinute + i) / 60, (firstMinute + i) % 60);
    out.push_back({BackupFileName(level, "2026-12-13", time), bytes});
  }
  return out;
}

std::vector<BackupEntry> Joined(std::vector<std::vector<BackupEntry>> parts) {
  std::vector<BackupEntry> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(FileTextTest, BackupsKeepTheNewestTwentyPerLevelAndTwoHundredMegabytesInAll) {
  struct Case {
    const char* name;
    std::vector<BackupEntry> backups;
    std::vector<std::string> removed;
  };
  const auto names = [](const std::vector<BackupEntry>& entries, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < to; ++i) out.push_back(entries[i].fileName);
    return out;
  };
  const std::vector<BackupEntry> a22 = Backups("a", 22, 1000);
  const std::vector<BackupEntry> untitled21 = Backups("", 21, 1000, 100);
  const std::vector<BackupEntry> big = Backups("big", 15, 16'000'000, 200);  // 240 MB
  const std::vector<BackupEntry> small = Backups("small", 3, 1000, 300);      // newer than all of big
  const std::vector<BackupEntry> older = Backups("old", 2, 1000, 0);          // older than all of big
  const std::vector<BackupEntry> strangers = {{"Backup notes.txt", 1'000'000'000}, {"Backup 2026-12-13 10;00;00.txt.bak", 5},
                                        {"level.lxt", 300'000'000}};
  // In the over-200 MB case a thirteenth backup of big would bring the total to 208 MB, past the
  // bound, so three of its fifteen go. The "strangers" are names BackupFileName would not make, so
  // even the 1 GB one stays.
  const std::vector<Case> cases = {
      {"within bounds", Backups("a", 20, 1000), {}},
      {"22 of one level", a22, names(a22, 0, 2)},
      {"levels counted apart", Joined({a22, Backups("b", 20, 1000, 30)}), names(a22, 0, 2)},
      {"untitled is a level too", untitled21, names(untitled21, 0, 1)},
      // 12 of big fit beside small (192 MB); the oldest go first, and every
      // older one after them, however small.
      {"over 200 MB", Joined({older, big, small}),
       {older[0].fileName, older[1].fileName, big[0].fileName, big[1].fileName, big[2].fileName}},
      {"other files are never chosen", strangers, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupsToRemove(c.backups), c.removed) << c.name;
}

// A lone "\r" ends the line as well as "\n" or "\r\n", and the trailing space before the break is
// kept.
TEST(FileTextTest, FirstLineEndsAtALineBreak) {
  EXPECT_EQ(FirstLine("005005Y8 \r\nsecond"), "005005Y8 ");
  EXPECT_EQ(FirstLine("005005Y8 \rsecond"), "005005Y8 ");
  EXPECT_EQ(FirstLine("005005Y8 \nsecond\r\n"), "005005Y8 ");
  EXPECT_EQ(FirstLine("no end"), "no end");
  EXPECT_EQ(FirstLine(""), "");
}

// After a write at 86200 s, the next backup is due 300 s later. 86499.99f is still below 86500 as
// a float, so it is not yet due.
TEST(FileTextTest, BackupThrottleWaitsThreeHundredSeconds) {
  BackupThrottle throttle;
  EXPECT_TRUE(throttle.Due(0));
  throttle.Written(86200);
  EXPECT_FALSE(throttle.Due(86499.99f));
  EXPECT_TRUE(throttle.Due(86500));
}

}  // namespace
}  // namespace editor
