/*
 * Builds the Game menu on a main window's menu bar and asks the small modal questions its items
 * need. BuildGameMenu adds its items in a fixed order and returns plain pointers to the actions;
 * the caller connects them and may append items of its own before AddQuitItem closes the menu.
 * Each Ask function returns the player's answer, or nothing when the dialog is cancelled. Paths
 * from the file dialogs are converted to the file system's byte encoding before they are returned
 * as std::string.
 */
#include "game/app/game_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "dialogs/file_dialog.h"

namespace game {

namespace {

// Gives tr() the translation context GameMenu, so these free functions can look up their words
// without belonging to a QObject.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(GameMenu)
};

}  // namespace

// The returned struct holds non-owning pointers: the menu bar owns the menu, and the menu owns its
// actions. Object names let other code find some of the actions with findChild. quit stays null
// until AddQuitItem runs.
GameMenu BuildGameMenu(QMainWindow* window) {
  GameMenu menu;
  menu.menu = window->menuBar()->addMenu(Words::tr("&Game"));
  menu.menu->setObjectName(QStringLiteral("gameMenu"));
  menu.infiniteLivesAction = menu.menu->addAction(Words::tr("Infinite Lives..."));
  menu.infiniteLivesAction->setObjectName(QStringLiteral("infiniteLivesAction"));
  menu.infiniteLivesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  menu.loadLevelAction = menu.menu->addAction(Words::tr("L&oad Level..."));
  menu.loadLevelAction->setObjectName(QStringLiteral("loadLevelAction"));
  menu.loadLevelAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu.openPlayLink = menu.menu->addAction(Words::tr("Open Play Lin&k..."));
  menu.openPlayLink->setObjectName(QStringLiteral("openPlayLinkAction"));
  menu.openPlayLink->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  menu.playFolder = menu.menu->addAction(Words::tr("Play Level &Folder..."));
  menu.menu->addSeparator();
  menu.newGame = menu.menu->addAction(Words::tr("&New Game"));
  menu.newGame->setShortcut(QKeySequence(Qt::Key_F2));
  menu.restartLevel = menu.menu->addAction(Words::tr("Restart Level"));
  menu.restartLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  menu.continueGame = menu.menu->addAction(Words::tr("&Continue"));
  menu.continueGame->setShortcut(QKeySequence(Qt::Key_C));
  menu.levels = menu.menu->addAction(Words::tr("&Levels..."));
  menu.menu->addSeparator();
  menu.pause = menu.menu->addAction(Words::tr("&Pause"));
  menu.pause->setShortcut(QKeySequence(Qt::Key_P));
  // Checkable, so triggered carries the new checked state, which the window passes on as the
  // player's pause.
  menu.pause->setCheckable(true);
  menu.pauseWhenInactive = menu.menu->addAction(Words::tr("Pause &When Inactive"));
  menu.pauseWhenInactive->setCheckable(true);
  menu.controls = menu.menu->addAction(Words::tr("Con&trols..."));
  menu.assists = menu.menu->addAction(Words::tr("Assists..."));
  menu.assists->setObjectName(QStringLiteral("assistsAction"));
  menu.assists->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  return menu;
}

// Call this after every other item is added, so that Quit is last; menu.menu must already exist.
void AddQuitItem(GameMenu& menu) {
  menu.menu->addSeparator();
  menu.quit = menu.menu->addAction(Words::tr("&Quit"));
  menu.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Once the action is disabled, triggered can no longer fire from it, so the question is never
// asked again.
void MarkInfiniteLives(QAction* infiniteLivesAction) {
  infiniteLivesAction->setCheckable(true);
  infiniteLivesAction->setChecked(true);
  infiniteLivesAction->setEnabled(false);
}

// Cancel is the default button, so Enter or closing the box leaves infinite lives off; only Yes
// returns true.
bool AskInfiniteLives(QWidget* owner) {
  return QMessageBox::question(owner, Words::tr("Infinite Lives"),
                               Words::tr("Turn on infinite lives? They stay on until the game ends, and levels "
                                         "finished with them keep no best time or best run."),
                               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
}

namespace {

// encodeName turns the path into the local file system's encoding, so names with non-ASCII
// characters reach file calls intact. No path in gives none out.
std::optional<std::string> Encoded(const std::optional<QString>& path) {
  if (!path) return std::nullopt;
  return QFile::encodeName(*path).toStdString();
}

}  // namespace

std::optional<std::string> AskLevelFolder(QWidget* owner) {
  return Encoded(dialogs::ChosenPath(QFileDialog::getExistingDirectory(owner, Words::tr("Play Level Folder"))));
}

// The answer is trimmed, so an answer of only spaces counts as cancelled. The link is returned as
// UTF-8 text rather than through encodeName, because it is not a path.
std::optional<std::string> AskPlayLink(QWidget* owner) {
  bool given = false;
  const QString link = QInputDialog::getText(owner, Words::tr("Open Play Link"),
                                             Words::tr("A play link, or its part after #:"), QLineEdit::Normal, {},
                                             &given)
                           .trimmed();
  if (!given || link.isEmpty()) return std::nullopt;
  return link.toStdString();
}

// The filter joins a description and a pattern with '|'. Like the folder chooser, a chosen file
// goes through Encoded.
std::optional<std::string> AskLevelFile(QWidget* owner) {
  return Encoded(dialogs::ShowFileDialog(Words::tr("Level Files") + QStringLiteral("|*.lxt"),
                                         Words::tr("Select File to Load"), owner, QString(), false, QString()));
}

}  // namespace game
