/*
 * Gives every control in the editor window an accessible name and description for screen readers,
 * using translated text in the AccessibleNames context. NameControls walks the Controls struct
 * once. Palette buttons are named through the palette's id-to-name function and described by their
 * own tooltips. Several descriptions copy the current tooltip, so tooltips must be set before this
 * runs.
 */
#include "editor/app/accessible_names.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "editor/app/status_text.h"
#include "editor/app/view.h"
#include "editor/app/window_layout.h"

namespace editor {

namespace {

// Gives tr() the AccessibleNames translation context without needing a QObject.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

void Name(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

// A palette's pictures have no caption: each is named for what it places,
// and described by its tip, which says its key.
void NamePalette(QButtonGroup* palette, QString (*name)(int)) {
  // Each button's id in the group is passed to name, so the ids must be the values TileName or
  // SpriteName expect.
  for (QAbstractButton* button : palette->buttons()) Name(button, name(palette->id(button)), button->toolTip());
}

}  // namespace

// Descriptions copied from tooltips are taken now, and a tooltip changed later leaves its
// description as it was.
void NameControls(const Controls& c) {
  Name(c.view, Words::tr("Level view"),
       Words::tr("The level being edited. 1 to 6 choose a tile, Ctrl+1 to Ctrl+5 a sprite, X the eraser; the arrow "
                 "keys, Page Up, Page Down, Home and End scroll; Shift and the arrow keys move the cell cursor, and Space "
                 "uses the tool on its cell."));
  Name(c.horizontalScroll, Words::tr("Scroll across"), Words::tr("Moves the view along the level"));
  Name(c.verticalScroll, Words::tr("Scroll up and down"), Words::tr("Moves the view up and down the level"));
  NamePalette(c.tiles, TileName);
  NamePalette(c.spritePics, SpriteName);
  Name(c.eraseTilesButton, Words::tr("Erase tiles"), c.eraseTilesButton->toolTip());
  Name(c.eraseSpritesButton, Words::tr("Erase sprites"), c.eraseSpritesButton->toolTip());
  Name(c.selectButton, Words::tr("Select"), c.selectButton->toolTip());
  Name(c.newLevelButton, Words::tr("New Level"), Words::tr("Makes a new level of the width and height given"));
  Name(c.exportButton, Words::tr("Export String"), Words::tr("Writes the level as text into the level string box"));
  Name(c.importButton, Words::tr("Import String"), Words::tr("Reads the level from the level string box"));
  Name(c.copyButton, Words::tr("Copy"), Words::tr("Copies the level string to the clipboard"));
  Name(c.widthBox, Words::tr("Width of a new level"), c.widthBox->toolTip());
  Name(c.heightBox, Words::tr("Height of a new level"), c.heightBox->toolTip());
  Name(c.levelText, Words::tr("Level string"),
       Words::tr("The level as text: Export String writes it here, Import String reads it"));
}

}  // namespace editor
