// The game menu: its items, and the questions its items ask.
#pragma once

#include <QString>
#include <optional>
#include <string>


class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace game {

struct GameMenu {
  QMenu* menu = nullptr;
  QAction* infiniteLivesAction = nullptr;
  QAction* loadLevelAction = nullptr;
  QAction* openPlayLink = nullptr;
  QAction* newGame = nullptr;
  QAction* restartLevel = nullptr;
  QAction* continueGame = nullptr;
  QAction* levels = nullptr;
  QAction* playFolder = nullptr;
  QAction* pause = nullptr;              // checkable: the player's pause
  QAction* pauseWhenInactive = nullptr;  // checkable
  QAction* controls = nullptr;
  QAction* assists = nullptr;
  QAction* quit = nullptr;
};

// "&Game" with "Infinite Lives..." (Ctrl+I), "L&oad Level..." (Ctrl+O), "Open
// Play Lin&k..." (Ctrl+L), "Play Level &Folder...", "&New Game" (F2), "Restart
// Level" (Ctrl+R), "&Continue" (C), "&Levels...", "&Pause" (P), "Pause &When
// Inactive", "Con&trols..." and "Assists..." (Ctrl+A).
// Restart Level costs a life and Infinite Lives cannot be undone: neither
// has a letter a player typing in the open menu could hit (I and R do
// nothing there), and Assists has none either, so that I stays quiet.
GameMenu BuildGameMenu(QMainWindow* window);
// "&Quit" (Ctrl+Q) at the menu's end, after the items others add.
void AddQuitItem(GameMenu& menu);

// Infinite lives for the rest of the run: the item is checked and disabled,
// so the choice cannot be undone.
void MarkInfiniteLives(QAction* infiniteLivesAction);
// Whether the player, asked, turns infinite lives on.
bool AskInfiniteLives(QWidget* owner);
// The file chooser of Load Level; its answer, none when cancelled.
std::optional<std::string> AskLevelFile(QWidget* owner);
// The link Open Play Link is given; none when cancelled or left empty.
std::optional<std::string> AskPlayLink(QWidget* owner);
// The folder chooser of Play Level Folder; its answer, none when cancelled.
std::optional<std::string> AskLevelFolder(QWidget* owner);

}  // namespace game
