// Test support: answers the next file chooser as a user would, by typing a
// name into it and confirming, or by cancelling it.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace dialogs {

// What the answered chooser showed.
struct SeenFileDialog {
  bool seen = false;
  bool answered = false;  // false: cancelled, or it refused the name and was cancelled
  QString title;
  bool saveStyle = false;
  QString folder;
  QStringList nameFilters;
  QString defaultSuffix;
  QString folderAfterFilter;  // where choosing the asked filter took the chooser
};

// Waits (within the event loop) for a modal file chooser and types answer
// into it, or cancels it when answer is empty. Call before the code that
// shows the chooser, and keep the result while the answer is wanted.
// With chooseFilter, that filter ("Backups (Backup*.txt)") is chosen first,
// as a user picks it from the file types.
std::shared_ptr<SeenFileDialog> AnswerFileDialog(const QString& answer, const QString& chooseFilter = {});

}  // namespace dialogs
