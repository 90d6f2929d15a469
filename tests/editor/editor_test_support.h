// Shared by the editor's window tests: an editor in a temporary folder with a
// clock the test sets, modal dialogs answered from inside their loops, and
// the mouse driven through the window as the platform would drive it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/editor_window.h"
#include "editor/view.h"

namespace editor_test {

using editor::EditorWindow;

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// An editor whose program folder is a fresh temporary folder.
struct TestEditor {
  explicit TestEditor(const QByteArray& startupFile = {}, const QString& programFolder = {}) {
    if (!startupFile.isNull()) WriteAll(folder.filePath("Save.txt"), startupFile);
    window = std::make_unique<EditorWindow>(
        editor::EditorEnvironment{programFolder.isEmpty() ? folder.path() : programFolder, [this] { return clock; }});
  }
  // Shown and active: shortcuts reach only an active window, and without a
  // window manager nothing activates it.
  bool Show() {
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
  }
  template <typename T>
  T* Find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  editor::LevelView* View() const { return Find<editor::LevelView>("TextScrollBox"); }
  QStringList Backups() const { return QDir(folder.path()).entryList({"Backup *.txt"}, QDir::Files); }
  // The level string of the window's document; empty when it cannot be written.
  std::string Level() const {
    const level::Result<std::string> written = editor::MakeString(window->document());
    return written.ok() ? written.value() : std::string();
  }

  QTemporaryDir folder;
  float clock = 0;
  std::unique_ptr<EditorWindow> window;
};

// Calls act on the next modal dialog of type Dialog that accepts, from inside
// its loop, for as long as the test keeps the returned record.
template <typename Dialog, typename Seen>
void WhenModal(std::weak_ptr<Seen> record, std::function<bool(Dialog*, Seen&)> act, int pollsLeft = 500) {
  QTimer::singleShot(10, [=] {
    auto seen = record.lock();
    if (!seen) return;
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!(dialog && act(dialog, *seen)) && pollsLeft > 0) WhenModal<Dialog, Seen>(record, act, pollsLeft - 1);
  });
}

struct SeenMessage {
  bool seen = false;
  QString title;
  QString text;
};

// Presses button in the next message box (whose title is title, when given).
inline std::shared_ptr<SeenMessage> AnswerMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok,
                                                     const QString& title = {}) {
  auto seen = std::make_shared<SeenMessage>();
  WhenModal<QMessageBox, SeenMessage>(seen, [=](QMessageBox* box, SeenMessage& s) {
    if (!title.isEmpty() && box->windowTitle() != title) return false;
    s = {true, box->windowTitle(), box->text()};
    box->button(button)->click();
    return true;
  });
  return seen;
}

struct SeenSizeDialog {
  bool seen = false;
  QString title;
  QSize size;
  QString width;   // as the dialog showed them
  QString height;
  bool escapeClosed = false;
};

// Presses Escape in the size dialog, then fills it in and presses OK, or
// Cancel when width is empty.
inline std::shared_ptr<SeenSizeDialog> AnswerSizeDialog(const QString& width, const QString& height) {
  auto seen = std::make_shared<SeenSizeDialog>();
  WhenModal<QDialog, SeenSizeDialog>(seen, [=](QDialog* dialog, SeenSizeDialog& s) {
    auto* txtWidth = dialog->findChild<QLineEdit*>("txtWidth");
    auto* txtHeight = dialog->findChild<QLineEdit*>("txtHeight");
    if (!txtWidth || !txtHeight) return false;
    s = {true, dialog->windowTitle(), dialog->size(), txtWidth->text(), txtHeight->text(), false};
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    s.escapeClosed = !dialog->isVisible();
    if (width.isEmpty()) {
      dialog->findChild<QPushButton*>("cmdCancel")->click();
      return true;
    }
    txtWidth->setText(width);
    txtHeight->setText(height);
    QTest::keyClick(txtHeight, Qt::Key_Return);  // OK is the default button
    return true;
  });
  return seen;
}

// The mouse over the view's drawable area, sent to the window so that Qt's
// own capture decides which widget gets it.
struct Mouse {
  EditorWindow* window;
  editor::LevelView* view;

  QPoint InWindow(QPoint drawable) const {
    return view->mapTo(window, drawable + view->contentsRect().topLeft());
  }
  void Press(QPoint drawable) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, InWindow(drawable)); }
  void Move(QPoint drawable) { QTest::mouseMove(window->windowHandle(), InWindow(drawable)); }
  void Release(QPoint drawable) {
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, InWindow(drawable));
  }
  void Click(QPoint drawable) {
    Press(drawable);
    Release(drawable);
  }
};

}  // namespace editor_test
