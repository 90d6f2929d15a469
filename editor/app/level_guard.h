// The questions the window asks: which file to open or save to, and before a
// level is closed or replaced by another, a file that changed on disk is
// written over, or a level left by a crash is restored.
#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace editor {

// Asks which level file to open, starting in folder; empty when none was
// chosen. Its Backups filter lists the backups kept in backupsFolder.
QString AskOpenPath(QWidget* owner, const QString& folder, const QString& backupsFolder);
// Asks where to save, starting in folder with proposedName filled in (when
// given), and before an existing file is replaced; empty when none was
// chosen or the file is not to be replaced.
QString AskSavePath(QWidget* owner, const QString& folder, const QString& proposedName = {});

// Asked before Import String replaces the level. True: go on.
bool MayImport(QWidget* owner);

enum class UnsavedAnswer { SaveAs, Discard, Cancel };

// Asked when a level that differs from its file cannot be written where it
// belongs: it has no file yet, or writing it failed or was declined.
UnsavedAnswer AskAboutUnsavedLevel(QWidget* owner, const QString& fileName);

// Asked before Save writes over a file that another program changed since
// the editor last read or wrote it. True: replace it.
bool MayReplaceChangedFile(QWidget* owner, const QString& path);

enum class RestoreAnswer { Restore, Later, Discard };

// Asked at start for each level an editor left when it ended without saving
// it; fileName is its file, empty when it had none.
RestoreAnswer AskToRestore(QWidget* owner, const QString& fileName, const QDateTime& when);

}  // namespace editor
