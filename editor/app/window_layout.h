// The editor window's controls at their places, and its File menu.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <array>

#include "assets/pictures.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace editor {

class LevelView;
class ViewColumn;

// A palette picture: shown as it is, without a border; clicking chooses it.
// The chosen one is marked with a frame. From the keyboard, Tab reaches its
// palette, the arrows move among the palette's pictures in its order, and
// Space chooses.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(const QImage& picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage picture;
};

struct Controls {
  LevelView* view;
  ViewColumn* viewColumn;  // the view with the minimap over it
  QScrollBar* horizontalScroll;
  QScrollBar* verticalScroll;
  QButtonGroup* tiles;       // id: tile value
  QButtonGroup* spritePics;  // id: sprite type id
  QPushButton* eraseTilesButton;
  QPushButton* eraseSpritesButton;
  QLabel* cameraText;
  QPushButton* newLevelButton;
  QPushButton* exportButton;
  QPushButton* importButton;
  QLineEdit* widthBox;
  QLineEdit* heightBox;
  QPlainTextEdit* levelText;
  QPushButton* copyButton;
  QPushButton* selectButton;  // the select tool
};

struct FileMenu {
  QAction* newAction;
  QAction* saveAsAction;
  QAction* saveAction;
  QAction* revertAction;
  QAction* openAction;
  QAction* quitAction;
  QMenu* recent;  // filled each time it opens
};

// Undo and Redo; their captions name the step they would take back.
struct EditMenu {
  QAction* undoAction;
  QAction* redoAction;
};

// A key that moves a scroll bar as its own buttons would.
struct ScrollKey {
  QAction* action;
  bool vertical;
  QAbstractSlider::SliderAction step;
  int nudge;  // cells a floating piece moves instead, or 0
};

// The designer's commands beyond the files.
struct ToolMenus {
  QAction* levelSize;
  QAction* floodFill;  // checkable: the tile tool fills
  QAction* zoomIn;
  QAction* zoomOut;
  QAction* fitLevel;  // the largest zoom showing the level's whole height
  QAction* grid;      // checkable
  QAction* passable;  // checkable: Show Passable
  QAction* minimap;   // checkable: the strip over the view
  QAction* play;
  QAction* copyPlayLink;
  std::array<QAction*, 6> tileKeys;  // keys 1 to 6: tiles 0 to 5
  QAction* eraser;                   // X: the eraser of the palette in use
  std::array<QAction*, 5> spriteKeys;  // Ctrl+1 to Ctrl+5: the sprite palette in its order; data: the type
  QAction* autoGrass;                // checkable: painted tiles finish their grass
  // The arrows a cell, Page Up and Down a screen, Home and End to the
  // level's left and right ends.
  std::array<ScrollKey, 8> scrollKeys;
};

// The selection's commands, in the Edit menu.
struct SelectMenu {
  QAction* selectTool;  // S
  QAction* selectAll;
  QAction* selectNone;  // Escape: drops a floating piece first
  QAction* cut;
  QAction* copy;
  QAction* paste;
  QAction* deleteAction;
  QAction* flip;
  QAction* replaceTile;
  QAction* applyGrass;  // the grass rule over the selection or the level
  QAction* addToPieces;
};

// The controls' places and sizes were drawn for an 11-pixel font.
void UseCaptionFont(QWidget* area);
// Makes a label at its final size; a caption that does not fit on its one
// line gets a smaller font rather than being cut off.
QLabel* CaptionLabel(QWidget* parent, const QString& text, QRect geometry);

// The client area below the menu bar as it first opens; it may be made
// narrower down to kSmallestClientWidth, the view and the text box giving
// up the room.
inline constexpr int kClientWidth = 944;
inline constexpr int kClientHeight = 718;
inline constexpr int kSmallestClientWidth = 800;

// Makes the central widget with every control and fixes the window's size.
Controls BuildControls(QMainWindow* window, const pictures::EditorPictures& palette);
FileMenu BuildFileMenu(QMainWindow* window);
EditMenu BuildEditMenu(QMainWindow* window);
// Adds to the Edit menu when it is there already.
ToolMenus BuildToolMenus(QMainWindow* window);
SelectMenu BuildSelectMenu(QMainWindow* window);

// The window's menu of this name, made when it is not there yet.
QMenu* Menu(QMainWindow* window, const char* name, const QString& title);
// An item of the menu, named for tests, on these keys.
QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& keys = {});

}  // namespace editor
