// Gridwright, the level editor.
#include <QApplication>
#include <QElapsedTimer>

#include "assets/icons.h"
#include "assets/version_option.h"
#include "editor/editor_window.h"

int main(int argc, char* argv[]) {
  if (version::PrintIfAsked(argc, argv, "gridwright")) return 0;
  QApplication app(argc, argv);
  icons::SetForApplication(icons::Program::kEditor);
  QElapsedTimer sinceStart;
  sinceStart.start();
  editor::EditorWindow window(editor::EditorEnvironment{
      QCoreApplication::applicationDirPath(), [&sinceStart] { return float(double(sinceStart.elapsed()) / 1000.0); }});
  window.show();
  return app.exec();
}
