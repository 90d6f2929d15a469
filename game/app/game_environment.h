// What the game takes from around it: the level and launch it starts with,
// where its settings and best runs are kept, its clock, its timers and the
// game controllers. The program gives the real ones; a test gives its own.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "game/app/launch.h"
#include "game/gamepad/gamepad.h"

namespace game {

// A single-shot timer: calls what it was made with once, `ms` after Start,
// unless stopped first; a new Start replaces the one waiting.
class GameTimer {
 public:
  virtual ~GameTimer() = default;
  virtual void Start(int ms) = 0;
  virtual void Stop() = 0;
};

struct GameEnvironment {
  std::string levelPath;  // a level file or folder to play; empty: the built-in levels
  Launch launch;          // a chosen start and keys played before the player takes over
  QString settingsFile;   // empty: the user's settings file
  QString dataFolder;     // where best runs are kept; empty: the user's data folder
  std::function<double()> clock;  // monotonic seconds; empty: since the window was made
  // Makes the window's timers (the frame timer, the death beat's, then the
  // one that shows the view at each refresh while motion is smooth);
  // empty: precise timers of the window's own.
  std::function<std::unique_ptr<GameTimer>(std::function<void()> fire)> timer;
  // The controllers as a frame polls them; empty: the game controllers.
  std::function<pad::PadPoll()> pads;
  double refreshHz = 0;  // how often the display shows a new picture a second; 0: as the screen says
};

}  // namespace game
