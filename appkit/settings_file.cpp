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

#include "base/result.h"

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

// Qt's own INI reader, over a private copy of the bytes already vetted. A
// line it cannot read marks the file damaged, and every key it could read
// before and after that line is kept.
struct Parsed {
  QVariantMap values;
  bool damaged = false;
};
level::Result<Parsed> ParseIni(const QByteArray& bytes, const QString& path) {
  Parsed parsed;
  if (bytes.isEmpty()) return parsed;
  QTemporaryFile copy;
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
    return level::Fail("cannot read " + path.toStdString() + ": " + copy.errorString().toStdString());
  const QSettings ini(copy.fileName(), QSettings::IniFormat);
  parsed.damaged = ini.status() != QSettings::NoError;
  for (const QString& key : ini.allKeys()) parsed.values.insert(key, ini.value(key));
  return parsed;
}

// What a settings file holds, as far as it can be read.
struct Reading {
  QVariantMap values;
  std::string problem;    // why some or all of it could not be read; empty when none
  bool setAside = false;  // a file of the user's that a write would lose: kept beside it first
};

Reading ReadSettings(const QString& path) {
  Reading reading;
  const level::Result<QByteArray> bytes = ReadSettingsBytes(path);
  if (!bytes.ok()) {
    std::error_code error;
    reading.setAside = std::filesystem::is_regular_file(NativePath(path), error);
    reading.problem = bytes.reason();
    return reading;
  }
  level::Result<Parsed> parsed = ParseIni(bytes.value(), path);
  if (!parsed.ok()) {
    reading.problem = parsed.reason();
    return reading;
  }
  reading.values = std::move(parsed.value().values);
  if (parsed.value().damaged) {
    reading.problem = path.toStdString() + " is damaged";
    reading.setAside = true;
  }
  return reading;
}

// The name the program was started by, to begin its lines on standard error.
QString ProgramName() {
  const QString started = QCoreApplication::arguments().value(0);
  return started.isEmpty() ? QStringLiteral("settings") : QFileInfo(started).fileName();
}

// One line on standard error for each file, however often it is opened.
void SayOnce(const QString& path, const std::string& reason, bool someKept) {
  static std::set<QString> said;
  if (!said.insert(path).second) return;
  std::fprintf(stderr, "%s: %s; %s\n", qPrintable(ProgramName()), reason.c_str(),
               someKept ? "the settings that could be read are used" : "the default settings are used");
}

// The name a damaged settings file is kept under, the newest in place of any before.
QString DamagedPath(const QString& path) { return path + QStringLiteral(".damaged"); }

// Writes the values to a new file in the folder of path and renames it over
// path: the name then holds the new file, whatever stood there before. A
// file to set aside is first renamed to its damaged name.
level::Result<> ReplaceFile(const QString& path, const QVariantMap& values, bool setAside) {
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
  if (setAside) {
    std::filesystem::rename(NativePath(path), NativePath(DamagedPath(path)), error);
    if (error) return level::Fail("the damaged file could not be kept as " + DamagedPath(path).toStdString() + ": " +
                                  error.message());
  }
  std::filesystem::rename(NativePath(fresh.fileName()), NativePath(path), error);
  if (error) {
    std::error_code ignored;  // the damaged file goes back to its name: nothing is lost
    if (setAside) std::filesystem::rename(NativePath(DamagedPath(path)), NativePath(path), ignored);
    return level::Fail(error.message());
  }
  fresh.setAutoRemove(false);  // its name is gone: it is the settings file now
  return level::Done{};
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  Reading reading = ReadSettings(path_);
  values_ = std::move(reading.values);
  damaged_ = reading.setAside;
  if (!reading.problem.empty()) SayOnce(path_, reading.problem, !values_.isEmpty());
}

void SettingsFile::setValues(const QVariantMap& values) {
  values_.insert(values);
  Write();
}

void SettingsFile::setGroup(const QString& group, const QVariantMap& values) {
  const QString prefix = group + QLatin1Char('/');
  values_.removeIf([&](const QVariantMap::iterator& it) { return it.key().startsWith(prefix); });
  setValues(values);
}

void SettingsFile::clear() {
  values_.clear();
  Write();
}

// The damaged file read is set aside only if it still stands there: another
// writer may have replaced it already, and its copy must not be lost.
void SettingsFile::Write() {
  const bool setAside = damaged_ && ReadSettings(path_).setAside;
  if (const level::Result<> written = ReplaceFile(path_, values_, setAside); !written.ok()) {
    std::fprintf(stderr, "%s: the settings were not saved to %s: %s\n", qPrintable(ProgramName()), qPrintable(path_),
                 written.reason().c_str());
    return;
  }
  damaged_ = false;
  if (setAside)
    std::fprintf(stderr, "%s: the damaged settings file was kept as %s\n", qPrintable(ProgramName()),
                 qPrintable(DamagedPath(path_)));
}

QString UserSettingsPath(const QString& application) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(config).filePath(QStringLiteral("Brindlemark/") + application + QStringLiteral(".ini"));
}

}  // namespace appkit
