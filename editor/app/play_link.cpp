#include "editor/app/play_link.h"

#include <QByteArray>

namespace editor {
namespace {

const QString kPlayPageKey = QStringLiteral("web/playPage");

}  // namespace

QString PlayLink(const QString& pageAddress, const std::string& levelString) {
  const QString page = pageAddress.left(pageAddress.indexOf(QLatin1Char('#')));  // -1: all of it
  const QByteArray level = QByteArray::fromStdString(levelString).toPercentEncoding();
  return page + QLatin1Char('#') + QString::fromLatin1(level);
}

QString KeptPlayPage(const appkit::SettingsFile& settings) { return settings.value(kPlayPageKey).toString().trimmed(); }

void KeepPlayPage(appkit::SettingsFile& settings, const QString& pageAddress) {
  settings.setValue(kPlayPageKey, pageAddress);
}

}  // namespace editor
