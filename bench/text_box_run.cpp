// A measured run of the editor's text box with a huge level string: pasted
// (or exported) text of N MiB, then the share of a core the idle window
// takes over two seconds, the time to answer clicks, and keys typed.
// Usage: text_box_run [MiB] [export]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

#include "editor/app/editor_window.h"
#include "editor/app/text_exchange.h"

namespace {

double CpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A 999 x 999 empty grid and then sprite records up to the size.
QString LevelString(qsizetype bytes) {
  QByteArray text = "999999";
  for (int left = 999 * 999; left > 0; left -= 26) text += QByteArray(1, char('A' + std::min(left, 26) - 1)) + "8";
  text += ' ';
  for (int i = 0; text.size() + 8 <= bytes; ++i)
    text += " " + QByteArray::number(100000 + i % 899999) + char('1' + i % 5);
  return QString::fromLatin1(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype mib = argc > 1 ? std::atoi(argv[1]) : 16;
  const bool exported = argc > 2;
  QTemporaryDir folder;
  editor::EditorEnvironment env;
  env.dataFolder = folder.path();
  env.programFolder = folder.path();
  env.clock = [] { return 0.f; };
  env.settingsFile = folder.filePath("settings.ini");  // never the user's own
  editor::EditorWindow window(env);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* box = window.findChild<QPlainTextEdit*>("levelText");
  const QString text = LevelString(mib << 20);

  QElapsedTimer wall;
  wall.start();
  double cpu = CpuSeconds();
  if (exported) {
    editor::ShowLevelString(box, text);
  } else {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }
  QCoreApplication::processEvents();
  const long long took = wall.elapsed();
  std::printf("%s %lld characters: %lld ms, %.2f s of CPU\n", exported ? "export" : "paste",
              static_cast<long long>(editor::BoxLevelString(box).size()), took, CpuSeconds() - cpu);

  wall.restart();
  cpu = CpuSeconds();
  while (wall.elapsed() < 2000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  std::printf("idle for 2 s: %.1f %% of a core\n", 100 * (CpuSeconds() - cpu) / 2.0);
  for (int i = 0; i < 3; ++i) {
    wall.restart();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(100 + 50 * i, 20));
    QCoreApplication::processEvents();
    std::printf("click %d answered in %lld ms\n", i, static_cast<long long>(wall.elapsed()));
  }
  for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_Backspace}) {
    wall.restart();
    QTest::keyClick(box, key);
    QCoreApplication::processEvents();
    const long long typed = wall.elapsed();
    std::printf("key typed in %lld ms, string now %lld characters\n", typed,
                static_cast<long long>(editor::BoxLevelString(box).size()));
  }
  return 0;
}
