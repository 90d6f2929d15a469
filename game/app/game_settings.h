// What the game remembers between runs, kept in its settings file. A missing or
// damaged settings file, or a value out of range, gives the defaults.
#pragma once

#include <QString>
#include <optional>

#include "appkit/settings_file.h"
#include "game/app/view_labels.h"
#include "game/core/assists.h"

namespace game {

struct GameSettings {
  int zoom = 0;  // 0: not chosen yet, the window picks the default
  bool fullScreen = false;
  bool pauseWhenInactive = true;
  bool showTimer = false;
  // Not chosen: on where the display refreshes faster than the game runs.
  std::optional<bool> smoothMotion;
  int textSize = kTextSizes[0];  // percent, one of kTextSizes
  Assists assists;  // all off until chosen
};

// Each takes the path of the game's one settings file; the sound choices,
// the controls and the progress live there too.

// Zooms above mostZoom are taken as not chosen.
GameSettings LoadGameSettings(const QString& file, int mostZoom);
void SaveGameSettings(const QString& file, const GameSettings& settings);
// Where the user's settings are kept.
QString GameSettingsFile();

// The settings file, read now.
appkit::SettingsFile OpenGameSettings(const QString& file);

// Installs the translations of the language kept in the settings, or of the
// system's when none or no known one is kept; says which it speaks.
QString InstallGameLanguage(const QString& file);

}  // namespace game
