#include "editor/files.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>
#include <QTime>
#include <cstdio>

#include "dialogs/file_dialog.h"
#include "editor/document/document.h"
#include "level/level_file.h"

namespace editor {

namespace {

const QString kFilter = QStringLiteral("Level Files|*.lxt");
const QString kExtension = QStringLiteral("lxt");

// The chooser's answer; one character or less means none.
QString AskForFile(QWidget* owner, const QString& title, bool saveStyle) {
  const QString answer = dialogs::ShowFileDialog(kFilter, title, owner, {}, saveStyle, kExtension).trimmed();
  return answer.size() > 1 ? answer : QString();
}

QString BackupPath(const QString& programFolder) {
  const QLocale locale = QLocale::system();
  const std::string name = BackupFileName(locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
                                          locale.toString(QTime::currentTime(), QLocale::ShortFormat).toStdString());
  return QDir(programFolder).filePath(QString::fromStdString(name));
}

}  // namespace

level::Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return level::Fail(file.errorString().toStdString());
  return level::Done{};
}

void LoadStartupFile(Document& doc, const QString& programFolder) {
  const QString path = QDir(programFolder).filePath(QString::fromLatin1(kStartupFileName));
  if (!QFileInfo::exists(path)) return;
  const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes.ok()) {
    std::fprintf(stderr, "gridwright: %s\n", bytes.reason().c_str());
    return;
  }
  static_cast<void>(LoadMap(doc, FirstLine(bytes.value())));  // a level that does not decode: start empty
}

void SaveFile(QWidget* owner, const Document& doc, FileState& files, const EditorEnvironment& env) {
  const level::Result<std::string> written = MakeString(doc);
  if (!written.ok()) {
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("This level cannot be written as a level string: %1")
                             .arg(QString::fromStdString(written.reason())));
    return;
  }
  const QByteArray text = QByteArray::fromStdString(written.value()) + kLineEnd;
  if (files.currentPath.isEmpty()) files.currentPath = AskForFile(owner, QStringLiteral("Save File"), true);

  const float clock = env.clock();
  if (files.throttle.Due(clock)) {
    files.throttle.Written(clock);
    const QString backup = BackupPath(env.programFolder);
    if (const level::Result<> copied = WriteWholeFile(backup, text); !copied.ok())
      QMessageBox::warning(owner, QStringLiteral("Backup not written"),
                           QStringLiteral("The backup copy %1 could not be written: %2")
                               .arg(backup, QString::fromStdString(copied.reason())));
  }
  if (files.currentPath.isEmpty()) return;
  if (const level::Result<> saved = WriteWholeFile(files.currentPath, text); !saved.ok())
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("%1 could not be written: %2")
                             .arg(files.currentPath, QString::fromStdString(saved.reason())));
}

bool Open(QWidget* owner, Document& doc, FileState& files) {
  const QString path = AskForFile(owner, QStringLiteral("Open File"), false);
  if (path.isEmpty()) return false;
  const level::Result<std::string> file = level::ReadLevelFile(QFile::encodeName(path).toStdString());
  if (!file.ok()) {
    QMessageBox::warning(owner, QStringLiteral("Level not opened"), QString::fromStdString(file.reason()));
    return false;
  }
  const level::Result<> loaded = LoadMap(doc, file.value());
  if (!loaded.ok()) {
    QMessageBox::warning(owner, QStringLiteral("Level not opened"),
                         QStringLiteral("%1 does not hold a level string: %2")
                             .arg(path, QString::fromStdString(loaded.reason())));
    return false;
  }
  files.currentPath = path;
  return true;
}

}  // namespace editor
