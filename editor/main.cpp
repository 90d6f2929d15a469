// Gridwright, the level editor.
#include <QApplication>
#include <QElapsedTimer>

#include "editor/editor_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QElapsedTimer sinceStart;
  sinceStart.start();
  const auto clock = [&sinceStart] { return float(double(sinceStart.elapsed()) / 1000.0); };
  editor::EditorWindow window(editor::EditorEnvironment{editor::DataFolder(QCoreApplication::applicationDirPath()), clock});
  window.show();
  return app.exec();
}
