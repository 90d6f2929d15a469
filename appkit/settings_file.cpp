#include "appkit/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "level/result.h"

namespace appkit {

namespace {

std::filesystem::path NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file's bytes; empty when there is no file. Only a regular file (or a
// link to one) of at most kMaxSettingsBytes is opened.
level::Result<QByteArray> ReadSettingsBytes(const QString& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
  if (status.type() == std::filesystem::file_type::not_found) return QByteArray();
  if (error) return level::Fail("cannot read " + path.toStdString() + ": " + error.message());
  if (!std::filesystem::is_regular_file(status))
    return level::Fail(path.toStdString() + " is not a regular file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return level::Fail("cannot read " + path.toStdString() + ": " +
                                                          file.errorString().toStdString());
  QByteArray bytes = file.read(kMaxSettingsBytes + 1);
  if (bytes.size() > qsizetype(kMaxSettingsBytes)) return level::Fail(path.toStdString() + " is larger than 1 MiB");
  if (file.error() != QFileDevice::NoError)
    return level::Fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
  return bytes;
}

// Qt's own INI reader, over a private copy of the bytes already vetted.
level::Result<QVariantMap> ParseIni(const QByteArray& bytes, const QString& path) {
  QVariantMap values;
  if (bytes.isEmpty()) return values;
  QTemporaryFile copy;
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
    return level::Fail("cannot read " + path.toStdString() + ": " + copy.errorString().toStdString());
  const QSettings ini(copy.fileName(), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return level::Fail(path.toStdString() + " is damaged");
  for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key));
  return values;
}

// The name the program was started by, to begin its lines on standard error.
QString ProgramName() {
  const QString started = QCoreApplication::arguments().value(0);
  return started.isEmpty() ? QStringLiteral("settings") : QFileInfo(started).fileName();
}

// One line on standard error for each file, however often it is opened.
void SayOnce(const QString& path, const std::string& reason) {
  static std::set<QString> said;
  if (!said.insert(path).second) return;
  std::fprintf(stderr, "%s: %s; the default settings are used\n", qPrintable(ProgramName()), reason.c_str());
}

// Writes the values to a new file in the folder of path and renames it over
// path: the name then holds the new file, whatever stood there before.
level::Result<> ReplaceFile(const QString& path, const QVariantMap& values) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) return level::Fail("cannot make the folder " + folder.toStdString());
  QTemporaryFile fresh(QDir(folder).filePath(QFileInfo(path).fileName() + QStringLiteral(".XXXXXX")));
  if (!fresh.open()) return level::Fail(fresh.errorString().toStdString());
  fresh.close();
  {
    QSettings ini(fresh.fileName(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
    ini.sync();
    if (ini.status() != QSettings::NoError) return level::Fail("the new settings could not be written");
  }
  std::error_code error;
  std::filesystem::rename(NativePath(fresh.fileName()), NativePath(path), error);
  if (error) return level::Fail(error.message());
  fresh.setAutoRemove(false);  // its name is gone: it is the settings file now
  return level::Done{};
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  const level::Result<QByteArray> bytes = ReadSettingsBytes(path_);
  level::Result<QVariantMap> values = bytes.ok() ? ParseIni(bytes.value(), path_) : level::Fail(bytes.reason());
  if (values.ok())
    values_ = std::move(values.value());
  else
    SayOnce(path_, values.reason());
}

void SettingsFile::setValues(const QVariantMap& values) {
  values_.insert(values);
  Write();
}

void SettingsFile::clear() {
  values_.clear();
  Write();
}

void SettingsFile::Write() const {
  if (const level::Result<> written = ReplaceFile(path_, values_); !written.ok())
    std::fprintf(stderr, "%s: the settings were not saved to %s: %s\n", qPrintable(ProgramName()), qPrintable(path_),
                 written.reason().c_str());
}

QString UserSettingsPath(const QString& application) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(config).filePath(QStringLiteral("Brindlemark/") + application + QStringLiteral(".ini"));
}

}  // namespace appkit
