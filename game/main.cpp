// Brindlemark, the game.
#include <QApplication>
#include <string>

#include "appkit/command_line.h"
#include "assets/icons.h"
#include "assets/version_option.h"
#include "game/game_window.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "brindlemark")) return 0;
  const std::string path = appkit::LevelPath(argc, argv);
  int toolkitArgc = 1;  // Qt sees the program's name only: "-reverse" is a file here, not Qt's option
  QApplication app(toolkitArgc, argv);
  QApplication::setOrganizationName(QStringLiteral("Brindlemark"));  // where QSettings keeps the settings
  QApplication::setApplicationName(QStringLiteral("Brindlemark"));
  icons::SetForApplication(icons::Program::kGame);
  game::Form1 window(path);
  window.show();
  return app.exec();  // ends when the window closes
}
