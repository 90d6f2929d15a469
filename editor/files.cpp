#include "editor/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include "dialogs/file_dialog.h"
#include "editor/document/document.h"
#include "level/level_file.h"

namespace editor {

namespace {

const QString kFilter = QStringLiteral("Level Files|*.lxt");
const QString kExtension = QStringLiteral("lxt");

// The chooser's answer; one character or less means none. The save form
// asks before an existing file is replaced; No counts as no answer.
QString AskForFile(QWidget* owner, const QString& title, bool saveStyle) {
  const QString answer = dialogs::ShowFileDialog(kFilter, title, owner, {}, saveStyle, kExtension).trimmed();
  if (answer.size() <= 1) return {};
  if (saveStyle && QFileInfo::exists(answer) &&
      QMessageBox::question(owner, QStringLiteral("Replace File?"),
                            QStringLiteral("%1 already exists. Replace it?").arg(answer),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return {};
  return answer;
}

QString BackupPath(const QString& dataFolder) {
  const QDateTime now = QDateTime::currentDateTime();
  const std::string name = BackupFileName(now.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                                          now.toString(QStringLiteral("HH:mm:ss")).toStdString());
  return QDir(dataFolder).filePath(QString::fromStdString(name));
}

}  // namespace

QString DataFolder(const QString& programFolder) {
  if (QFileInfo(programFolder).isDir() && QFileInfo(programFolder).isWritable()) return programFolder;
  const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(perUser);
  return perUser;
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A full disk first gives a short write with no reason; the next write
  // fails with the system's reason.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) return file.errorString();
    done += wrote;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

void LoadStartupFile(Document& doc, const QString& dataFolder) {
  QFile file(QDir(dataFolder).filePath(QString::fromLatin1(kStartupFileName)));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(qint64(level::kMaxFileBytes) + 1);
  if (bytes.size() > qint64(level::kMaxFileBytes)) return;
  LoadMap(doc, FirstLine({bytes.constData(), std::size_t(bytes.size())}));
}

Saved SaveFile(QWidget* owner, const Document& doc, const QString& path, FileState& files,
               const EditorEnvironment& env) {
  const level::WriteResult written = MakeString(doc);
  if (!written.ok) {
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("This level cannot be written as a level string: %1")
                             .arg(QString::fromStdString(written.error)));
    return {path, false};
  }
  const QByteArray text = QByteArray::fromStdString(written.text) + kLineEnd;
  Saved saved{path.isEmpty() ? AskForFile(owner, QStringLiteral("Save File"), true) : path, false};

  const float clock = env.clock();
  if (files.throttle.Due(clock)) {
    files.throttle.Written(clock);
    const QString backup = BackupPath(env.dataFolder);
    if (const QString why = WriteWholeFile(backup, text); !why.isEmpty())
      QMessageBox::warning(owner, QStringLiteral("Backup not written"),
                           QStringLiteral("The backup copy %1 could not be written: %2").arg(backup, why));
  }
  if (saved.path.isEmpty()) return saved;
  if (const QString why = WriteWholeFile(saved.path, text); !why.isEmpty())
    QMessageBox::warning(owner, QStringLiteral("Level not saved"),
                         QStringLiteral("%1 could not be written: %2").arg(saved.path, why));
  else
    saved.written = true;
  return saved;
}

void WarnIfUnsaveable(QWidget* owner, const Document& doc) {
  if (const level::WriteResult check = MakeString(doc); !check.ok)
    QMessageBox::warning(owner, QStringLiteral("Level cannot be saved"),
                         QStringLiteral("This level can be edited but not saved as it is: %1")
                             .arg(QString::fromStdString(check.error)));
}

QString LoadLevelFile(Document& doc, const QString& path) {
  const level::FileText file = level::ReadLevelFile(QFile::encodeName(path).toStdString());
  if (!file.ok) return QString::fromStdString(file.error);
  const LoadResult loaded = LoadMap(doc, file.text);
  if (!loaded.ok)
    return QStringLiteral("%1 does not hold a level string: %2").arg(path, QString::fromStdString(loaded.reason));
  return {};
}

QString AskOpenPath(QWidget* owner) { return AskForFile(owner, QStringLiteral("Open File"), false); }

bool OpenPath(QWidget* owner, Document& doc, const QString& path) {
  if (const QString why = LoadLevelFile(doc, path); !why.isEmpty()) {
    QMessageBox::warning(owner, QStringLiteral("Level not opened"), why);
    return false;
  }
  WarnIfUnsaveable(owner, doc);
  return true;
}

}  // namespace editor
