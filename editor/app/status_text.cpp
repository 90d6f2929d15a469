/*
 * Builds the words of the status line. These are the names of tiles, sprites and tools, the
 * selection's size, and the full line of pointer cell, level size and tool. Each text goes through
 * tr in the StatusText context, so a translation replaces it. StepName translates the names of
 * undoable steps in the EditStep context instead.
 */
#include "editor/app/status_text.h"

#include <QCoreApplication>
#include <string>

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(StatusText)
};

// The names of the undoable steps, marked where each step is taken.
struct StepWords {
  Q_DECLARE_TR_FUNCTIONS(EditStep)
};

// QT_TRANSLATE_NOOP only marks these names for translation; TileName translates them when it
// passes them to tr. The index is the cell value.
constexpr const char* kTileNames[] = {
    QT_TRANSLATE_NOOP("StatusText", "Sky"),   QT_TRANSLATE_NOOP("StatusText", "Crate"),
    QT_TRANSLATE_NOOP("StatusText", "Spring"), QT_TRANSLATE_NOOP("StatusText", "Grass"),
    QT_TRANSLATE_NOOP("StatusText", "Ground"), QT_TRANSLATE_NOOP("StatusText", "Earth")};
// Keeps the table exactly as long as kNamedTiles, so every named tile value has its word.
static_assert(std::size(kTileNames) == kNamedTiles);
// Type 2 has no name here, so SpriteName shows it as "sprite 2".
constexpr const char* kSpriteNames[] = {QT_TRANSLATE_NOOP("StatusText", "Player"),
                                        QT_TRANSLATE_NOOP("StatusText", "Hydrant"),
                                        nullptr,
                                        QT_TRANSLATE_NOOP("StatusText", "Smart gremlin"),
                                        QT_TRANSLATE_NOOP("StatusText", "Dumb gremlin"),
                                        QT_TRANSLATE_NOOP("StatusText", "Extra life")};

int SpritesOn(const Document& doc, Cell c) {
  int count = 0;
  // Only living sprites exactly on the cell's position count; one at x 3.5 is not on column 3.
  for (const EditorSprite& s : doc.sprites) count += s.alive && s.x == float(c.col) && s.y == float(c.row);
  return count;
}

// %n with the count lets a translation choose the plural form; untranslated it reads "1
// sprite(s)".
QString SpritesText(int sprites) { return Words::tr("%n sprite(s)", nullptr, sprites); }

}  // namespace

QString TileName(int value) {
  // kEmptyCell is checked before the table, and any value past the table, such as 7, is shown as
  // "tile 7".
  if (value == kEmptyCell) return Words::tr("Empty");
  if (value >= 0 && value < int(std::size(kTileNames))) return Words::tr(kTileNames[value]);
  return Words::tr("tile %1").arg(value);
}

QString SpriteName(int type) {
  if (type >= 0 && type < int(std::size(kSpriteNames)) && kSpriteNames[type]) return Words::tr(kSpriteNames[type]);
  return Words::tr("sprite %1").arg(type);
}

QString ToolText(const ToolState& tool) {
  // Selecting wins over placing sprites, and that over filling; with none of them the tool paints
  // or erases tiles.
  if (tool.selecting) return Words::tr("Select");
  if (tool.placingSprites)
    return tool.selection == kEraser ? Words::tr("Erase sprites") : Words::tr("Place %1").arg(SpriteName(tool.selection));
  if (tool.filling) return Words::tr("Fill with %1").arg(TileName(tool.selection));
  return tool.selection == kEraser ? Words::tr("Erase tiles") : Words::tr("Paint %1").arg(TileName(tool.selection));
}

QString SelectionText(const Document& doc, Area selection) {
  const Area inside = ClipToLevel(doc, selection);
  // The selection is clipped to the level first, so one lying wholly outside gives no text.
  if (inside.Empty()) return {};
  return Words::tr("Selection %1 x %2").arg(inside.width).arg(inside.height);
}

QString StatusText(const Document& doc, const ToolState& tool, std::optional<Cell> pointer) {
  if (!doc.HasGrid()) return Words::tr("No level: File > New or File > Open to begin");
  QString text;
  // The cell part appears only while the pointer is inside the level. Example: "Cell 3, 4: Grass,
  // 1 sprite(s) | Level 51 x 21 | Paint Grass".
  if (pointer && WholeLevel(doc).Holds(pointer->col, pointer->row)) {
    text = Words::tr("Cell %1, %2: %3, %4")
               .arg(pointer->col)
               .arg(pointer->row)
               .arg(TileName(doc.Cell(pointer->col, pointer->row)), SpritesText(SpritesOn(doc, *pointer))) +
           QStringLiteral(" | ");
  }
  return text + Words::tr("Level %1 x %2").arg(doc.mapMaxCol + 1).arg(doc.mapMaxRow + 1) + QStringLiteral(" | ") +
         ToolText(tool);
}

// The copy to std::string gives tr a null-terminated text. A step name missing from the EditStep
// translations comes back as it was given.
QString StepName(std::string_view step) { return StepWords::tr(std::string(step).c_str()); }

}  // namespace editor
