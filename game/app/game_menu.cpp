#include "game/app/game_menu.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>

#include "dialogs/file_dialog.h"
#include "game/core/game.h"

namespace game {

GameMenu BuildGameMenu(QMainWindow* window) {
  GameMenu menu;
  menu.MenGame = window->menuBar()->addMenu(QStringLiteral("&Game"));
  menu.MenGame->setObjectName(QStringLiteral("MenGame"));
  menu.GMLives = menu.MenGame->addAction(QStringLiteral("&Infinite Lives"));
  menu.GMLives->setObjectName(QStringLiteral("GMLives"));
  menu.GMLoad = menu.MenGame->addAction(QStringLiteral("L&oad Level..."));
  menu.GMLoad->setObjectName(QStringLiteral("GMLoad"));
  menu.GMLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu.MenGame->addSeparator();
  menu.newGame = menu.MenGame->addAction(QStringLiteral("&New Game"));
  menu.newGame->setShortcut(QKeySequence(Qt::Key_F2));
  menu.restartLevel = menu.MenGame->addAction(QStringLiteral("&Restart Level"));
  menu.restartLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  menu.MenGame->addSeparator();
  menu.pause = menu.MenGame->addAction(QStringLiteral("&Pause"));
  menu.pause->setShortcut(QKeySequence(Qt::Key_P));
  menu.pause->setCheckable(true);
  menu.pauseWhenInactive = menu.MenGame->addAction(QStringLiteral("Pause &When Inactive"));
  menu.pauseWhenInactive->setCheckable(true);
  return menu;
}

void GMLivesClick(State& g, QAction* GMLives) {
  InfiniteLivesCommand(g);
  GMLives->setCheckable(true);
  GMLives->setChecked(true);
  GMLives->setEnabled(false);
}

void GMLoadClick(State& g, QWidget* owner) {
  const QString path = dialogs::ShowFileDialog(QStringLiteral("Level Files|*.lxt"),
                                               QStringLiteral("Select File to Load"), owner, QString(), false,
                                               QString());
  const level::Result<> loaded = LoadLevelCommand(g, QFile::encodeName(path).toStdString());
  if (!loaded.ok())
    QMessageBox::warning(owner, QStringLiteral("Load Level"), QString::fromStdString(loaded.reason()));
}

void LoadCommandLineLevel(State& g, const std::string& path) {
  if (path.empty()) return;
  const level::Result<> loaded = LoadLevelFile(g, path);
  if (!loaded.ok()) std::fprintf(stderr, "brindlemark: %s\n", loaded.reason().c_str());
}

}  // namespace game
