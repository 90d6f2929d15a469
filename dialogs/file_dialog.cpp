/*
 * Turns a filter string of pipe-separated description and pattern pairs into Qt name filters, and
 * shows Qt's own file dialog with those filters. The dialog returns the trimmed first selected
 * path. ShowFileDialog switches the dialog's folder when a filter named in folders is chosen. It
 * passes the answer through ChosenPath, which treats an answer of one character or less as no
 * choice.
 */
#include "dialogs/file_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace dialogs {

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Parts are read two at a time, and a trailing description with no pattern is dropped. Example:
  // "Levels|*.lvl;*.txt" gives "Levels (*.lvl *.txt)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

std::optional<QString> ChosenPath(const QString& answer) {
  if (answer.size() <= 1) return std::nullopt;
  return answer;
}

std::optional<QString> ShowFileDialog(const QString& filter, const QString& title, QWidget* owner,
                                      const QString& initialFolder, bool saveStyle, const QString& defaultExtension, const QList<FilterFolder>& folders) {
  QFileDialog dialog(owner, title, initialFolder.isEmpty() ? QDir::currentPath() : initialFolder);
  // Qt's own dialog: the same on every platform, and tests can answer it.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(saveStyle ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(filter));
  dialog.setDefaultSuffix(defaultExtension);
  // A filter matches a folder when it begins with that description followed by " (", which is the
  // form QtNameFilters writes. The lambda holds references, and exec returns before dialog or
  // folders leave scope.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &folders](const QString& chosen) {
    for (const FilterFolder& f : folders)
      if (chosen.startsWith(f.description + QStringLiteral(" ("))) dialog.setDirectory(f.folder);
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // Only the first selection is returned, and it goes through ChosenPath after trimming.
  return chosen.isEmpty() ? std::nullopt : ChosenPath(chosen.first().trimmed());
}

}  // namespace dialogs
