#include "game/app/game_settings.h"

#include <QSettings>

namespace game {

QSettings OpenGameSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brindlemark"),
                   QStringLiteral("brindlemark"));
}

namespace {

bool BoolOr(const QSettings& s, const QString& key, bool fallback) {
  const QVariant v = s.value(key);
  if (!v.isValid()) return fallback;
  const QString text = v.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

}  // namespace

GameSettings LoadGameSettings(int mostZoom) {
  const QSettings s = OpenGameSettings();
  GameSettings settings;
  if (s.status() != QSettings::NoError) return settings;
  bool ok = false;
  const int zoom = s.value(QStringLiteral("view/zoom")).toInt(&ok);
  if (ok && zoom >= 1 && zoom <= mostZoom) settings.zoom = zoom;
  settings.fullScreen = BoolOr(s, QStringLiteral("view/fullScreen"), settings.fullScreen);
  settings.pauseWhenInactive = BoolOr(s, QStringLiteral("game/pauseWhenInactive"), settings.pauseWhenInactive);
  return settings;
}

void SaveGameSettings(const GameSettings& settings) {
  QSettings s = OpenGameSettings();
  s.setValue(QStringLiteral("view/zoom"), settings.zoom);
  s.setValue(QStringLiteral("view/fullScreen"), settings.fullScreen);
  s.setValue(QStringLiteral("game/pauseWhenInactive"), settings.pauseWhenInactive);
}

QString GameSettingsFile() { return OpenGameSettings().fileName(); }

}  // namespace game
