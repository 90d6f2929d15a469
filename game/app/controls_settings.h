// The controls in the game's settings file, "controls/jump/key1", ".../key2"
// (a key as the menus write it, or "none") and ".../pad" (a button's number
// or "none"), and the names the dialog and the help show.
#pragma once

#include <QString>

#include "appkit/settings_file.h"
#include "game/app/controls.h"

namespace game {

// Each slot that reads as a sound binding is applied over the defaults as the
// dialog would swap it; what is damaged keeps the default.
Controls ReadControls(const appkit::SettingsFile& s);
void WriteControls(appkit::SettingsFile& s, const Controls& c);

// "Ctrl+R", "Space", "A": the binding of a slot as shown; empty when none.
QString SlotText(int slot, int value);

}  // namespace game
