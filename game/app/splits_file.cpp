/*
 * Maps each level source to a splits file and reads or writes that file whole. A file that fails
 * to read or parse is renamed aside, replacing any earlier .damaged copy, and the caller gets
 * empty splits.
 */
#include "game/app/splits_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "appkit/whole_file.h"
#include "level/level_file.h"

namespace game {

QString SplitsPath(const QString& folder, const std::string& splitsSource) {
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(splitsSource), QCryptographicHash::Sha256).toHex().left(16);
  return QDir(folder).filePath(QStringLiteral("splits-%1.txt").arg(QString::fromLatin1(digest)));
}

Splits LoadSplits(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  level::Result<Splits> splits = bytes.ok() ? ReadSplits(bytes.value()) : level::Result<Splits>(bytes.failure());
  if (splits.ok()) return splits.value();
  const QString aside = path + QStringLiteral(".damaged");
  // QFile::rename fails when the target exists, so an older damaged copy is removed first.
  QFile::remove(aside);
  const bool kept = QFile::rename(path, aside);
  std::fprintf(stderr, "brindlemark: the splits file %s is damaged (%s); %s, the splits start afresh\n",
               qPrintable(path), splits.reason().c_str(),
               kept ? qPrintable(QStringLiteral("kept as ") + aside) : "it could not be set aside");
  return {};
}

level::Result<> SaveSplits(const QString& path, const Splits& splits) {
  // mkpath also succeeds when the folder already exists, so only a real failure stops the save.
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return level::Fail("cannot make the folder " + QFileInfo(path).absolutePath().toStdString());
  return appkit::WriteWholeFile(path, QByteArray::fromStdString(WriteSplits(splits)));
}

}  // namespace game
