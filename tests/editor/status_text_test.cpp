// The status line's words in English, the source every translation starts
// from: the cell, what is on it, the level's size, the tool and the counts.
#include <gtest/gtest.h>

#include "editor/app/status_text.h"

namespace editor {
namespace {

// An empty level with tiles where the rows say: '.' empty, digits the values.
Document FromRows(const std::string& rows) {
  Document doc;
  const int width = int(rows.find('/'));
  const int height = int(rows.size()) / (width + 1);
  MakeEmptyLevel(doc, width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      if (const char ch = rows[std::size_t(r * (width + 1) + c)]; ch != '.') doc.Cell(c, r) = std::uint8_t(ch - '0');
  return doc;
}

TEST(StatusTextTest, NamesTheCellItsContentTheLevelAndTheTool) {
  Document doc = FromRows("3..../...../...../...../");
  CreateSprite(doc, 4, 1, 0);
  CreateSprite(doc, 3, 1, 0);
  struct Case { std::optional<Cell> pointer; ToolState tool; std::string text; };
  const Case cases[] = {
      {Cell{0, 0}, {false, 3}, "Cell 0, 0: Grass, 0 sprites | Level 5 x 4 | Paint Grass"},
      {Cell{1, 0}, {true, 3}, "Cell 1, 0: Empty, 2 sprites | Level 5 x 4 | Place Smart gremlin"},
      {Cell{3, 3}, {false, 1, true}, "Cell 3, 3: Empty, 1 sprite | Level 5 x 4 | Fill with Crate"},
      {Cell{5, 0}, {true, kEraser}, "Level 5 x 4 | Erase sprites"},
      {Cell{0, -1}, {false, 9}, "Level 5 x 4 | Paint tile 9"},
      {std::nullopt, {false, kEraser}, "Level 5 x 4 | Erase tiles"},
      {std::nullopt, {true, 9}, "Level 5 x 4 | Place sprite 9"},
      {std::nullopt, {true, 3, false, true}, "Level 5 x 4 | Select"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatusText(doc, c.tool, c.pointer).toStdString(), c.text);
  EXPECT_EQ(StatusText(Document{}, {}, Cell{0, 0}).toStdString(), "No level: File > New or File > Open to begin");
}

TEST(StatusTextTest, SelectionTextGivesThePartInsideTheLevel) {
  const Document doc = FromRows("...../...../...../...../");
  struct Case { Area selection; std::string text; };
  const Case cases[] = {
      {{1, 1, 3, 2}, "Selection 3 x 2"},
      {{-2, 2, 4, 9}, "Selection 2 x 2"},  // cut at the level's edges
      {{5, 0, 2, 2}, ""},                  // beside the level
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectionText(doc, c.selection).toStdString(), c.text);
}

}  // namespace
}  // namespace editor
