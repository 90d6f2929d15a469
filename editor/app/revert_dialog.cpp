/*
 * Offers the level's backups for File > Revert and loads the one chosen. AskRevert lists the
 * backups, or warns and stops when there are none, then runs AskForBackup. That dialog previews
 * each highlighted backup by loading it into a throwaway Document and drawing it through
 * LevelPicture, and it disables Revert for a backup that fails to load. The chosen path is then
 * loaded again into a fresh Document, and a failure there is reported as well.
 */
#include "editor/app/revert_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appkit/level_problem.h"
#include "editor/app/draw.h"
#include "editor/app/files.h"
#include "editor/document/file_text.h"

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(RevertDialog)
};

const QSize kPictureSize(560, 180);
constexpr int kPictureZoom = 25;  // the smallest cells: a picture of the whole level costs little

}  // namespace

QImage LevelPicture(const Document& doc, const ViewPictures& pictures, QSize size) {
  const int cell = CellPixelsAt(kPictureZoom);
  // The image covers the whole level at the smallest zoom: one cell's pixels for each column from
  // 0 to mapMaxCol and each row from 0 to mapMaxRow.
  QImage whole((doc.mapMaxCol + 1) * cell, (doc.mapMaxRow + 1) * cell, QImage::Format_RGB32);
  DrawCache cache;
  // A default view with only the zoom set. The draw cache serves this one drawing and is then
  // dropped.
  ViewState state;
  state.zoom = kPictureZoom;
  Draw(whole, doc, pictures, cache, state);
  // Scaled to fit inside size without stretching; the label centres whatever room is left.
  return whole.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::optional<QString> AskForBackup(QWidget* owner, const std::vector<BackupFile>& backups,
                                    const ViewPictures& pictures) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("revertDialog"));
  dialog.setWindowTitle(Words::tr("Revert to a Backup"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Words::tr("Backups of this level, newest first:"), &dialog));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("backupList"));
  const QLocale language;
  for (const BackupFile& b : backups)
    list->addItem(Words::tr("%1, %2").arg(language.toString(b.written, QLocale::ShortFormat),
                                          language.formattedDataSize(b.bytes)));
  layout->addWidget(list);
  auto* picture = new QLabel(&dialog);
  picture->setObjectName(QStringLiteral("backupPicture"));
  picture->setFixedSize(kPictureSize);
  picture->setAlignment(Qt::AlignCenter);
  picture->setWordWrap(true);
  layout->addWidget(picture);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* revert = buttons->button(QDialogButtonBox::Ok);
  revert->setText(Words::tr("&Revert"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected before setCurrentRow below, so the first backup is previewed as soon as the list
  // gets its row. The reference captures are safe to use because the dialog, and this connection
  // with it, ends inside this function. Row -1 means no row is current, and nothing is drawn.
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&](int row) {
    if (row < 0) return;
    Document shown;
    const level::Result<QByteArray> read = LoadLevelFile(shown, QFile::encodeName(backups[std::size_t(row)].path));
    revert->setEnabled(read.ok());
    // A readable backup shows its picture. One that fails shows the reason in place of the
    // picture, and Revert stays disabled while it is highlighted.
    if (read.ok()) return picture->setPixmap(QPixmap::fromImage(LevelPicture(shown, pictures, kPictureSize)));
    picture->setText(appkit::ExplainLevelProblem(read.failure(), appkit::LevelOrigin::kFile).text);
  });
  list->setCurrentRow(backups.empty() ? -1 : 0);
  // A cancelled dialog, or a list with no current row, gives nothing.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return backups[std::size_t(list->currentRow())].path;
}

}  // namespace editor

namespace editor {

std::optional<Document> AskRevert(QWidget* owner, const QString& dataFolder, const QString& fileName,
                                  const ViewPictures& pictures) {
  const std::vector<BackupFile> backups = LevelBackups(dataFolder, fileName);
  if (backups.empty()) {
    QMessageBox::warning(owner, Words::tr("Revert"),
                         fileName.isEmpty() ? Words::tr("This level has no file yet, so it has no backups.")
                                            : Words::tr("There is no backup of %1.").arg(fileName));
    return std::nullopt;
  }
  const std::optional<QString> chosen = AskForBackup(owner, backups, pictures);
  if (!chosen) return std::nullopt;
  Document reverted;
  // The chosen file is read again rather than taken from the preview, and a failure now is shown
  // in a message.
  if (const level::Result<QByteArray> read = LoadLevelFile(reverted, QFile::encodeName(*chosen)); !read.ok()) {
    appkit::ShowLevelProblem(owner, Words::tr("Level not reverted"), read.failure(), appkit::LevelOrigin::kFile);
    return std::nullopt;
  }
  return reverted;
}

}  // namespace editor
