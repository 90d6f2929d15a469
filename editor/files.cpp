#include "editor/files.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>
#include <QTime>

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

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return file.errorString();
  return {};
}

void LoadStartupFile(Document& doc, const QString& programFolder) {
  QFile file(QDir(programFolder).filePath(QString::fromLatin1(kStartupFileName)));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(qint64(level::kMaxFileBytes) + 1);
  if (bytes.size() > qint64(level::kMaxFileBytes)) return;
  LoadMap(doc, FirstLine({bytes.constData(), std::size_t(bytes.size())}));
}

void SaveFile(QWidget* owner, const Document& doc, FileState& files, const EditorEnvironment& env) {
  const level::WriteResult written = MakeString(doc);
  if (!written.ok) {
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("This level cannot be written as a level string: %1")
                             .arg(QString::fromStdString(written.error)));
    return;
  }
  const QByteArray text = QByteArray::fromStdString(written.text) + kLineEnd;
  if (files.currentPath.isEmpty()) files.currentPath = AskForFile(owner, QStringLiteral("Save File"), true);

  const float clock = env.clock();
  if (files.throttle.Due(clock)) {
    files.throttle.Written(clock);
    const QString backup = BackupPath(env.programFolder);
    if (const QString why = WriteWholeFile(backup, text); !why.isEmpty())
      QMessageBox::warning(owner, QStringLiteral("Backup not written"),
                           QStringLiteral("The backup copy %1 could not be written: %2").arg(backup, why));
  }
  if (files.currentPath.isEmpty()) return;
  if (const QString why = WriteWholeFile(files.currentPath, text); !why.isEmpty())
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("%1 could not be written: %2").arg(files.currentPath, why));
}

QString AskOpenPath(QWidget* owner) { return AskForFile(owner, QStringLiteral("Open File"), false); }

bool OpenPath(QWidget* owner, Document& doc, FileState& files, const QString& path) {
  const level::FileText file = level::ReadLevelFile(QFile::encodeName(path).toStdString());
  if (!file.ok) {
    QMessageBox::warning(owner, QStringLiteral("Level not opened"), QString::fromStdString(file.error));
    return false;
  }
  const LoadResult loaded = LoadMap(doc, file.text);
  if (!loaded.ok) {
    QMessageBox::warning(owner, QStringLiteral("Level not opened"),
                         QStringLiteral("%1 does not hold a level string: %2")
                             .arg(path, QString::fromStdString(loaded.reason)));
    return false;
  }
  files.currentPath = path;
  return true;
}

}  // namespace editor
