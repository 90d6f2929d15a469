// Acts on a modal dialog of the given object name once it shows: the
// dialogs run their own event loop, so the test reaches them from a timer.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void InsideDialog(const QString& name, std::function<void(QDialog*)> act, int pollsLeft = 500) {
  QTimer::singleShot(10, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->objectName() == name)
      act(dialog);
    else if (pollsLeft > 0)
      InsideDialog(name, act, pollsLeft - 1);
  });
}
