/*
 * Moves level strings between the document, the txtMap box and the clipboard: CleanMapText strips
 * line breaks, CleanTextBox rewrites the box without them and keeps the cursor in place, Import
 * confirms and then loads, and ExportString fills the box. Failures show a warning.
 */
#include "editor/text_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "editor/document/document.h"

namespace editor {

// For example "ab\r\ncd\n" splits into "ab\r", "cd" and an empty piece, loses the CR and joins to
// "abcd".
QString CleanMapText(const QString& text) {
  // The box keeps any line end (CR, LF or the pair) as a line break, which
  // its text shows as LF.
  QStringList pieces = text.split(QLatin1Char('\n'));
  for (QString& piece : pieces)
    if (piece.endsWith(QLatin1Char('\r'))) piece.chop(1);
  return pieces.join(QString());
}

void CleanTextBox(QPlainTextEdit* box) {
  const QString text = box->toPlainText();
  const QString cleaned = CleanMapText(text);
  if (cleaned == text) return;
  // The cursor's new place is the cleaned length of the text before it: in "ab\ncd" with the
  // cursor after "c" (position 4), the prefix "ab\nc" cleans to "abc", so the cursor goes to 3.
  const int cursorAt = int(CleanMapText(text.left(box->textCursor().position())).size());
  const QSignalBlocker quiet(box);  // the change made here needs no cleaning
  box->setPlainText(cleaned);
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(cursorAt);
  box->setTextCursor(cursor);
}

bool Import(QWidget* owner, Document& doc, const QString& text) {
  if (QMessageBox::question(owner, QStringLiteral("Load?"), QStringLiteral("Are you sure?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  const level::Result<> loaded = LoadMap(doc, text.toStdString());
  if (!loaded.ok())
    QMessageBox::warning(owner, QStringLiteral("Level not imported"),
                         QStringLiteral("The text is not a level string: %1")
                             .arg(QString::fromStdString(loaded.reason())));
  return loaded.ok();
}

void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void ExportString(QWidget* owner, const Document& doc, QPlainTextEdit* box) {
  const level::Result<std::string> written = MakeString(doc);
  // On failure the box keeps whatever it held.
  if (written.ok())
    box->setPlainText(QString::fromStdString(written.value()));
  else
    QMessageBox::warning(owner, QStringLiteral("Level not exported"),
                         QStringLiteral("This level cannot be written as a level string: %1")
                             .arg(QString::fromStdString(written.reason())));
}

}  // namespace editor
