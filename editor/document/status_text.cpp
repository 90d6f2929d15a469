/*
 * Builds the plain-text pieces the status bar shows: names for tile values and sprite types, a
 * description of the current tool, the size of a selection and the full status line. StatusText
 * joins the cell under the pointer, the level size and the tool into one line. Any value without
 * an entry in the name tables still shows, as its number.
 */
#include "editor/document/status_text.h"

namespace editor {

namespace {

constexpr const char* kTileNames[] = {"Sky", "Crate", "Spring", "Grass", "Ground", "Earth"};
// A null entry marks a type with no name, so SpriteName prints "sprite" and the number for it
// instead.
constexpr const char* kSpriteNames[] = {"Player", "Hydrant", nullptr, "Smart gremlin", "Dumb gremlin", "Extra life"};

int SpritesOn(const Document& doc, Cell c) {
  int count = 0;
  // Counts only live sprites whose position equals the cell exactly, so a sprite at a fractional
  // position counts on no cell; each match adds the bool as 1.
  for (const EditorSprite& s : doc.Sprites) count += s.alive && s.x == float(c.col) && s.y == float(c.row);
  return count;
}

}  // namespace

std::string TileName(int value) {
  if (value == kEmptyCell) return "Empty";
  if (value >= 0 && value < int(std::size(kTileNames))) return kTileNames[value];
  return "tile " + std::to_string(value);
}

std::string SpriteName(int type) {
  if (type >= 0 && type < int(std::size(kSpriteNames)) && kSpriteNames[type]) return kSpriteNames[type];
  return "sprite " + std::to_string(type);
}

std::string ToolText(const ToolState& tool) {
  if (tool.selecting) return "Select";
  if (tool.placingSprites) return tool.selection == kEraser ? "Erase sprites" : "Place " + SpriteName(tool.selection);
  if (tool.filling) return "Fill with " + TileName(tool.selection);
  return tool.selection == kEraser ? "Erase tiles" : "Paint " + TileName(tool.selection);
}

std::string SelectionText(const Document& doc, Area selection) {
  const Area inside = ClipToLevel(doc, selection);
  // A selection lying wholly outside the level gives an empty string rather than a 0 x 0 size.
  if (inside.Empty()) return {};
  return "Selection " + std::to_string(inside.width) + " x " + std::to_string(inside.height);
}

std::string StatusText(const Document& doc, const ToolState& tool, std::optional<Cell> pointer) {
  if (!doc.HasGrid()) return "No level: File > New or File > Open to begin";
  std::string text;
  // The cell part appears only when the pointer is over a cell of the level; with mapMaxCol 39, a
  // pointer at column 40 shows only the level size and the tool.
  if (pointer && pointer->col >= 0 && pointer->col <= doc.mapMaxCol && pointer->row >= 0 &&
      pointer->row <= doc.mapMaxRow) {
    const int sprites = SpritesOn(doc, *pointer);
    text = "Cell " + std::to_string(pointer->col) + ", " + std::to_string(pointer->row) + ": " +
           TileName(doc.Cell(pointer->col, pointer->row)) + ", " + std::to_string(sprites) +
           (sprites == 1 ? " sprite" : " sprites") + " | ";
  }
  // mapMaxCol and mapMaxRow are last indexes, so one is added: mapMaxCol 39 and mapMaxRow 29 show
  // "Level 40 x 30".
  return text + "Level " + std::to_string(doc.mapMaxCol + 1) + " x " + std::to_string(doc.mapMaxRow + 1) + " | " +
         ToolText(tool);
}

}  // namespace editor
