// Gridwright, the level editor. `gridwright FILE` opens FILE at start-up; as in
// the game, everything after the program's name is that one path.
#include <QApplication>
#include <QElapsedTimer>
#include <string>

#include "appkit/command_line.h"
#include "assets/icons.h"
#include "version/version_option.h"
#include "editor/app/editor_window.h"
#include "editor/app/window_settings.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "gridwright")) return 0;
  const std::string path = appkit::LevelPath(argc, argv);
  int toolkitArgc = 1;  // Qt sees the program's name only: "-reverse" is a file here, not Qt's option
  QApplication app(toolkitArgc, argv);
  icons::SetForApplication(icons::Program::kEditor);
  editor::InstallEditorLanguage(QString());
  QElapsedTimer sinceStart;
  sinceStart.start();
  editor::EditorEnvironment env;
  env.programFolder = QCoreApplication::applicationDirPath();
  env.dataFolder = editor::DataFolder(env.programFolder);
  env.piecesFolder = editor::PiecesFolder();
  env.clock = [&sinceStart] { return float(double(sinceStart.elapsed()) / 1000.0); };
  // The name as the bytes given: a name that is not text in this system's
  // encoding still opens.
  env.openAtStart = QByteArray::fromStdString(path);
  editor::EditorWindow window(env);
  window.show();
  return app.exec();
}
