// Writes the programs' icons as PNG files in the icon theme's layout:
// make_icons DIR makes DIR/<size>x<size>/apps/<desktop id>.png.
#include <QDir>
#include <QString>

#include <cstdio>

#include "assets/icons.h"

int main(int argc, char** argv) {
  // Exit code 2 for wrong usage, 1 for a file that could not be written.
  if (argc != 2) {
    std::fputs("usage: make_icons DIR\n", stderr);
    return 2;
  }
  // The folder name is decoded from the system's local encoding.
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (icons::Program program : {icons::Program::kGame, icons::Program::kEditor}) {
    const QImage picture = icons::Picture(program);
    for (int size : icons::kSizes) {
      // Both %2 take the size: 48 gives ROOT/48x48/apps.
      const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
      const QString file = folder + QLatin1Char('/') + QLatin1String(icons::DesktopId(program)) + QStringLiteral(".png");
      // Stops at the first failure; files already written stay.
      if (!QDir().mkpath(folder) || !icons::IconAt(picture, size).save(file, "PNG")) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
