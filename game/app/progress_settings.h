// The player's progress in the game's settings file: one group for each
// level source, "progress/N/source", ".../furthest" and ".../best"
// ("1=41.3 2=38.9"). What is damaged in an entry is dropped, the rest kept.
#pragma once

#include "appkit/settings_file.h"
#include "game/app/progress.h"

namespace game {

Progress ReadProgress(const appkit::SettingsFile& s);
void WriteProgress(appkit::SettingsFile& s, const Progress& p);

}  // namespace game
