// Shared by the editor's window tests: an editor in a temporary folder with a
// clock the test sets, modal dialogs answered from inside their loops, and
// the mouse driven through the window as the platform would drive it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/app/check_panel.h"
#include "editor/app/editor_window.h"
#include "editor/app/view.h"

namespace editor_test {

// A ceiling for a poll of a small level's check, never a wait: they take
// milliseconds.
inline constexpr int kCheckCeilingMs = 120000;
inline constexpr int kCell = 20;  // pixels of a cell at 100%

// The middle of a cell in the view's pixels at 100%.
inline QPoint CellCentre(int col, int row) { return {col * kCell + kCell / 2, row * kCell + kCell / 2}; }

// The string of an empty level of that size, after `fill` changed it.
inline QByteArray LevelString(int maxCol, int maxRow, const std::function<void(editor::Document&)>& fill = {}) {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, maxCol + 1, maxRow + 1);
  if (fill) fill(doc);
  return QByteArray::fromStdString(editor::MakeString(doc).value());
}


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

// An editor whose program and data folder is a fresh temporary folder.
struct TestEditor {
  explicit TestEditor(const QByteArray& startupFile = {}, const QString& dataFolder = {},
                      const std::function<void(editor::EditorEnvironment&)>& adjust = {}) {
    if (!startupFile.isNull()) WriteAll(folder.filePath("Save.txt"), startupFile);
    editor::EditorEnvironment env;
    env.dataFolder = dataFolder.isEmpty() ? folder.path() : dataFolder;
    env.programFolder = folder.path();
    env.clock = [this] { return clock; };
    env.settingsFile = folder.filePath("settings.ini");  // never the user's own
    if (adjust) adjust(env);
    window = std::make_unique<EditorWindow>(env);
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
  editor::LevelView* View() const { return Find<editor::LevelView>("levelView"); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QAction* FileItem(const char* name) const {
    return window->menuBar()->findChild<QMenu*>("fileMenu")->findChild<QAction*>(name);
  }
  editor::LevelCheck& Check() const { return window->findChild<editor::CheckPanel*>()->check(); }
  QString CheckText() const { return Find<QLabel>("checkText")->text(); }
  QStringList Backups() const { return QDir(folder.path()).entryList({"Backup *.txt"}, QDir::Files); }
  const editor::Document& Doc() const { return window->document(); }
  const editor::ToolState& Tool() const { return window->tool(); }
  QString FileName() const { return window->FileName(); }
  const editor::ViewState& ViewState() const { return window->view(); }
  // The level string of the window's document; empty when it cannot be written.
  std::string Level() const {
    const level::Result<std::string> written = editor::MakeString(Doc());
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
  QString details;  // the box's Details
};

// Presses button in the next message box (whose title is title, when given).
inline std::shared_ptr<SeenMessage> AnswerMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok,
                                                     const QString& title = {}) {
  auto seen = std::make_shared<SeenMessage>();
  WhenModal<QMessageBox, SeenMessage>(seen, [=](QMessageBox* box, SeenMessage& s) {
    if (!title.isEmpty() && box->windowTitle() != title) return false;
    s = {true, box->windowTitle(), box->text(), box->detailedText()};
    box->button(button)->click();
    return true;
  });
  return seen;
}

struct SeenQuestions : SeenMessage {
  int answered = 0;
};

// Clicks the buttons captioned captions, one in each of the next message
// boxes titled "Close Level".
inline std::shared_ptr<SeenQuestions> AnswerClosing(const QStringList& captions) {
  auto seen = std::make_shared<SeenQuestions>();
  WhenModal<QMessageBox, SeenQuestions>(seen, [=](QMessageBox* box, SeenQuestions& s) {
    if (box->windowTitle() != "Close Level" || !box->isVisible()) return false;
    for (QAbstractButton* button : box->buttons())
      if (button->text().remove('&') == captions[s.answered]) {
        s.seen = true;
        s.title = box->windowTitle();
        s.text = box->text();
        button->click();
        return ++s.answered == captions.size();
      }
    return false;
  });
  return seen;
}

struct SeenSizeDialog {
  bool seen = false;
  QString title;
  QSize size;
  QString width;   // as the dialog showed them
  QString height;
  bool stayedOpen = false;  // after Enter
  bool escapeClosed = false;
};

// Types width over the width box's text as a user would (the text is
// selected on entry), puts height in the height box and presses Enter. When
// the dialog stays open (a refused size, once its message is answered), or
// width is empty, presses Escape.
inline std::shared_ptr<SeenSizeDialog> AnswerSizeDialog(const QString& width, const QString& height) {
  auto seen = std::make_shared<SeenSizeDialog>();
  WhenModal<QDialog, SeenSizeDialog>(seen, [=](QDialog* dialog, SeenSizeDialog& s) {
    auto* widthBox = dialog->findChild<QLineEdit*>("widthBox");
    auto* heightBox = dialog->findChild<QLineEdit*>("heightBox");
    if (!widthBox || !heightBox) return false;
    s = {true, dialog->windowTitle(), dialog->size(), widthBox->text(), heightBox->text(), false, false};
    if (!width.isEmpty()) {
      QTest::keyClicks(widthBox, width);
      heightBox->setText(height);
      QTest::keyClick(heightBox, Qt::Key_Return);  // OK is the default button
      s.stayedOpen = dialog->isVisible();
      if (!s.stayedOpen) return true;
    }
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    s.escapeClosed = !dialog->isVisible();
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
  void Press(QPoint drawable, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(window->windowHandle(), button, keys, InWindow(drawable));
  }
  void Move(QPoint drawable) { QTest::mouseMove(window->windowHandle(), InWindow(drawable)); }
  void Release(QPoint drawable, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseRelease(window->windowHandle(), button, keys, InWindow(drawable));
  }
  void Click(QPoint drawable, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    Press(drawable, button, keys);
    Release(drawable, button, keys);
  }
};

}  // namespace editor_test
