// File > Revert: the backups of the level being edited, newest first, with
// their dates and sizes and a picture of the chosen one.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "editor/app/files.h"
#include "editor/document/document.h"

class QWidget;

namespace editor {

struct ViewPictures;

// Asks which backup to bring back; nothing when cancelled. A backup that
// cannot be read or decoded shows why and cannot be chosen.
std::optional<QString> AskForBackup(QWidget* owner, const std::vector<BackupFile>& backups,
                                    const ViewPictures& pictures);

// File > Revert: the level brought back from the backup chosen; nothing
// when there is none, the choice was cancelled or the backup could not be
// read or decoded (each told in a message).
std::optional<Document> AskRevert(QWidget* owner, const QString& dataFolder, const QString& fileName,
                                  const ViewPictures& pictures);

// The whole level drawn small enough to fit size.
QImage LevelPicture(const Document& doc, const ViewPictures& pictures, QSize size);

}  // namespace editor
