// What the game remembers between runs, kept in its settings file. A missing or
// damaged settings file, or a value out of range, gives the defaults.
#pragma once

#include <QString>

#include "appkit/settings_file.h"

namespace game {

struct GameSettings {
  int zoom = 0;  // 0: not chosen yet, the window picks the default
  bool fullScreen = false;
  bool pauseWhenInactive = true;
  bool showTimer = false;
};

// Zooms above mostZoom are taken as not chosen.
GameSettings LoadGameSettings(int mostZoom);
void SaveGameSettings(const GameSettings& settings);
// Where the settings are kept.
QString GameSettingsFile();

// The game's one settings file, read now; the sound choices live there too.
appkit::SettingsFile OpenGameSettings();

// Installs the translations of the language kept in the settings, or of the
// system's when none or no known one is kept; says which it speaks.
QString InstallGameLanguage();

}  // namespace game
