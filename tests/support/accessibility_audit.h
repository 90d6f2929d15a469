// What a screen reader and a keyboard user meet in a window, read through
// Qt's accessibility interfaces as an assistive tool reads them: focusable
// elements that have no name, and menu commands that no key reaches. Shared
// by the game's and the editor's tests.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace a11y_test {

// How a finding names an element: its role, and its object's class and name.
inline QString Describe(QAccessibleInterface* element) {
  QString text = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()));
  if (const QObject* object = element->object()) {
    text += QStringLiteral(" %1").arg(QString::fromLatin1(object->metaObject()->className()));
    if (!object->objectName().isEmpty()) text += QStringLiteral(" '%1'").arg(object->objectName());
  }
  return text;
}

namespace detail {

constexpr int kDeepest = 40;  // deeper than any window here nests; stops a cycle a faulty interface might make

inline void Walk(QAccessibleInterface* element, const QString& path, int depth, QSet<QAccessible::Id>& seen,
                 const std::function<void(QAccessibleInterface*, const QString&)>& visit) {
  if (!element || !element->isValid() || depth > kDeepest) return;
  const QAccessible::Id id = QAccessible::uniqueId(element);
  if (seen.contains(id)) return;
  seen.insert(id);
  const QString here = path.isEmpty() ? Describe(element) : path + QStringLiteral(" / ") + Describe(element);
  visit(element, here);
  for (int i = 0; i < element->childCount(); ++i) Walk(element->child(i), here, depth + 1, seen, visit);
}

}  // namespace detail

// Whether the element of `widget` has a name and a description.
inline QString NamedAndDescribed(QWidget* widget) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
  if (!element) return QStringLiteral("no interface");
  if (element->text(QAccessible::Name).isEmpty()) return QStringLiteral("no name");
  if (element->text(QAccessible::Description).isEmpty()) return QStringLiteral("no description");
  return {};
}

// Calls visit on each element of the tree under `top`, with its path.
inline void WalkTree(QObject* top, const std::function<void(QAccessibleInterface*, const QString&)>& visit) {
  QSet<QAccessible::Id> seen;
  detail::Walk(QAccessible::queryAccessibleInterface(top), QString(), 0, seen, visit);
}

// Qt's own file chooser leaves a folder's Size cell blank; the row is named
// by its file name, and the chooser is Qt's, not the programs'.
inline bool BlankCellOfFileChooser(QAccessibleInterface* element) {
  const QAccessible::Role role = element->role();
  if (role != QAccessible::Cell && role != QAccessible::TreeItem && role != QAccessible::ListItem) return false;
  for (QAccessibleInterface* up = element->parent(); up; up = up->parent())
    if (const QObject* object = up->object()) {
      for (; object; object = object->parent())
        if (qobject_cast<const QFileDialog*>(object)) return true;
      return false;
    }
  return false;
}

// Each shown element a keyboard can focus whose name is empty: a screen
// reader says nothing of it. Each is shown under its nearest ancestors.
inline constexpr int kShownAncestors = 2;
inline QStringList UnnamedFocusable(QObject* top) {
  QStringList found;
  WalkTree(top, [&](QAccessibleInterface* element, const QString& path) {
    const QAccessible::State state = element->state();
    if (state.focusable && !state.invisible && element->text(QAccessible::Name).trimmed().isEmpty() &&
        !BlankCellOfFileChooser(element))
      found << path.split(QStringLiteral(" / ")).mid(std::max<qsizetype>(0, path.count(QStringLiteral(" / ")) - kShownAncestors)).join(QStringLiteral(" / ")).prepend(QStringLiteral("unnamed: "));
  });
  return found;
}

// The letter after a single '&', lower-cased; none without one.
inline QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;  // "&&" is a plain ampersand
  }
  return {};
}

namespace detail {

inline void CheckItems(const QList<QAction*>& items, const QString& where, bool menuReached, QStringList& found) {
  QMap<QChar, int> keyCount;
  for (const QAction* item : items)
    if (!item->isSeparator() && item->isVisible()) ++keyCount[AccessKey(item->text())];
  for (QAction* item : items) {
    if (item->isSeparator() || !item->isVisible()) continue;
    const QChar key = AccessKey(item->text());
    const bool byAccessKey = menuReached && !key.isNull() && keyCount[key] == 1;
    const QString here = where + QStringLiteral(" > ") + item->text();
    if (QMenu* sub = item->menu()) {
      emit sub->aboutToShow();  // menus filled as they open
      if (!byAccessKey) found << here + QStringLiteral(": no access key of its own");
      CheckItems(sub->actions(), here, byAccessKey, found);
    } else if (!byAccessKey && item->shortcuts().isEmpty()) {
      found << here + (menuReached ? QStringLiteral(": neither a shortcut nor an access key of its own")
                                   : QStringLiteral(": no shortcut, in a menu no access key opens"));
    }
  }
}

}  // namespace detail

// Each menu of the bar that Alt and a letter cannot open, and each command in
// them that has neither a shortcut nor a letter of its own in a menu that
// opens from the keyboard.
inline QStringList UnreachableCommands(QMenuBar* bar) {
  QStringList found;
  detail::CheckItems(bar->actions(), QStringLiteral("menu bar"), true, found);
  return found;
}

// Whether an item opens a dialog: its caption ends with an ellipsis.
inline bool OpensDialog(const QAction* item) {
  const QString text = item->text().trimmed();
  return text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
}

// The items under the bar that open a dialog, in their menus' order.
inline QList<QAction*> DialogItems(const QList<QAction*>& items) {
  QList<QAction*> found;
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    if (item->menu())
      found << DialogItems(item->menu()->actions());
    else if (OpensDialog(item) && item->isEnabled())
      found << item;
  }
  return found;
}

// Closes a modal window as Escape would: a message box by its escape or
// rejecting button, any other dialog (a box with neither) by rejecting it.
inline void Dismiss(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* escape = box->escapeButton()) return escape->click();
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QMessageBox::RejectRole) return button->click();
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) return dialog->reject();
  modal->close();
}

namespace detail {

struct DialogWatch {
  QStringList found;
  QStringList titles;
};

// Audits and closes the modal window on show, every 10 ms while the watch lives.
inline void PollModal(const std::weak_ptr<DialogWatch>& weak, const std::function<QStringList(QWidget*)>& audit) {
  QTimer::singleShot(10, [=] {
    const auto watch = weak.lock();
    if (!watch) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      watch->titles << modal->windowTitle();
      for (const QString& finding : audit(modal)) watch->found << modal->windowTitle() + QStringLiteral(": ") + finding;
      Dismiss(modal);
    }
    PollModal(weak, audit);
  });
}

}  // namespace detail

// Triggers `item` and audits each modal window it opens (a message box
// after a dialog included) from inside its loop, then closes it. What the
// audit found, under the window's title; the titles seen, in `seen`.
inline QStringList AuditDialogsOf(QAction* item, const std::function<QStringList(QWidget*)>& audit,
                                  QStringList* seen = nullptr) {
  auto watch = std::make_shared<detail::DialogWatch>();
  detail::PollModal(watch, audit);
  item->trigger();
  if (seen) *seen << watch->titles;
  return watch->found;  // the poll ends with the watch
}

}  // namespace a11y_test
