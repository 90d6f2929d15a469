// Gridwright, the level editor. `gridwright FILE` opens FILE at start-up.
#include <QApplication>
#include <QElapsedTimer>

#include "assets/icons.h"
#include "assets/version_option.h"
#include "editor/editor_window.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "gridwright")) return 0;
  QApplication app(argc, argv);  // takes Qt's own options (-platform, -style ...) out first
  icons::SetForApplication(icons::Program::kEditor);
  QElapsedTimer sinceStart;
  sinceStart.start();
  editor::EditorEnvironment env;
  env.programFolder = QCoreApplication::applicationDirPath();
  env.dataFolder = editor::DataFolder(env.programFolder);
  env.clock = [&sinceStart] { return float(double(sinceStart.elapsed()) / 1000.0); };
  // The name as the bytes given (argc and argv without Qt's own options): a
  // name that is not text in this system's encoding still opens.
  if (argc > 1) env.openAtStart = QByteArray(argv[1]);
  editor::EditorWindow window(env);
  window.show();
  return app.exec();
}
