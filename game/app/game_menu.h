// The game menu and the commands the window runs: the menu items, and the
// level file named on the command line.
#pragma once

#include <string>

#include "game/core/state.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace game {

struct GameMenu {
  QMenu* MenGame = nullptr;
  QAction* GMLives = nullptr;
  QAction* GMLoad = nullptr;
  QAction* newGame = nullptr;
  QAction* restartLevel = nullptr;
  QAction* pause = nullptr;              // checkable: the player's pause
  QAction* pauseWhenInactive = nullptr;  // checkable
};

// "&Game" with "&Infinite Lives", "L&oad Level..." (Ctrl+O), "&New Game"
// (F2), "&Restart Level" (Ctrl+R), "&Pause" (P) and "Pause &When Inactive".
GameMenu BuildGameMenu(QMainWindow* window);

// Infinite lives for the rest of the run; the item is checked and disabled,
// so the choice cannot be undone.
void GMLivesClick(State& g, QAction* GMLives);
// Asks for a level file and plays it as the custom level. A file that
// cannot be read or decoded changes nothing, and a message box says why.
void GMLoadClick(State& g, QWidget* owner);

// The level file named on the command line (all arguments joined by single
// spaces). A failure is quiet in the window, the game then starts at level 0,
// and one line on standard error says why.
void LoadCommandLineLevel(State& g, const std::string& path);

}  // namespace game
