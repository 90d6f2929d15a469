#include "editor/app/repair_apply.h"

namespace editor {

namespace {

void RemoveFirstSprite(Document& doc, int col, int row) {
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) {
    EditorSprite sprite = doc.sprites[slot];
    // The writer writes a sprite at the whole cell its position falls in.
    if (!sprite.alive || int(sprite.x) != col || int(sprite.y) != row) continue;
    sprite.alive = false;
    SetSprite(doc, slot, sprite);
    return;
  }
}

}  // namespace

void ApplyRepair(Document& doc, const game::Repair& repair) {
  for (const game::CellChange& c : repair.cells) {
    if (c.col < 0 || c.row < 0 || c.col > doc.mapMaxCol || c.row > doc.mapMaxRow) continue;
    if (c.removesSprite)
      RemoveFirstSprite(doc, c.col, c.row);
    else
      doc.Cell(c.col, c.row) = c.value;
  }
}

}  // namespace editor
