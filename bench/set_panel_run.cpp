// A measured run of the set panel as a user meets it: the editor started on
// a folder of 99 levels of 120 x 30 cells (`gridwright FOLDER`), the time
// until their thumbnails are shown, then how long the window takes over
// pointer moves on the panel and to come back to its event loop while the
// badges are checked in the background. Last, a set of the built-in levels
// and a broken file once every badge is in. Pictures of both are written.
// Usage: set_panel_run OUTPUT_FOLDER
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/editor_window.h"
#include "editor/app/set_panel.h"
#include "game/core/levels.h"
#include "bench/busy_level.h"

namespace {

void Write(const QTemporaryDir& folder, const QString& name, const std::string& text) {
  std::ofstream(QFile::encodeName(folder.filePath(name)).toStdString(), std::ios::binary) << text << "\r\n";
}

editor::EditorEnvironment Environment(const QTemporaryDir& home, const QTemporaryDir& set) {
  editor::EditorEnvironment env;
  env.dataFolder = home.path();
  env.programFolder = home.path();
  env.clock = [] { return 0.f; };
  env.settingsFile = home.filePath("settings.ini");
  env.openAtStart = QFile::encodeName(set.path());
  return env;
}

double Millis(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// The GUI thread's own time, apart from the time other programs on the
// machine held the cores.
double ThreadMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.3f ms, 99th %.3f ms, max %.3f ms over %zu\n", what, ms[ms.size() / 2],
              ms[ms.size() * 99 / 100], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QTemporaryDir home, set;
  for (unsigned i = 1; i <= 99; ++i) Write(set, QStringLiteral("%1 level.lxt").arg(i, 2, 10, QLatin1Char('0')), BusyLevel(i));

  QElapsedTimer shown;
  shown.start();
  auto owned = std::make_unique<editor::EditorWindow>(Environment(home, set));
  editor::EditorWindow& window = *owned;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* list = window.findChild<QListWidget*>(QStringLiteral("setList"));
  list->repaint();
  std::printf("99 levels of 120 x 30 shown as thumbnails: %.1f ms (%d items)\n", Millis(shown), list->count());

  // Pointer moves over the list, as a drag's moves arrive, while the checks run.
  std::vector<double> moves, loop, movesCpu, loopCpu;
  QWidget* viewport = list->viewport();
  for (int i = 0; i < 400; ++i) {
    const QPointF at(20 + i % 100, 20 + (i * 7) % std::max(1, viewport->height() - 40));
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QElapsedTimer one;
    one.start();
    double cpu = ThreadMillis();
    QApplication::sendEvent(viewport, &move);
    moves.push_back(Millis(one));
    movesCpu.push_back(ThreadMillis() - cpu);
    one.restart();
    cpu = ThreadMillis();
    QApplication::processEvents();
    loop.push_back(Millis(one));
    loopCpu.push_back(ThreadMillis() - cpu);
  }
  Report("pointer move handled while badges are checked, wall", moves);
  Report("pointer move handled while badges are checked, GUI thread's CPU", movesCpu);
  Report("event loop turn while badges are checked, wall", loop);
  Report("event loop turn while badges are checked, GUI thread's CPU", loopCpu);
  window.grab().save(out + QStringLiteral("/set_99_levels.png"));
  owned.reset();  // its checks are cancelled: the next set has the cores

  // The built-in levels and a broken file, once every badge is in.
  QTemporaryDir builtins;
  for (int level = 1; level <= 3; ++level)
    Write(builtins, QStringLiteral("0%1 built-in %1.lxt").arg(level), game::BuiltinLevel(level));
  Write(builtins, QStringLiteral("04 broken.lxt"), "not a level");
  editor::EditorWindow second(Environment(home, builtins));
  second.show();
  auto* panel = second.findChild<editor::SetPanel*>();
  bool done = false;
  QObject::connect(panel, &editor::SetPanel::allChecked, [&] { done = true; });
  QElapsedTimer checked;
  checked.start();
  while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::printf("badges of the three built-in levels: %.1f s\n", Millis(checked) / 1000);
  second.grab().save(out + QStringLiteral("/set_builtin_levels.png"));
  panel->grab().save(out + QStringLiteral("/set_panel.png"));
  return 0;
}
