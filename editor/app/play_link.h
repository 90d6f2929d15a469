// Level ▸ Copy Play Link: an address that plays the level in the game's
// browser page, for sending to someone without the game. A level that
// Check Level proved finishable travels with its most forgiving route as
// proof; the page's address is set once and kept in the editor's settings.
#pragma once

#include <QString>
#include <string>

#include "appkit/settings_file.h"
#include "base/result.h"
#include "editor/app/level_check.h"

namespace editor {

// What `make web-serve` serves: offered when no address is kept yet.
inline constexpr const char* kLocalPlayPage = "http://127.0.0.1:8320/index.html";

// What Copy Play Link can offer for `level` from the check's current
// result: a link with proof, or why the level is not proved (the link then
// made without one).
struct LinkOffer {
  bool proved = false;
  QString notProved;         // why, when not proved
  double parSeconds = 0;     // when proved
  level::Result<std::string> link = level::Fail("");
};
LinkOffer OfferPlayLink(const QString& page, const std::string& level, const LevelCheck& check);

// The page's address kept in the settings; empty when none was set.
QString KeptPlayPage(const appkit::SettingsFile& settings);
void KeepPlayPage(appkit::SettingsFile& settings, const QString& pageAddress);

}  // namespace editor
