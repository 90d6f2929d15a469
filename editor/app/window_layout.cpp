/*
 * Builds the editor window's widgets and menus. BuildControls makes a ControlArea as the central
 * widget and puts each control at a rectangle drawn for the 944 x 718 first size, with an Anchor
 * naming the edges it follows; the area applies every placement again on each resize.
 * PictureButton draws the palette pictures and moves the focus among its group's buttons with the
 * arrows. Menu finds a menu by object name or makes it, so BuildEditMenu, BuildToolMenus and
 * BuildSelectMenu can all add to one Edit menu, each starting with a separator when items are
 * already there. The returned structs hand out pointers to widgets that Qt parents hold.
 */
#include "editor/app/window_layout.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "editor/app/accessible_names.h"
#include "editor/app/draw.h"
#include "editor/app/status_text.h"
#include "editor/app/view.h"

namespace editor {

// Checkable, so that both the group and the window can mark the chosen picture.
PictureButton::PictureButton(const QImage& shown, QWidget* parent) : QAbstractButton(parent), picture(shown) {
  setFocusPolicy(Qt::TabFocus);  // Tab and Space choose it; a click leaves the focus where it was
  setCheckable(true);
}

// The arrows scroll the view window-wide, but not while a picture has the
// focus: there they move among the palette's pictures.
bool PictureButton::event(QEvent* event) {
  // ShortcutOverride arrives before the window's shortcuts are matched; accepting it for the four
  // arrows makes them arrive here as key presses rather than firing the window-wide scroll
  // actions.
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
      event->accept();
      return true;
    }
  }
  return QAbstractButton::event(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Right and Down step forward and Left and Up step back; any other key, or a button outside a
  // group, gets the usual handling, where Space checks it.
  const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 0;
  if (step == 0 || !group()) return QAbstractButton::keyPressEvent(event);
  const QList<QAbstractButton*> pictures = group()->buttons();
  // Adding the count before the modulo wraps in both directions: with 6 pictures, Left on the
  // first gives (0 - 1 + 6) % 6 = 5, the last one.
  const qsizetype next = (pictures.indexOf(this) + step + pictures.size()) % pictures.size();
  // Only the focus moves; choosing still takes Space or a click.
  pictures[next]->setFocus(Qt::TabFocusReason);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture);
  if (!isChecked()) return;
  // A 2-pixel pen drawn on a rectangle inset by 1 puts the whole line inside the button.
  p.setPen(QPen(QColor(220, 0, 0), 2));
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

namespace {

// Gives tr() the WindowLayout context for every caption and tip in this file.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(WindowLayout)
};

// The id is a tile value or a sprite type; topLeft is in the area's first-size coordinates.
struct PalettePlace {
  int id;
  QPoint topLeft;
};

constexpr PalettePlace kTilePlaces[] = {
    {0, {880, 24}}, {1, {904, 24}}, {2, {880, 48}}, {3, {904, 48}}, {4, {880, 72}}, {5, {904, 72}},
};
// This order is also the order of the arrow keys and of Ctrl+1 to Ctrl+5 in BuildToolMenus, so
// Ctrl+3 picks the third entry, type 5.
constexpr PalettePlace kSpritePlaces[] = {
    {1, {876, 160}}, {3, {900, 160}}, {5, {876, 184}}, {4, {900, 184}}, {0, {876, 212}},
};

QString TileTip(int value) {
  // The key is the value plus one: tile 0 is key 1, matching the Tiles menu shortcuts.
  if (Passable(value)) return Words::tr("%1 (key %2): the player passes through it").arg(TileName(value)).arg(value + 1);
  return Words::tr("%1 (key %2)").arg(TileName(value)).arg(value + 1);
}
QString SpriteTip(int type) { return SpriteName(type); }

constexpr int kCaptionPixels = 11;
constexpr int kSmallestCaptionPixels = 8;

}  // namespace

void UseCaptionFont(QWidget* area) {
  QFont font = area->font();
  font.setPixelSize(kCaptionPixels);
  area->setFont(font);
}

QLabel* CaptionLabel(QWidget* parent, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font = label->font();
  // A box less than two text lines high counts as one line and shrinks its font to fit; a taller
  // box wraps instead. A 17-pixel box with an 11-pixel font is one line.
  const bool oneLine = geometry.height() < 2 * QFontMetrics(font).height();
  if (!oneLine) label->setWordWrap(true);
  // The font loses one pixel at a time until the text fits or the size reaches 8; a caption still
  // too wide after that stays at 8.
  while (oneLine && font.pixelSize() > kSmallestCaptionPixels &&
         QFontMetrics(font).horizontalAdvance(text) > geometry.width())
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
  return label;
}

namespace {

// Where each control follows the area as it grows beyond its first size:
// along the right edge, along the bottom, or stretched with it.
struct Anchor {
  bool right = false;   // moves with the right edge
  bool bottom = false;  // moves with the bottom edge
  bool wider = false;   // grows with the width
  bool taller = false;  // grows with the height
};

constexpr Anchor kFixed{};
constexpr Anchor kRight{true, false, false, false};
constexpr Anchor kBottom{false, true, false, false};

// The central area: every control keeps its distance to the edges it follows
// from the first size, kClientWidth x kClientHeight, also when the area is
// narrower than that.
class ControlArea : public QWidget {
 public:
  // Its minimum height is the first height, so only the width can go below the first size, down to
  // 800.
  explicit ControlArea(QWidget* parent) : QWidget(parent) { setMinimumSize(kSmallestClientWidth, kClientHeight); }
  QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }

  template <typename Control>
  Control* Place(Control* control, const char* name, QRect geometry, Anchor anchor = kFixed) {
    if (name) control->setObjectName(QString::fromLatin1(name));
    placed.push_back({control, geometry, anchor});
    Arrange(placed.back());
    return control;
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // Each resize starts again from the first rectangles, not the current ones, so repeated
    // resizes never add up.
    for (const Placed& p : placed) Arrange(p);
  }

 private:
  struct Placed {
    QWidget* control;
    QRect first;
    Anchor anchor;
  };

  void Arrange(const Placed& p) const {
    // grownX may be negative: at 800 wide it is -144, which moves right-anchored controls 144
    // pixels left and takes 144 pixels from wide ones. grownY is kept at 0 or more, so a lower
    // area leaves controls where they were first drawn.
    const int grownX = width() - kClientWidth;
    const int grownY = std::max(0, height() - kClientHeight);
    p.control->setGeometry(p.first.x() + (p.anchor.right ? grownX : 0), p.first.y() + (p.anchor.bottom ? grownY : 0),
                           p.first.width() + (p.anchor.wider ? grownX : 0),
                           p.first.height() + (p.anchor.taller ? grownY : 0));
  }

  std::vector<Placed> placed;
};

QPushButton* Button(ControlArea* area, const char* name, const QString& caption, QRect geometry, Anchor anchor) {
  return area->Place(new QPushButton(caption, area), name, geometry, anchor);
}

QScrollBar* ScrollBar(ControlArea* area, const char* name, Qt::Orientation orientation, QRect geometry,
                      Anchor anchor) {
  auto* bar = area->Place(new QScrollBar(orientation, area), name, geometry, anchor);
  bar->setRange(0, 1000);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

template <std::size_t N, std::size_t M>
QButtonGroup* Palette(ControlArea* area, const char* name, const PalettePlace (&places)[N],
                      const std::array<QImage, M>& pictures, QString (*toolTip)(int)) {
  auto* group = new QButtonGroup(area);
  group->setObjectName(QString::fromLatin1(name));
  // Not exclusive, so a click unchecks nothing by itself; which one button is checked across both
  // palettes and the erasers is the window's choice.
  group->setExclusive(false);  // the window marks the chosen tool, in this palette or the other
  for (const PalettePlace& place : places) {
    // Each button takes the picture's own size at the table's corner and follows the right edge;
    // its object name joins the palette name and the id, for example "tiles3".
    auto* button = area->Place(new PictureButton(pictures[place.id], area), nullptr,
                               QRect(place.topLeft, pictures[place.id].size()), kRight);
    button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(place.id));
    button->setToolTip(toolTip(place.id));
    group->addButton(button, place.id);
  }
  return group;
}

QLabel* Caption(ControlArea* area, const QString& text, QRect geometry, Anchor anchor) {
  // CaptionLabel has already sized the label; Place records the same rectangle so the label moves
  // on resizes.
  return area->Place(CaptionLabel(area, text, geometry), nullptr, geometry, anchor);
}

}  // namespace

Controls BuildControls(QMainWindow* window, const pictures::EditorPictures& palette) {
  auto* area = new ControlArea(window);
  window->setCentralWidget(area);
  window->resize(kClientWidth, kClientHeight);
  UseCaptionFont(area);

  // Value-initialised, so any member left unset below would be null.
  Controls c{};
  c.view = new LevelView(area);
  c.view->setObjectName(QStringLiteral("levelView"));
  // The column is the view's size plus the frame on both sides and grows both ways, so the view
  // gets every pixel the window gains.
  c.viewColumn = area->Place(new ViewColumn(c.view, area), "viewColumn",
                             {0, 0, kViewWidth + 2 * kViewFrame, kViewHeight + 2 * kViewFrame}, {false, false, true, true});
  // The horizontal bar follows the bottom and widens, and the vertical one follows the right edge
  // and grows taller, so both stay along the view.
  c.horizontalScroll = ScrollBar(area, "horizontalScroll", Qt::Horizontal, {4, 604, 849, 17}, {false, true, true, false});
  c.verticalScroll = ScrollBar(area, "verticalScroll", Qt::Vertical, {852, 0, 17, 605}, {true, false, false, true});
  Caption(area, Words::tr("Tiles"), {876, 4, 49, 17}, kRight);
  c.tiles = Palette(area, "tiles", kTilePlaces, palette.tiles, TileTip);
  c.eraseTilesButton = Button(area, "eraseTilesButton", "X", {880, 96, 21, 21}, kRight);
  c.eraseTilesButton->setToolTip(Words::tr("Erase tiles (X)"));
  Caption(area, Words::tr("Sprites"), {876, 136, 53, 17}, kRight);
  c.spritePics = Palette(area, "spritePics", kSpritePlaces, palette.spritePics, SpriteTip);
  c.eraseSpritesButton = Button(area, "eraseSpritesButton", "X", {900, 212, 21, 21}, kRight);
  c.eraseSpritesButton->setToolTip(Words::tr("Erase sprites (X)"));
  // Checkable like the palette pictures, so an eraser can show as the chosen tool.
  for (QPushButton* eraser : {c.eraseTilesButton, c.eraseSpritesButton}) eraser->setCheckable(true);
  Caption(area, Words::tr("Camera position:"), {880, 252, 53, 33}, kRight);
  c.cameraText = area->Place(new QLabel(area), "cameraText", {880, 288, 49, 21}, kRight);
  c.cameraText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.newLevelButton = Button(area, "newLevelButton", Words::tr("New Level"), {84, 624, 145, 25}, kBottom);
  c.exportButton = Button(area, "exportButton", Words::tr("Export String"), {256, 624, 173, 25}, kBottom);
  c.importButton = Button(area, "importButton", Words::tr("Import String"), {436, 624, 173, 25}, kBottom);
  Caption(area, Words::tr("width"), {4, 628, 33, 13}, kBottom);
  c.widthBox = area->Place(new QLineEdit(area), "widthBox", {36, 624, 45, 21}, kBottom);
  Caption(area, Words::tr("height"), {4, 652, 29, 17}, kBottom);
  c.heightBox = area->Place(new QLineEdit(area), "heightBox", {36, 648, 45, 21}, kBottom);
  c.widthBox->setToolTip(Words::tr("The width New Level starts from"));
  c.heightBox->setToolTip(Words::tr("The height New Level starts from"));
  // The text box follows the bottom and widens; text_exchange lays the string out in lines of
  // kBoxLineLength, so wrapping is off and the horizontal bar stays.
  c.levelText = area->Place(new QPlainTextEdit(area), "levelText", {96, 656, 845, 61}, {false, true, true, false});
  c.levelText->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.levelText->setUndoRedoEnabled(false);  // its own undo would keep copies of megabytes of text
  c.levelText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.levelText->setTabChangesFocus(true);  // a level string holds no tab; Tab must not trap the keyboard here
  c.copyButton = Button(area, "copyButton", Words::tr("Copy ->"), {32, 688, 57, 25}, kBottom);
  c.selectButton = Button(area, "selectButton", Words::tr("Select"), {876, 316, 53, 23}, kRight);
  c.selectButton->setToolTip(Words::tr("Select, move and copy a rectangle (S)"));
  c.selectButton->setCheckable(true);
  // Clicking Select leaves the keyboard focus where it was.
  c.selectButton->setFocusPolicy(Qt::NoFocus);
  // Called last, once every member of c is set.
  NameControls(c);
  return c;
}

// With an empty name the object name is empty too; the loops below set theirs afterwards.
QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& keys) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  return action;
}

QMenu* Menu(QMainWindow* window, const char* name, const QString& title) {
  // A menu bar child with this object name is returned as it is and the title is ignored, so later
  // builders add to the same menu.
  if (auto* made = window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name))) return made;
  QMenu* menu = window->menuBar()->addMenu(title);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

FileMenu BuildFileMenu(QMainWindow* window) {
  QMenu* fileMenu = Menu(window, "fileMenu", Words::tr("&File"));
  FileMenu m{};
  m.newAction = MenuItem(fileMenu, "newAction", Words::tr("&New\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
  m.saveAsAction =
      MenuItem(fileMenu, "saveAsAction", Words::tr("Save &As\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  m.saveAction = MenuItem(fileMenu, "saveAction", Words::tr("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
  m.revertAction = MenuItem(fileMenu, "revertAction", Words::tr("Re&vert\u2026"));
  m.openAction = MenuItem(fileMenu, "openAction", Words::tr("&Open\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
  m.recent = fileMenu->addMenu(Words::tr("&Recent Files"));
  m.recent->setObjectName(QStringLiteral("recentMenu"));
  fileMenu->addSeparator();
  m.quitAction = MenuItem(fileMenu, "quitAction", Words::tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  return m;
}

EditMenu BuildEditMenu(QMainWindow* window) {
  QMenu* editMenu = Menu(window, "editMenu", Words::tr("&Edit"));
  // Ctrl+Shift+Z and Ctrl+Y both redo; these are the keys the level text box passes on to the
  // window.
  return EditMenu{MenuItem(editMenu, "undoAction", Words::tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                  MenuItem(editMenu, "redoAction", Words::tr("&Redo"),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})};
}

ToolMenus BuildToolMenus(QMainWindow* window) {
  ToolMenus m{};
  QMenu* edit = Menu(window, "editMenu", Words::tr("&Edit"));
  // The separator goes in only when something is already there, so the menu never begins with one,
  // whichever builder runs first.
  if (!edit->isEmpty()) edit->addSeparator();
  m.levelSize = MenuItem(edit, "levelSizeAction", Words::tr("Level &Size\u2026"));
  m.floodFill = MenuItem(edit, "floodFillAction", Words::tr("&Flood Fill"), {QKeySequence(Qt::Key_F)});
  m.floodFill->setCheckable(true);
  QMenu* tiles = edit->addMenu(Words::tr("Til&es"));
  // Qt's digit keys are consecutive codes, so Qt::Key_1 + v gives key v + 1 for tile v.
  for (int v = 0; v < int(m.tileKeys.size()); ++v) {
    QAction* key = MenuItem(tiles, "", TileName(v), {QKeySequence(Qt::Key_1 + v)});
    key->setObjectName(QStringLiteral("tileAction%1").arg(v));
    m.tileKeys[std::size_t(v)] = key;
  }
  m.eraser = MenuItem(tiles, "eraserAction", Words::tr("Eraser"), {QKeySequence(Qt::Key_X)});
  tiles->addSeparator();
  m.autoGrass = MenuItem(tiles, "autoGrassAction", Words::tr("Auto &Grass"));
  m.autoGrass->setCheckable(true);
  QMenu* sprites = edit->addMenu(Words::tr("Sprite T&ypes"));
  // Ties the sprite menu to the palette table: adding a place without growing spriteKeys stops the
  // build.
  static_assert(std::size(kSpritePlaces) == std::tuple_size_v<decltype(m.spriteKeys)>);
  for (std::size_t i = 0; i < m.spriteKeys.size(); ++i) {
    const int type = kSpritePlaces[i].id;
    // The shortcut follows the palette position, not the type, and the data holds the type: Ctrl+5
    // gives type 0.
    m.spriteKeys[i] = MenuItem(sprites, "", SpriteName(type), {QKeySequence(Qt::CTRL | (Qt::Key_1 + int(i)))});
    m.spriteKeys[i]->setObjectName(QStringLiteral("spriteAction%1").arg(type));
    m.spriteKeys[i]->setData(type);
  }
  QMenu* view = Menu(window, "viewMenu", Words::tr("&View"));
  m.zoomIn = MenuItem(view, "zoomInAction", Words::tr("Zoom &In"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  m.zoomOut = MenuItem(view, "zoomOutAction", Words::tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  m.fitLevel = MenuItem(view, "fitLevelAction", Words::tr("&Fit Level"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
  m.grid = MenuItem(view, "gridAction", Words::tr("&Grid"), {QKeySequence(Qt::Key_G)});
  m.grid->setCheckable(true);
  m.passable = MenuItem(view, "showPassableAction", Words::tr("Show &Passable"));
  m.passable->setCheckable(true);
  m.minimap = MenuItem(view, "minimapAction", Words::tr("&Minimap"), {QKeySequence(Qt::Key_M)});
  m.minimap->setCheckable(true);
  // Window-wide but quiet in the text boxes, which keep their own arrows.
  const std::pair<Qt::Key, ScrollKey> scrolls[] = {
      {Qt::Key_Left, {nullptr, false, QAbstractSlider::SliderSingleStepSub, -1}},
      {Qt::Key_Right, {nullptr, false, QAbstractSlider::SliderSingleStepAdd, 1}},
      {Qt::Key_Up, {nullptr, true, QAbstractSlider::SliderSingleStepSub, -1}},
      {Qt::Key_Down, {nullptr, true, QAbstractSlider::SliderSingleStepAdd, 1}},
      {Qt::Key_PageUp, {nullptr, true, QAbstractSlider::SliderPageStepSub, 0}},
      {Qt::Key_PageDown, {nullptr, true, QAbstractSlider::SliderPageStepAdd, 0}},
      {Qt::Key_Home, {nullptr, false, QAbstractSlider::SliderToMinimum, 0}},
      {Qt::Key_End, {nullptr, false, QAbstractSlider::SliderToMaximum, 0}},
  };
  // Both arrays have 8 entries. The actions join the window without a menu, so their keys work
  // anywhere in it while no item shows them.
  for (std::size_t i = 0; i < m.scrollKeys.size(); ++i) {
    auto* action = new QAction(window);
    action->setShortcut(QKeySequence(scrolls[i].first));
    window->addAction(action);
    // Copies the key's description, then fills in the action made just above.
    m.scrollKeys[i] = scrolls[i].second;
    m.scrollKeys[i].action = action;
  }
  QMenu* levelMenu = Menu(window, "levelMenu", Words::tr("&Level"));
  m.play = MenuItem(levelMenu, "playAction", Words::tr("&Play"), {QKeySequence(Qt::Key_F5)});
  m.copyPlayLink = MenuItem(levelMenu, "copyPlayLinkAction", Words::tr("Copy Play &Link"));
  return m;
}

SelectMenu BuildSelectMenu(QMainWindow* window) {
  QMenu* edit = Menu(window, "editMenu", Words::tr("&Edit"));
  if (!edit->isEmpty()) edit->addSeparator();
  SelectMenu m{};
  m.selectTool = MenuItem(edit, "selectToolAction", Words::tr("Se&lect Tool"), {QKeySequence(Qt::Key_S)});
  m.selectAll = MenuItem(edit, "selectAllAction", Words::tr("Select &All"), {QKeySequence(Qt::CTRL | Qt::Key_A)});
  // Plain keys such as S, H and Escape act window-wide like the palette keys; Ctrl+H, not H,
  // replaces a tile.
  m.selectNone = MenuItem(edit, "selectNoneAction", Words::tr("Select &None"), {QKeySequence(Qt::Key_Escape)});
  m.cut = MenuItem(edit, "cutAction", Words::tr("Cu&t"), {QKeySequence(Qt::CTRL | Qt::Key_X)});
  m.copy = MenuItem(edit, "copyAction", Words::tr("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)});
  m.paste = MenuItem(edit, "pasteAction", Words::tr("&Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V)});
  m.deleteAction = MenuItem(edit, "deleteAction", Words::tr("&Delete"), {QKeySequence(Qt::Key_Delete)});
  m.flip = MenuItem(edit, "flipAction", Words::tr("Flip &Horizontal"), {QKeySequence(Qt::Key_H)});
  m.replaceTile = MenuItem(edit, "replaceTileAction", Words::tr("Replace T&ile\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
  m.applyGrass = MenuItem(edit, "applyAutoGrassAction", Words::tr("Apply Auto &Grass"));
  m.addToPieces = MenuItem(edit, "addToPiecesAction", Words::tr("Add Selecti&on to Pieces\u2026"));
  return m;
}

}  // namespace editor
