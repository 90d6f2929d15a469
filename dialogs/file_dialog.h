// The file chooser: the platform's modal dialog for picking a file, in its
// open or save form, giving back the chosen path.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace dialogs {

// "Description|pattern|Description|pattern" as Qt's name filters
// ("Description (pattern)"); ";" between patterns becomes a space.
QStringList QtNameFilters(const QString& filter);

// A kind of file in the chooser that lives in a folder of its own: choosing
// its filter takes the chooser there.
struct FilterFolder {
  QString description;  // as in the filter, "Backups"
  QString folder;
};

// A chooser's answer: an answer of at most one character is no choice, as a
// cancel is.
std::optional<QString> ChosenPath(const QString& answer);

// Shows the chooser modal to owner and returns the chosen path with blanks
// trimmed, or none when no file was chosen. An empty initialFolder means the
// current folder. The save form never asks before an existing file is chosen,
// and neither form requires the file to exist. defaultExtension (no dot) is
// added to a name typed without one; empty adds nothing.
std::optional<QString> ShowFileDialog(const QString& filter, const QString& title, QWidget* owner,
                                      const QString& initialFolder, bool saveStyle, const QString& defaultExtension, const QList<FilterFolder>& folders = {});

}  // namespace dialogs
