/*
 * Reads and writes GameSettings in the game's settings file and checks every value read.
 * LoadGameSettings starts from a default GameSettings and overwrites a field only when the stored
 * value is understood and in range. SaveGameSettings writes every field in a single setValues
 * call. InstallGameLanguage reads the language choice from the same file.
 */
#include "game/app/game_settings.h"

#include <algorithm>

#include "appkit/language.h"

namespace game {

// The file is opened afresh on each call, so each load or save sees it as it stands now.
appkit::SettingsFile OpenGameSettings(const QString& file) { return appkit::SettingsFile(file); }

namespace {

// Only the exact texts "true" and "false" count. A missing key, or any other text such as "1" or
// "yes", gives the fallback.
bool BoolOr(const appkit::SettingsFile& s, const QString& key, bool fallback) {
  const QVariant v = s.value(key);
  if (!v.isValid()) return fallback;
  const QString text = v.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

}  // namespace

GameSettings LoadGameSettings(const QString& file, int mostZoom) {
  const appkit::SettingsFile s = OpenGameSettings(file);
  GameSettings settings;
  bool ok = false;
  const int zoom = s.value(QStringLiteral("view/zoom")).toInt(&ok);
  // For example, with mostZoom 4, a stored 5, 0 or unreadable text leaves zoom at 0, and the
  // window then picks its default.
  if (ok && zoom >= 1 && zoom <= mostZoom) settings.zoom = zoom;
  settings.fullScreen = BoolOr(s, QStringLiteral("view/fullScreen"), settings.fullScreen);
  settings.pauseWhenInactive = BoolOr(s, QStringLiteral("game/pauseWhenInactive"), settings.pauseWhenInactive);
  settings.showTimer = BoolOr(s, QStringLiteral("view/showTimer"), settings.showTimer);
  // An unreadable value converts to 0. It is kept only if it equals one of kTextSizes; otherwise
  // the default stays.
  const int textSize = s.value(QStringLiteral("view/textSize")).toInt();
  if (std::find(kTextSizes.begin(), kTextSizes.end(), textSize) != kTextSizes.end()) settings.textSize = textSize;
  // A damaged value is taken as not chosen.
  if (const QString smooth = s.value(QStringLiteral("view/smoothMotion")).toString();
      smooth == QLatin1String("true") || smooth == QLatin1String("false"))
    settings.smoothMotion = smooth == QLatin1String("true");
  // Kept as lxt's --assist takes them; a damaged value is none.
  const level::Result<Assists> assists = ReadAssists(s.value(QStringLiteral("game/assists")).toString().toStdString());
  // On a read error, assists keep their default of all off.
  if (assists.ok()) settings.assists = assists.value();
  return settings;
}

// Smooth motion is written once chosen, so that until then it follows the display.
void SaveGameSettings(const QString& file, const GameSettings& settings) {
  QVariantMap values{{QStringLiteral("view/zoom"), settings.zoom},
                     {QStringLiteral("view/fullScreen"), settings.fullScreen},
                     {QStringLiteral("game/pauseWhenInactive"), settings.pauseWhenInactive},
                     {QStringLiteral("view/showTimer"), settings.showTimer},
                     {QStringLiteral("view/textSize"), settings.textSize},
                     {QStringLiteral("game/assists"), QString::fromStdString(AssistsText(settings.assists))}};
  // A smooth motion that was never chosen is left out of the map rather than written as false.
  if (settings.smoothMotion) values.insert(QStringLiteral("view/smoothMotion"), *settings.smoothMotion);
  OpenGameSettings(file).setValues(values);
}

// The user's settings path for the game, from appkit.
QString GameSettingsFile() { return appkit::UserSettingsPath(QStringLiteral("brindlemark")); }

// The language chosen in the settings file decides which translations are installed.
QString InstallGameLanguage(const QString& file) {
  return appkit::InstallLanguage(QStringLiteral("brindlemark"), appkit::ChosenLanguage(OpenGameSettings(file)));
}

}  // namespace game
