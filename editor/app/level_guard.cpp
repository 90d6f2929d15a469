/*
 * Asks the designer the window's questions through Qt message boxes and the shared file dialog,
 * and turns each answer into a path, a yes or no, or an enum value. Open and Save both go through
 * AskForFile, which adds the level filter and, for saving, a second question before an existing
 * file is replaced. The other functions build a box with their own buttons and map the button
 * clicked back to an answer. Any button not matched falls to the last answer of each function.
 */
#include "editor/app/level_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "dialogs/file_dialog.h"

namespace editor {

namespace {

// Gives this file's free functions tr() under the LevelGuard context, so their words are
// translated with that class's.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(LevelGuard)
};

// Asked for each time: the language is chosen after start-up.
QString LevelFilter() { return Words::tr("Level Files") + QStringLiteral("|*.lxt"); }
// The editor's backups, in its data folder; Qt splits patterns at blanks.
QString BackupsName() { return Words::tr("Backups"); }
// The pattern and extension stay untranslated: they are matched against file names on disk.
const QString kBackupPattern = QStringLiteral("Backup*.txt");
const QString kExtension = QStringLiteral("lxt");

// The chooser's answer, or the empty text when none. The save form asks
// before an existing file is replaced; No counts as no answer.
QString AskForFile(QWidget* owner, const QString& title, bool saveStyle, const QString& folder,
                   const QString& filter = LevelFilter(), const QList<dialogs::FilterFolder>& folders = {}) {
  // No value means the chooser was closed without a choice.
  const std::optional<QString> chosen =
      dialogs::ShowFileDialog(filter, title, owner, folder, saveStyle, kExtension, folders);
  if (!chosen) return {};
  const QString& answer = *chosen;
  // Only the save form asks, and No is the default, so Enter in the question keeps the existing
  // file and returns no answer.
  if (saveStyle && QFileInfo::exists(answer) &&
      QMessageBox::question(owner, Words::tr("Replace File?"),
                            Words::tr("%1 already exists. Replace it?").arg(answer),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return {};
  return answer;
}

}  // namespace

QString AskOpenPath(QWidget* owner, const QString& folder, const QString& backupsFolder) {
  // The filter text is name and pattern pairs joined by bars: the level filter, then Backups with
  // its pattern; the extra folder entry pairs Backups with backupsFolder.
  return AskForFile(owner, Words::tr("Open File"), false, folder,
                    LevelFilter() + QLatin1Char('|') + BackupsName() + QLatin1Char('|') + kBackupPattern,
                    {{BackupsName(), backupsFolder}});
}

// With folder levels and proposedName x.lxt the chooser gets levels/x.lxt; with either one empty
// it gets folder alone.
QString AskSavePath(QWidget* owner, const QString& folder, const QString& proposedName) {
  // A path to a file starts the chooser in its folder with its name filled in.
  return AskForFile(owner, Words::tr("Save File"), true,
                    proposedName.isEmpty() || folder.isEmpty() ? folder : QDir(folder).filePath(proposedName));
}

// Any answer but Yes gives false.
bool MayImport(QWidget* owner) {
  return QMessageBox::question(owner, Words::tr("Load?"), Words::tr("Are you sure?"),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The words differ for a level with no file, which can only be saved as a new one, and one whose
// file was not written.
UnsavedAnswer AskAboutUnsavedLevel(QWidget* owner, const QString& fileName) {
  QMessageBox box(QMessageBox::Warning, Words::tr("Close Level"),
                  fileName.isEmpty() ? Words::tr("This level has not been saved to a file.")
                                     : Words::tr("This level was not written to %1.").arg(fileName),
                  QMessageBox::NoButton, owner);
  box.setInformativeText(fileName.isEmpty() ? Words::tr("Save it to a file before closing it?")
                                            : Words::tr("Save it under another name before closing it?"));
  // The buttons are kept to compare with clickedButton; their roles only place them in the box.
  QPushButton* saveAs = box.addButton(Words::tr("Save &As..."), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Words::tr("Close &Without Saving"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  // Anything but Save As or Close Without Saving, Escape included, is Cancel.
  if (box.clickedButton() == saveAs) return UnsavedAnswer::SaveAs;
  return box.clickedButton() == discard ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
}

bool MayReplaceChangedFile(QWidget* owner, const QString& path) {
  QMessageBox box(QMessageBox::Warning, Words::tr("File Changed on Disk"),
                  Words::tr("%1 was changed by another program since this editor last read or wrote it.")
                      .arg(path),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setInformativeText(Words::tr("Replace it with the level being edited?"));
  // No is the default, so Enter keeps the file on disk.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

RestoreAnswer AskToRestore(QWidget* owner, const QString& fileName, const QDateTime& when) {
  // when is shown in the locale's short format, and an empty fileName reads as untitled.
  QMessageBox box(QMessageBox::Question, Words::tr("Restore Level?"),
                  Words::tr("The level editor ended at %1 without saving a level (%2).")
                      .arg(QLocale().toString(when, QLocale::ShortFormat),
                           fileName.isEmpty() ? Words::tr("untitled") : fileName),
                  QMessageBox::NoButton, owner);
  box.setInformativeText(Words::tr("Restore it as it was then? Kept for later, it is offered again at the "
                                        "next start."));
  QPushButton* restore = box.addButton(Words::tr("&Restore"), QMessageBox::AcceptRole);
  QPushButton* later = box.addButton(Words::tr("&Keep for Later"), QMessageBox::RejectRole);
  box.addButton(Words::tr("&Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(later);
  box.exec();
  // Only Restore and Keep for Later are compared; any other button counts as Discard, while Escape
  // gives Later.
  if (box.clickedButton() == restore) return RestoreAnswer::Restore;
  return box.clickedButton() == later ? RestoreAnswer::Later : RestoreAnswer::Discard;
}

}  // namespace editor
