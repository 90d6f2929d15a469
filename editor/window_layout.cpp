#include "editor/window_layout.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "editor/view.h"

namespace editor {

PictureButton::PictureButton(const QImage& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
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
  const char* toolTip;
};

constexpr PalettePlace kTilePlaces[] = {
    {0, {880, 24}, nullptr}, {1, {904, 24}, nullptr}, {2, {880, 48}, nullptr},
    {3, {904, 48}, nullptr}, {4, {880, 72}, nullptr}, {5, {904, 72}, nullptr},
};
constexpr PalettePlace kSpritePlaces[] = {
    {1, {876, 160}, "Hydrant"}, {3, {900, 160}, "Smart gremlin"}, {5, {876, 184}, nullptr},
    {4, {900, 184}, "Dumb gremlin"}, {0, {876, 212}, nullptr},
};

template <std::size_t N, std::size_t M>
QButtonGroup* Palette(QWidget* parent, const char* name, const PalettePlace (&places)[N],
                      const std::array<QImage, M>& pictures) {
  auto* group = new QButtonGroup(parent);
  group->setObjectName(QString::fromLatin1(name));
  for (const PalettePlace& place : places) {
    auto* button = new PictureButton(pictures[place.id], parent);
    button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(place.id));
    button->setGeometry(QRect(place.topLeft, QSize(20, 20)));
    if (place.toolTip) button->setToolTip(QString::fromLatin1(place.toolTip));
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
  c.tiles = Palette(area, "tiles", kTilePlaces, palette.tiles);
  c.cmdSelnothing = Button(area, "cmdSelnothing", "X", {880, 96, 21, 21});
  CaptionLabel(area, "Sprites", {876, 136, 53, 17});
  c.spritePics = Palette(area, "spritePics", kSpritePlaces, palette.spritePics);
  c.command1 = Button(area, "Command1", "X", {900, 212, 21, 21});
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

QAction* MenuItem(QMenu* menu, const char* name, const char* caption, const QList<QKeySequence>& shortcuts) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  return action;
}

QMenu* Menu(QMainWindow* window, const char* name, const char* caption) {
  QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

FileMenu BuildFileMenu(QMainWindow* window) {
  QMenu* mFile = Menu(window, "mFile", "&File");
  FileMenu menu{MenuItem(mFile, "fmNew", "&New", {QKeySequence(Qt::CTRL | Qt::Key_N)}),
                MenuItem(mFile, "fmSaveAs", "Save &As", {}),
                MenuItem(mFile, "fmSave", "&Save", {QKeySequence(Qt::CTRL | Qt::Key_S)}),
                MenuItem(mFile, "fmOpen", "&Open", {QKeySequence(Qt::CTRL | Qt::Key_O)}), nullptr};
  mFile->addSeparator();
  menu.fmQuit = MenuItem(mFile, "fmQuit", "&Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  return menu;
}

EditMenu BuildEditMenu(QMainWindow* window) {
  QMenu* mEdit = Menu(window, "mEdit", "&Edit");
  return EditMenu{MenuItem(mEdit, "emUndo", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                  MenuItem(mEdit, "emRedo", "&Redo",
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})};
}

}  // namespace editor
