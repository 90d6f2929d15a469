// The sound's items of the game menu: Sound on or off (M) and the volume,
// both kept with QSettings and applied to the sound output.
#pragma once

#include <QString>
#include <array>

#include "game/sound/sound.h"

class QAction;
class QMenu;

namespace game {

inline constexpr std::array<int, 4> kVolumes = {25, 50, 75, 100};  // percent
inline constexpr int kDefaultVolume = 75;

struct SoundMenu {
  QAction* sound = nullptr;  // checkable: on when checked
  QMenu* volume = nullptr;   // one checkable item per level of kVolumes
};

// Adds the items to menu, reads the kept settings (missing or damaged ones
// fall back to sound on at kDefaultVolume) from the settings file and
// applies them to output.
SoundMenu AddSoundMenu(QMenu* menu, sound::Sound& output, const QString& settingsFile);

}  // namespace game
