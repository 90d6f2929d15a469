/*
 * Adds the Sound toggle and the Volume choices to a menu, sets the sound output from the values
 * kept in the settings file, and writes each change back as it is made. The settings file is
 * opened once to read the kept values and opened again inside each handler. The handlers hold a
 * copy of the path and a reference to the output, so the output must outlive the menu, which owns
 * the connections.
 */
#include "game/app/sound_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

#include "game/app/game_settings.h"

namespace game {

namespace {

struct Words {
  // Words only gives tr its translation context, "SoundMenu".
  Q_DECLARE_TR_FUNCTIONS(SoundMenu)
};

const QString kOnKey = QStringLiteral("sound/on");
const QString kVolumeKey = QStringLiteral("sound/volume");

// The kept volume, if it is one the menu offers.
int KeptVolume(const appkit::SettingsFile& settings) {
  bool ok = false;
  const int percent = settings.value(kVolumeKey).toInt(&ok);
  // A kept volume that is not offered, such as a hand-edited 37, falls back to kDefaultVolume, so
  // the menu can check the item that matches.
  const bool offered = std::find(kVolumes.begin(), kVolumes.end(), percent) != kVolumes.end();
  return ok && offered ? percent : kDefaultVolume;
}

// Only a kept "false" turns the sound off; anything else is the default.
bool KeptOn(const appkit::SettingsFile& settings) { return settings.value(kOnKey).toString() != QStringLiteral("false"); }

}  // namespace

SoundMenu AddSoundMenu(QMenu* menu, sound::Sound& output, const QString& settingsFile) {
  const appkit::SettingsFile settings = OpenGameSettings(settingsFile);
  SoundMenu items;
  items.sound = menu->addAction(Words::tr("&Sound"));
  items.sound->setObjectName(QStringLiteral("GMSound"));
  items.sound->setCheckable(true);
  items.sound->setShortcut(QKeySequence(Qt::Key_M));
  items.sound->setChecked(KeptOn(settings));
  // The checked state is set before the handler is connected, so the starting state writes nothing
  // back; the output is set directly here instead.
  output.SetEnabled(items.sound->isChecked());
  // Passing menu as the context ends the connection when the menu is destroyed.
  QObject::connect(items.sound, &QAction::toggled, menu, [&output, settingsFile](bool on) {
    output.SetEnabled(on);
    OpenGameSettings(settingsFile).setValue(kOnKey, on);
  });

  items.volume = menu->addMenu(Words::tr("&Volume"));
  items.volume->setObjectName(QStringLiteral("GMVolume"));
  auto* group = new QActionGroup(items.volume);
  const int kept = KeptVolume(settings);
  for (const int percent : kVolumes) {
    QAction* level = items.volume->addAction(QStringLiteral("&%1%").arg(percent));
    level->setCheckable(true);
    level->setChecked(percent == kept);
    group->addAction(level);
    // triggered fires only when the player picks an item, which sets the output and then writes
    // the value to the settings file.
    QObject::connect(level, &QAction::triggered, menu, [&output, percent, settingsFile] {
      output.SetVolume(percent);
      OpenGameSettings(settingsFile).setValue(kVolumeKey, percent);
    });
  }
  output.SetVolume(kept);
  return items;
}

}  // namespace game
