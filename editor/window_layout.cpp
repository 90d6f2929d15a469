/*
 * Builds the main window's controls, palettes and menus. ControlArea records each control's
 * geometry at the first size and, on every resize, shifts or stretches it by how far the area has
 * grown, as its Anchor says. BuildControls places every control through it and returns pointers in
 * a Controls struct. BuildEditMenu and BuildToolMenus reach the same Edit menu through Menu, which
 * finds it by object name, and the tool menus add window-wide scroll-key actions with no menu
 * item.
 */
#include "editor/window_layout.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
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
#include <vector>

#include "editor/document/status_text.h"
#include "editor/view.h"

namespace editor {

PictureButton::PictureButton(const QImage& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
  // A click on a palette button leaves keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  setCheckable(true);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
  if (!isChecked()) return;
  p.setPen(QPen(QColor(220, 0, 0), 2));
  // The 2-pixel pen is centred on the path, so insetting the rectangle by 1 keeps the whole red
  // mark inside the button.
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

namespace {

// id picks the picture from the palette's image array, becomes the button's id in its QButtonGroup
// and ends its object name; topLeft is its place at the first window size.
struct PalettePlace {
  int id;
  QPoint topLeft;
};

constexpr PalettePlace kTilePlaces[] = {
    {0, {880, 24}}, {1, {904, 24}}, {2, {880, 48}}, {3, {904, 48}}, {4, {880, 72}}, {5, {904, 72}},
};
constexpr PalettePlace kSpritePlaces[] = {
    {1, {876, 160}}, {3, {900, 160}}, {5, {876, 184}}, {4, {900, 184}}, {0, {876, 212}},
};

QString TileTip(int value) {
  // Tile values count from 0 but their shortcut keys from 1: tile 0 shows "(key 1)", matching
  // Qt::Key_1 + v in BuildToolMenus.
  return QStringLiteral("%1 (key %2)").arg(QString::fromStdString(TileName(value))).arg(value + 1);
}
QString SpriteTip(int type) { return QString::fromStdString(SpriteName(type)); }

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
  // A box shorter than two lines of text holds a one-line caption, which shrinks to fit rather
  // than wraps.
  const bool oneLine = geometry.height() < 2 * QFontMetrics(font).height();
  if (!oneLine) label->setWordWrap(true);
  // Shrinks one pixel at a time until the text fits the width or the size reaches
  // kSmallestCaptionPixels; text still too wide at that size stays at it.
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
// from the first size, kClientWidth x kClientHeight.
class ControlArea : public QWidget {
 public:
  explicit ControlArea(QWidget* parent) : QWidget(parent) { setMinimumSize(kClientWidth, kClientHeight); }

  template <typename Control>
  Control* Place(Control* control, const char* name, QRect geometry, Anchor anchor = kFixed) {
    // A null name leaves the object name unset; Palette and Caption pass null and name their
    // controls themselves or not at all.
    if (name) control->setObjectName(QString::fromLatin1(name));
    placed_.push_back({control, geometry, anchor});
    // Arranging at once puts a control that is placed after the area has already grown in its
    // grown position, not its first one.
    Arrange(placed_.back());
    return control;
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // Each resize works from every control's first geometry, not its current one, so repeated
    // resizes never add up offsets.
    for (const Placed& p : placed_) Arrange(p);
  }

 private:
  struct Placed {
    QWidget* control;
    QRect first;
    Anchor anchor;
  };

  void Arrange(const Placed& p) const {
    // Growth is measured from the first size and is never negative. With the area 100 pixels
    // wider, a kRight control first at x 876 moves to 976, and the view, which grows wider, goes
    // from 852 to 952 pixels.
    const int grownX = std::max(0, width() - kClientWidth);
    const int grownY = std::max(0, height() - kClientHeight);
    p.control->setGeometry(p.first.x() + (p.anchor.right ? grownX : 0), p.first.y() + (p.anchor.bottom ? grownY : 0),
                           p.first.width() + (p.anchor.wider ? grownX : 0),
                           p.first.height() + (p.anchor.taller ? grownY : 0));
  }

  std::vector<Placed> placed_;
};

QPushButton* Button(ControlArea* area, const char* name, const QString& caption, QRect geometry, Anchor anchor) {
  return area->Place(new QPushButton(caption, area), name, geometry, anchor);
}

QScrollBar* ScrollBar(ControlArea* area, const char* name, Qt::Orientation orientation, QRect geometry,
                      Anchor anchor) {
  auto* bar = area->Place(new QScrollBar(orientation, area), name, geometry, anchor);
  // A page step of 1 makes PageUp and PageDown move the bar as far as an arrow key does.
  bar->setRange(0, 1000);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

// The picture's own size becomes the button's size.
template <std::size_t N, std::size_t M>
QButtonGroup* Palette(ControlArea* area, const char* name, const PalettePlace (&places)[N],
                      const std::array<QImage, M>& pictures, QString (*toolTip)(int)) {
  auto* group = new QButtonGroup(area);
  group->setObjectName(QString::fromLatin1(name));
  group->setExclusive(false);  // the window marks the chosen tool, in this palette or the other
  for (const PalettePlace& place : places) {
    auto* button = area->Place(new PictureButton(pictures[place.id], area), nullptr,
                               QRect(place.topLeft, pictures[place.id].size()), kRight);
    button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(place.id));
    button->setToolTip(toolTip(place.id));
    // The group reports this id for clicks, so the id matches the picture index, not the button's
    // position in places.
    group->addButton(button, place.id);
  }
  return group;
}

QLabel* Caption(ControlArea* area, const char* text, QRect geometry, Anchor anchor) {
  // CaptionLabel has already set the geometry; placing the label again records it so the label
  // follows its anchor.
  return area->Place(CaptionLabel(area, QString::fromLatin1(text), geometry), nullptr, geometry, anchor);
}

}  // namespace

Controls BuildControls(QMainWindow* window, const pictures::EditorPictures& palette) {
  auto* area = new ControlArea(window);
  window->setCentralWidget(area);
  window->resize(kClientWidth, kClientHeight);
  // Set before any child exists, the area's font is the one each label starts from in
  // CaptionLabel.
  UseCaptionFont(area);

  Controls c{};
  // The view grows both ways and takes all the extra room; the scroll bars beside it follow its
  // bottom and right edges and stretch along them.
  c.view = area->Place(new LevelView(area), "TextScrollBox", {0, 0, 852, 604}, {false, false, true, true});
  c.hScroll1 = ScrollBar(area, "HScroll1", Qt::Horizontal, {4, 604, 849, 17}, {false, true, true, false});
  c.vScroll1 = ScrollBar(area, "VScroll1", Qt::Vertical, {852, 0, 17, 605}, {true, false, false, true});
  Caption(area, "Tiles", {876, 4, 49, 17}, kRight);
  c.tiles = Palette(area, "tiles", kTilePlaces, palette.tiles, TileTip);
  c.cmdSelnothing = Button(area, "cmdSelnothing", "X", {880, 96, 21, 21}, kRight);
  c.cmdSelnothing->setToolTip(QStringLiteral("Erase tiles (X)"));
  Caption(area, "Sprites", {876, 136, 53, 17}, kRight);
  c.spritePics = Palette(area, "spritePics", kSpritePlaces, palette.spritePics, SpriteTip);
  c.command1 = Button(area, "Command1", "X", {900, 212, 21, 21}, kRight);
  c.command1->setToolTip(QStringLiteral("Erase sprites (X)"));
  // Checkable erasers can be marked as the chosen tool, like the palette buttons.
  for (QPushButton* eraser : {c.cmdSelnothing, c.command1}) eraser->setCheckable(true);
  Caption(area, "Camera position:", {880, 252, 53, 33}, kRight);
  c.lblCamera = area->Place(new QLabel(area), "lblCamera", {880, 288, 49, 21}, kRight);
  c.lblCamera->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.cmdResize = Button(area, "cmdResize", "New Level", {84, 624, 145, 25}, kBottom);
  c.cmdExport = Button(area, "cmdExport", "Export String", {256, 624, 173, 25}, kBottom);
  c.cmdImport = Button(area, "cmdImport", "Import String", {436, 624, 173, 25}, kBottom);
  Caption(area, "width", {4, 628, 33, 13}, kBottom);
  c.txtWidth = area->Place(new QLineEdit(area), "txtWidth", {36, 624, 45, 21}, kBottom);
  Caption(area, "height", {4, 652, 29, 17}, kBottom);
  c.txtHeight = area->Place(new QLineEdit(area), "txtHeight", {36, 648, 45, 21}, kBottom);
  c.txtMap = area->Place(new QPlainTextEdit(area), "txtMap", {96, 656, 845, 61}, {false, true, true, false});
  c.txtMap->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.txtMap->setUndoRedoEnabled(false);  // its own undo would keep copies of megabytes of text
  c.txtMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.cmdCopyToClipboard = Button(area, "cmdCopyToClipboard", "Copy ->", {32, 688, 57, 25}, kBottom);
  return c;
}

namespace {

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& keys = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  return action;
}

// The window's menu of this name, made when it is not there yet.
QMenu* Menu(QMainWindow* window, const char* name, const char* title) {
  // Finding the menu by object name lets BuildEditMenu and BuildToolMenus add to one Edit menu, in
  // either order.
  if (auto* made = window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name))) return made;
  QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

// The items' order here is the menu's order: Save As comes before Save, and Recent Files is left
// empty here.
FileMenu BuildFileMenu(QMainWindow* window) {
  QMenu* mFile = Menu(window, "mFile", "&File");
  FileMenu m{};
  m.fmNew = MenuItem(mFile, "fmNew", "&New", {QKeySequence(Qt::CTRL | Qt::Key_N)});
  m.fmSaveAs = MenuItem(mFile, "fmSaveAs", "Save &As", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  m.fmSave = MenuItem(mFile, "fmSave", "&Save", {QKeySequence(Qt::CTRL | Qt::Key_S)});
  m.fmOpen = MenuItem(mFile, "fmOpen", "&Open", {QKeySequence(Qt::CTRL | Qt::Key_O)});
  m.recent = mFile->addMenu(QStringLiteral("&Recent Files"));
  m.recent->setObjectName(QStringLiteral("mRecent"));
  mFile->addSeparator();
  m.fmQuit = MenuItem(mFile, "fmQuit", "&Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  return m;
}

EditMenu BuildEditMenu(QMainWindow* window) {
  QMenu* mEdit = Menu(window, "mEdit", "&Edit");
  return EditMenu{MenuItem(mEdit, "emUndo", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                  MenuItem(mEdit, "emRedo", "&Redo",
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})};
}

ToolMenus BuildToolMenus(QMainWindow* window) {
  ToolMenus m{};
  QMenu* edit = Menu(window, "mEdit", "&Edit");
  // When BuildEditMenu ran first, a separator parts Undo and Redo from these items; on an empty
  // menu none is added.
  if (!edit->isEmpty()) edit->addSeparator();
  m.levelSize = MenuItem(edit, "emLevelSize", "Level &Size...");
  m.floodFill = MenuItem(edit, "emFloodFill", "&Flood Fill", {QKeySequence(Qt::Key_F)});
  m.floodFill->setCheckable(true);
  QMenu* tiles = edit->addMenu(QStringLiteral("&Tiles"));
  for (int v = 0; v < int(m.tileKeys.size()); ++v) {
    // Tile v gets key 1 + v, the number TileTip shows; the next line replaces the empty name with
    // one built from the index, such as "emTile0".
    QAction* key = MenuItem(tiles, "", QString::fromStdString(TileName(v)), {QKeySequence(Qt::Key_1 + v)});
    key->setObjectName(QStringLiteral("emTile%1").arg(v));
    m.tileKeys[std::size_t(v)] = key;
  }
  m.eraser = MenuItem(tiles, "emEraser", QStringLiteral("Eraser"), {QKeySequence(Qt::Key_X)});
  QMenu* view = Menu(window, "mView", "&View");
  m.zoomIn = MenuItem(view, "vmZoomIn", "Zoom &In",
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  m.zoomOut = MenuItem(view, "vmZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  m.grid = MenuItem(view, "vmGrid", "&Grid", {QKeySequence(Qt::Key_G)});
  m.grid->setCheckable(true);
  // Window-wide but quiet in the text boxes, which keep their own arrows.
  const std::pair<Qt::Key, ScrollKey> scrolls[] = {
      {Qt::Key_Left, {nullptr, false, QAbstractSlider::SliderSingleStepSub}},
      {Qt::Key_Right, {nullptr, false, QAbstractSlider::SliderSingleStepAdd}},
      {Qt::Key_Up, {nullptr, true, QAbstractSlider::SliderSingleStepSub}},
      {Qt::Key_Down, {nullptr, true, QAbstractSlider::SliderSingleStepAdd}},
      {Qt::Key_PageUp, {nullptr, true, QAbstractSlider::SliderPageStepSub}},
      {Qt::Key_PageDown, {nullptr, true, QAbstractSlider::SliderPageStepAdd}},
      {Qt::Key_Home, {nullptr, false, QAbstractSlider::SliderToMinimum}},
      {Qt::Key_End, {nullptr, false, QAbstractSlider::SliderToMaximum}},
  };
  for (std::size_t i = 0; i < m.scrollKeys.size(); ++i) {
    // Actions added to the window rather than to a menu have no menu entry but still fire their
    // shortcuts while the window is active.
    auto* action = new QAction(window);
    action->setShortcut(QKeySequence(scrolls[i].first));
    window->addAction(action);
    // The table's entry is copied first and then given the new action, since the table holds null
    // in that place.
    m.scrollKeys[i] = scrolls[i].second;
    m.scrollKeys[i].action = action;
  }
  QMenu* levelMenu = Menu(window, "mLevel", "&Level");
  m.play = MenuItem(levelMenu, "lmPlay", "&Play", {QKeySequence(Qt::Key_F5)});
  return m;
}

}  // namespace editor
