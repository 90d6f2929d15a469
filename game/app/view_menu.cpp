/*
 * Builds the View menu in the window's menu bar and returns its actions for the caller to connect
 * and check. Nothing here reacts to them. The zoom items and the text size items each sit in their
 * own exclusive QActionGroup, so checking one unchecks the others in that group.
 */
#include "game/app/view_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(ViewMenu)
};

// The caption with an access key: its first letter or digit that no earlier
// item of the menu took ("&100 %", "1&50 %", "&200 %").
QString WithAccessKey(const QString& text, QString& taken) {
  // Characters are lower-cased so that letters match either case. If every letter and digit is
  // already taken, the caption gets no access key.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar key = text[i].toLower();
    if (!key.isLetterOrNumber() || taken.contains(key)) continue;
    taken += key;
    return QString(text).insert(i, QLatin1Char('&'));
  }
  return text;
}

}  // namespace

ViewMenu BuildViewMenu(QMainWindow* window, int mostZoom) {
  ViewMenu menu;
  menu.menu = window->menuBar()->addMenu(Words::tr("&View"));
  menu.zoomIn = menu.menu->addAction(Words::tr("Zoom &In"));
  // Ctrl+= as well as Ctrl++, so zooming in works where + needs Shift.
  menu.zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  menu.zoomOut = menu.menu->addAction(Words::tr("Zoom &Out"));
  menu.zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  menu.menu->addSeparator();
  auto* sizes = new QActionGroup(menu.menu);
  // One item for each zoom from 1 to mostZoom; a mostZoom below 1 leaves zooms empty.
  for (int zoom = 1; zoom <= mostZoom; ++zoom) {
    QAction* item = menu.menu->addAction(QStringLiteral("&%1x").arg(zoom));
    item->setCheckable(true);
    sizes->addAction(item);
    menu.zooms.push_back(item);
  }
  menu.menu->addSeparator();
  menu.showTimer = menu.menu->addAction(Words::tr("Show &Timer"));
  menu.showTimer->setCheckable(true);
  menu.showTimer->setShortcut(QKeySequence(Qt::Key_T));
  menu.smoothMotion = menu.menu->addAction(Words::tr("&Smooth Motion"));
  menu.smoothMotion->setCheckable(true);
  QMenu* textSize = menu.menu->addMenu(Words::tr("Te&xt Size"));
  auto* textSizes = new QActionGroup(textSize);
  // `taken` covers only this submenu, so its keys may repeat those of the View menu's own items.
  QString taken;
  for (std::size_t i = 0; i < kTextSizes.size(); ++i) {
    menu.textSizes[i] = textSize->addAction(WithAccessKey(Words::tr("%1 %").arg(kTextSizes[i]), taken));
    menu.textSizes[i]->setCheckable(true);
    textSizes->addAction(menu.textSizes[i]);
  }
  menu.fullScreen = menu.menu->addAction(Words::tr("&Full Screen"));
  menu.fullScreen->setCheckable(true);
  // Alt with both Return and Enter, so the main Return key and the keypad's Enter both toggle full
  // screen.
  menu.fullScreen->setShortcuts(
      {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
  return menu;
}

}  // namespace game
