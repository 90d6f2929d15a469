/*
 * Makes pixel-sized fonts of the DejaVu Sans files embedded as resources, registering those files
 * with Qt's font database the first time a font is asked for.
 */
#include "assets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// The family of the built-in files; registered once, on first use.
QString BundledFamily() {
  // A function-local static, so registration runs once even across threads.
  static const QString family = [] {
    QString name;
    for (const char* file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
      const QStringList families = QFontDatabase::applicationFontFamilies(
          QFontDatabase::addApplicationFont(QString::fromLatin1(file)));
      // Each file that registers overwrites name; a file that fails to load adds nothing.
      if (!families.isEmpty()) name = families.first();
    }
    // If neither file registers, the family is asked for by name, which matches only a font the
    // system has.
    return name.isEmpty() ? QStringLiteral("DejaVu Sans") : name;
  }();
  return family;
}

}  // namespace

QFont Sans(int pixelSize, bool bold) {
  QFont font(BundledFamily());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace fonts
