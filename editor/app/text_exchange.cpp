#include "editor/app/text_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>


namespace editor {

QString CleanMapText(const QString& text) {
  // The box keeps any line end (CR, LF or the pair) as a line break, which
  // its text shows as LF.
  QStringList pieces = text.split(QLatin1Char('\n'));
  for (QString& piece : pieces)
    if (piece.endsWith(QLatin1Char('\r'))) piece.chop(1);
  return pieces.join(QString());
}

QString BoxLevelString(const QPlainTextEdit* box) { return CleanMapText(box->toPlainText()); }

namespace {

QString Flowed(const QString& levelString) {
  QString text;
  text.reserve(levelString.size() + levelString.size() / kBoxLineLength);
  for (qsizetype at = 0; at < levelString.size(); at += kBoxLineLength) {
    if (at > 0) text += QLatin1Char('\n');
    text += QStringView(levelString).mid(at, kBoxLineLength);
  }
  return text;
}

// Lays the box out again; the cursor keeps its place in the string.
void Reflow(QPlainTextEdit* box) {
  const QString text = box->toPlainText();
  const QString flowed = Flowed(CleanMapText(text));
  if (flowed == text) return;
  const qsizetype inString = CleanMapText(text.left(box->textCursor().position())).size();
  const QSignalBlocker quiet(box);  // the change made here needs no reflow
  box->setPlainText(flowed);
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(int(inString + inString / kBoxLineLength));
  box->setTextCursor(cursor);
}

}  // namespace

void ShowLevelString(QPlainTextEdit* box, const QString& levelString) {
  const QSignalBlocker quiet(box);
  box->setPlainText(Flowed(levelString));
}

void KeepTextBoxFlowing(QPlainTextEdit* box) {
  // The change is looked at where it happened, so typing into a huge string
  // costs little; the reflow waits for the change to be complete.
  auto due = std::make_shared<bool>(false);
  QObject::connect(box->document(), &QTextDocument::contentsChange, box, [box, due](int from, int, int added) {
    const QTextBlock first = box->document()->findBlock(from);
    const QTextBlock last = box->document()->findBlock(from + added);
    *due = *due || first != last || first.length() > 2 * kBoxLineLength;
  });
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, due] {
    if (!*due) return;
    Reflow(box);
    *due = false;  // the reflow's own change needs none
  });
}

namespace {

class UndoKeysPassOn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo) &&
        key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
      return false;
    event->ignore();  // not taken here: the shortcut goes to the window
    return true;
  }
};

}  // namespace

void LeaveUndoToTheWindow(QPlainTextEdit* box) { box->installEventFilter(new UndoKeysPassOn(box)); }

void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace editor
