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

#include "editor/document/status_text.h"
#include "editor/view.h"

namespace editor {

PictureButton::PictureButton(const QImage& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
  setCheckable(true);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
  if (!isChecked()) return;
  p.setPen(QPen(QColor(220, 0, 0), 2));
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  return Place(new QPushButton(caption, parent), name, geometry);
}

QScrollBar* ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, QRect geometry) {
  auto* bar = Place(new QScrollBar(orientation, parent), name, geometry);
  bar->setRange(0, 1000);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setTracking(false);  // react to a released thumb, not to the drag
  return bar;
}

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
  return QStringLiteral("%1 (key %2)").arg(QString::fromStdString(TileName(value))).arg(value + 1);
}
QString SpriteTip(int type) { return QString::fromStdString(SpriteName(type)); }

template <std::size_t N, std::size_t M>
QButtonGroup* Palette(QWidget* parent, const char* name, const PalettePlace (&places)[N],
                      const std::array<QImage, M>& pictures, QString (*toolTip)(int)) {
  auto* group = new QButtonGroup(parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setExclusive(false);  // the window marks the chosen tool, in this palette or the other
  for (const PalettePlace& place : places) {
    auto* button = new PictureButton(pictures[place.id], parent);
    button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(place.id));
    button->setGeometry(QRect(place.topLeft, QSize(20, 20)));
    button->setToolTip(toolTip(place.id));
    group->addButton(button, place.id);
  }
  return group;
}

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
  const bool oneLine = geometry.height() < 2 * QFontMetrics(font).height();
  if (!oneLine) label->setWordWrap(true);
  while (oneLine && font.pixelSize() > kSmallestCaptionPixels &&
         QFontMetrics(font).horizontalAdvance(text) > geometry.width())
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
  return label;
}

Controls BuildControls(QMainWindow* window, const pictures::EditorPictures& palette) {
  auto* area = new QWidget(window);
  area->setFixedSize(kClientWidth, kClientHeight);
  window->setCentralWidget(area);
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  UseCaptionFont(area);

  Controls c{};
  c.view = Place(new LevelView(area), "TextScrollBox", {0, 0, 852, 604});
  c.hScroll1 = ScrollBar(area, "HScroll1", Qt::Horizontal, {4, 604, 849, 17});
  c.vScroll1 = ScrollBar(area, "VScroll1", Qt::Vertical, {852, 0, 17, 605});
  CaptionLabel(area, "Tiles", {876, 4, 49, 17});
  c.tiles = Palette(area, "tiles", kTilePlaces, palette.tiles, TileTip);
  c.cmdSelnothing = Button(area, "cmdSelnothing", "X", {880, 96, 21, 21});
  c.cmdSelnothing->setToolTip(QStringLiteral("Erase tiles"));
  CaptionLabel(area, "Sprites", {876, 136, 53, 17});
  c.spritePics = Palette(area, "spritePics", kSpritePlaces, palette.spritePics, SpriteTip);
  c.command1 = Button(area, "Command1", "X", {900, 212, 21, 21});
  c.command1->setToolTip(QStringLiteral("Erase sprites"));
  for (QPushButton* eraser : {c.cmdSelnothing, c.command1}) eraser->setCheckable(true);
  CaptionLabel(area, "Camera position:", {880, 252, 53, 33});
  c.lblCamera = Place(new QLabel(area), "lblCamera", {880, 288, 49, 21});
  c.lblCamera->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.cmdResize = Button(area, "cmdResize", "New Level", {84, 624, 145, 25});
  c.cmdExport = Button(area, "cmdExport", "Export String", {256, 624, 173, 25});
  c.cmdImport = Button(area, "cmdImport", "Import String", {436, 624, 173, 25});
  CaptionLabel(area, "width", {4, 628, 33, 13});
  c.txtWidth = Place(new QLineEdit(area), "txtWidth", {36, 624, 45, 21});
  CaptionLabel(area, "height", {4, 652, 29, 17});
  c.txtHeight = Place(new QLineEdit(area), "txtHeight", {36, 648, 45, 21});
  c.txtMap = Place(new QPlainTextEdit(area), "txtMap", {96, 656, 845, 61});
  c.txtMap->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.txtMap->setUndoRedoEnabled(false);  // its own undo would keep copies of megabytes of text
  c.txtMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.cmdCopyToClipboard = Button(area, "cmdCopyToClipboard", "Copy ->", {32, 688, 57, 25});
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
  if (auto* made = window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name))) return made;
  QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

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
  if (!edit->isEmpty()) edit->addSeparator();
  m.levelSize = MenuItem(edit, "emLevelSize", "Level &Size...");
  m.floodFill = MenuItem(edit, "emFloodFill", "&Flood Fill", {QKeySequence(Qt::Key_F)});
  m.floodFill->setCheckable(true);
  QMenu* tiles = edit->addMenu(QStringLiteral("&Tiles"));
  for (int v = 0; v < int(m.tileKeys.size()); ++v) {
    QAction* key = MenuItem(tiles, "", QString::fromStdString(TileName(v)), {QKeySequence(Qt::Key_1 + v)});
    key->setObjectName(QStringLiteral("emTile%1").arg(v));
    m.tileKeys[std::size_t(v)] = key;
  }
  QMenu* view = Menu(window, "mView", "&View");
  m.zoomIn = MenuItem(view, "vmZoomIn", "Zoom &In",
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  m.zoomOut = MenuItem(view, "vmZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  m.grid = MenuItem(view, "vmGrid", "&Grid", {QKeySequence(Qt::Key_G)});
  m.grid->setCheckable(true);
  QMenu* levelMenu = Menu(window, "mLevel", "&Level");
  m.play = MenuItem(levelMenu, "lmPlay", "&Play", {QKeySequence(Qt::Key_F5)});
  return m;
}

}  // namespace editor
