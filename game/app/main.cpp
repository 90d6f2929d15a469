// Brindlemark, the game.
#include <QApplication>
#include <cstdio>

#include "assets/icons.h"
#include "game/app/game_settings.h"
#include "game/app/game_window.h"
#include "version/version_option.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "brindlemark")) return 0;
  const level::Result<game::GameCommandLine> line = game::ReadGameCommandLine(argc, argv);
  if (!line.ok()) {
    std::fprintf(stderr, "brindlemark: %s\n", line.reason().c_str());
    return 2;
  }
  int toolkitArgc = 1;  // Qt sees the program's name only: "-reverse" is a file here, not Qt's option
  QApplication app(toolkitArgc, argv);
  QApplication::setOrganizationName(QStringLiteral("Brindlemark"));  // where QSettings keeps the settings
  QApplication::setApplicationName(QStringLiteral("Brindlemark"));
  icons::SetForApplication(icons::Program::kGame);
  game::GameEnvironment env;
  env.levelPath = line.value().levelPath;
  env.launch = line.value().launch;
  env.settingsFile = game::GameSettingsFile();
  game::InstallGameLanguage(env.settingsFile);
  game::GameWindow window(env);
  window.show();
  return app.exec();  // ends when the window closes
}
