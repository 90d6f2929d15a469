// Brindlemark, the game.
#include <QApplication>
#include <string>

#include "assets/icons.h"
#include "version/version_option.h"
#include "game/app/game_window.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "brindlemark")) return 0;
  QApplication app(argc, argv);  // takes Qt's own options (-platform, -style ...) out first
  QApplication::setOrganizationName(QStringLiteral("Brindlemark"));  // where QSettings keeps the settings
  QApplication::setApplicationName(QStringLiteral("Brindlemark"));
  icons::SetForApplication(icons::Program::kGame);
  // The rest of the command line after the program's name is one path, spaces included.
  std::string path;
  for (int i = 1; i < argc; ++i) path += (i > 1 ? " " : "") + std::string(argv[i]);
  game::GameWindow window(path);
  window.show();
  return app.exec();  // ends when the window closes
}
