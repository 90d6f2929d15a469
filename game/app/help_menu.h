// The help menu: the keys and what they do, and what the game is.
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace game {

struct HelpMenu {
  QMenu* menu = nullptr;
  QAction* controls = nullptr;
  QAction* about = nullptr;
};

// "&Help" with "&Controls..." and "&About Brindlemark...".
HelpMenu BuildHelpMenu(QMainWindow* window);

// Modal: while one is open no frame runs.
void ShowControls(QWidget* owner);
void ShowAbout(QWidget* owner);

}  // namespace game
