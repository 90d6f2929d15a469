#include "game/app/game_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "dialogs/file_dialog.h"

namespace game {

GameMenu BuildGameMenu(QMainWindow* window) {
  GameMenu menu;
  menu.menu = window->menuBar()->addMenu(QCoreApplication::translate("GameMenu", "&Game"));
  menu.menu->setObjectName(QStringLiteral("gameMenu"));
  menu.infiniteLivesAction = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Infinite Lives..."));
  menu.infiniteLivesAction->setObjectName(QStringLiteral("infiniteLivesAction"));
  menu.loadLevelAction = menu.menu->addAction(QCoreApplication::translate("GameMenu", "L&oad Level..."));
  menu.loadLevelAction->setObjectName(QStringLiteral("loadLevelAction"));
  menu.loadLevelAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu.playFolder = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Play Level &Folder..."));
  menu.menu->addSeparator();
  menu.newGame = menu.menu->addAction(QCoreApplication::translate("GameMenu", "&New Game"));
  menu.newGame->setShortcut(QKeySequence(Qt::Key_F2));
  menu.restartLevel = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Restart Level"));
  menu.restartLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  menu.continueGame = menu.menu->addAction(QCoreApplication::translate("GameMenu", "&Continue"));
  menu.continueGame->setShortcut(QKeySequence(Qt::Key_C));
  menu.levels = menu.menu->addAction(QCoreApplication::translate("GameMenu", "&Levels..."));
  menu.menu->addSeparator();
  menu.pause = menu.menu->addAction(QCoreApplication::translate("GameMenu", "&Pause"));
  menu.pause->setShortcut(QKeySequence(Qt::Key_P));
  menu.pause->setCheckable(true);
  menu.pauseWhenInactive = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Pause &When Inactive"));
  menu.pauseWhenInactive->setCheckable(true);
  menu.controls = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Con&trols..."));
  menu.assists = menu.menu->addAction(QCoreApplication::translate("GameMenu", "Assists..."));
  menu.assists->setObjectName(QStringLiteral("assistsAction"));
  return menu;
}

void AddQuitItem(GameMenu& menu) {
  menu.menu->addSeparator();
  menu.quit = menu.menu->addAction(QCoreApplication::translate("GameMenu", "&Quit"));
  menu.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MarkInfiniteLives(QAction* infiniteLivesAction) {
  infiniteLivesAction->setCheckable(true);
  infiniteLivesAction->setChecked(true);
  infiniteLivesAction->setEnabled(false);
}

bool AskInfiniteLives(QWidget* owner) {
  return QMessageBox::question(
             owner, QCoreApplication::translate("GameMenu", "Infinite Lives"),
             QCoreApplication::translate("GameMenu",
                                         "Turn on infinite lives? They stay on until the game ends, and levels "
                                         "finished with them keep no best time or best run."),
             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
}

std::optional<QString> ChosenPath(const QString& answer) {
  if (answer.size() <= 1) return std::nullopt;
  return answer;
}

namespace {

std::optional<std::string> Encoded(const std::optional<QString>& path) {
  if (!path) return std::nullopt;
  return QFile::encodeName(*path).toStdString();
}

}  // namespace

std::optional<std::string> AskLevelFolder(QWidget* owner) {
  return Encoded(ChosenPath(
      QFileDialog::getExistingDirectory(owner, QCoreApplication::translate("GameMenu", "Play Level Folder"))));
}

std::optional<std::string> AskLevelFile(QWidget* owner) {
  return Encoded(ChosenPath(dialogs::ShowFileDialog(
      QCoreApplication::translate("GameMenu", "Level Files") + QStringLiteral("|*.lxt"),
      QCoreApplication::translate("GameMenu", "Select File to Load"), owner, QString(), false, QString())));
}

}  // namespace game
