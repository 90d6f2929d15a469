// The help menu: the keys and what they do, and what the game is.
#pragma once

#include <QString>

#include "game/app/controls.h"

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
// The controls list the bindings in force.
QString ControlsText(const Controls& controls);
void ShowControls(QWidget* owner, const Controls& controls);
void ShowAbout(QWidget* owner);

}  // namespace game
