// Level ▸ Copy Play Link: an address that plays the level in the game's
// browser page, for sending to someone without the game. The page's address
// is set once and kept in the editor's settings.
#pragma once

#include <QString>
#include <string>

#include "appkit/settings_file.h"

namespace editor {

// What `make web-serve` serves: offered when no address is kept yet.
inline constexpr const char* kLocalPlayPage = "http://127.0.0.1:8320/index.html";

// The page's address (anything after a '#' in it dropped), '#', and the level
// string with every character outside letters, digits and -._~ written as %XX,
// so that spaces and the string's other characters survive mail and chat.
QString PlayLink(const QString& pageAddress, const std::string& levelString);

// The page's address kept in the settings; empty when none was set.
QString KeptPlayPage(const appkit::SettingsFile& settings);
void KeepPlayPage(appkit::SettingsFile& settings, const QString& pageAddress);

}  // namespace editor
